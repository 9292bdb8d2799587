# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The release notes are written once, in NEWS.md: a heading
# "## <version> (<YYYY-MM-DD>)" for each release, newest first, and under it
# items "- text", continued on lines indented by two blanks. From them come
#   NUMBREL_RELEASE_DATE   the date of the newest release, which must be this
#                          version's;
#   NUMBREL_RELEASES_XML   the AppStream <release> elements with their notes;
#   NUMBREL_CHANGELOG      the Debian changelog of a native package.
# Include after NUMBREL_MAINTAINER is set.

set(numbrel_news_file ${PROJECT_SOURCE_DIR}/NEWS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${numbrel_news_file})
file(STRINGS ${numbrel_news_file} numbrel_news_lines ENCODING UTF-8)

# The Debian changelog's date line for a day, in the form of RFC 5322.
function(numbrel_rfc5322_date day out)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${day}")
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR date "${CMAKE_MATCH_3}")
    # Sakamoto's method for the day of the week, 0 for Sunday.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    if(month LESS 3)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${date}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000"
        PARENT_SCOPE)
endfunction()

function(numbrel_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(NUMBREL_RELEASES_XML "")
set(NUMBREL_CHANGELOG "")
set(numbrel_release "")
set(numbrel_item "")
# Ends the item being read, and with "release" also the release.
macro(numbrel_news_end what)
    if(NOT numbrel_item STREQUAL "")
        numbrel_xml_escape("${numbrel_item}" numbrel_item)
        string(APPEND NUMBREL_RELEASES_XML "          <li>${numbrel_item}</li>\n")
        set(numbrel_item "")
    endif()
    if("${what}" STREQUAL "release" AND NOT numbrel_release STREQUAL "")
        string(APPEND NUMBREL_RELEASES_XML "        </ul>\n      </description>\n    </release>\n")
        numbrel_rfc5322_date(${numbrel_release_date} numbrel_changelog_date)
        string(APPEND NUMBREL_CHANGELOG
            "\n -- ${NUMBREL_MAINTAINER}  ${numbrel_changelog_date}\n")
        set(numbrel_release "")
    endif()
endmacro()

foreach(line IN LISTS numbrel_news_lines)
    if(line MATCHES "^## ([0-9.]+) \\(([0-9-]+)\\)$")
        numbrel_news_end(release)
        set(numbrel_release ${CMAKE_MATCH_1})
        set(numbrel_release_date ${CMAKE_MATCH_2})
        if(NOT DEFINED NUMBREL_RELEASE_DATE)
            if(NOT numbrel_release VERSION_EQUAL PROJECT_VERSION)
                message(FATAL_ERROR "NEWS.md begins with ${numbrel_release}, "
                                    "not with this version, ${PROJECT_VERSION}")
            endif()
            set(NUMBREL_RELEASE_DATE ${numbrel_release_date})
        else()
            string(APPEND NUMBREL_CHANGELOG "\n")
        endif()
        string(APPEND NUMBREL_RELEASES_XML
            "    <release version=\"${numbrel_release}\" date=\"${numbrel_release_date}\">\n"
            "      <description>\n        <ul>\n")
        string(APPEND NUMBREL_CHANGELOG
            "numbrel (${numbrel_release}) unstable; urgency=medium\n\n")
    elseif(numbrel_release STREQUAL "")
        continue()
    elseif(line MATCHES "^- (.*)$")
        numbrel_news_end(item)
        set(numbrel_item "${CMAKE_MATCH_1}")
        string(APPEND NUMBREL_CHANGELOG "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  ([^ ].*)$" AND NOT numbrel_item STREQUAL "")
        string(APPEND numbrel_item " ${CMAKE_MATCH_1}")
        string(APPEND NUMBREL_CHANGELOG "    ${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
        message(FATAL_ERROR "NEWS.md: cannot read \"${line}\"")
    endif()
endforeach()
numbrel_news_end(release)
if(NOT DEFINED NUMBREL_RELEASE_DATE)
    message(FATAL_ERROR "NEWS.md has no release")
endif()
string(STRIP "${NUMBREL_RELEASES_XML}" NUMBREL_RELEASES_XML)
