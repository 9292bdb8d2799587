# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Numbrel on a Linux desktop with `cmake --install`, and its Debian
# package with `cpack -G DEB` (see tools/package.sh): the game, its desktop
# entry, AppStream metadata, icon and man page. The desktop knows the game by
# the name NUMBREL_APP_ID, which names each of them.
include(GNUInstallDirs)

# The release notes, and the day this version was released.
include(cmake/releases.cmake)
set(NUMBREL_HOMEPAGE "https://github.com/tamblor/numbrel")
# Where players report a problem: the AppStream metadata names it.
set(NUMBREL_BUGTRACKER "${NUMBREL_HOMEPAGE}/issues")
# The screenshot software centres show, kept in docs/ of the repository.
set(NUMBREL_SCREENSHOT docs/main-window.png)
set(NUMBREL_SCREENSHOT_URL
    "https://raw.githubusercontent.com/tamblor/numbrel/main/${NUMBREL_SCREENSHOT}")

# Windows has a setup program of its own.
if(WIN32)
    include(cmake/install-windows.cmake)
    return()
endif()

# The game finds Qt where the system keeps it: no run path of its own (Qt's
# project setup would add $ORIGIN/../lib).
set_target_properties(numbrel_app PROPERTIES INSTALL_RPATH "")
install(TARGETS numbrel_app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(numbrel_data ${PROJECT_BINARY_DIR}/data)
# The desktop entry and the AppStream file in English, then with every
# language's texts from po/ merged in by gettext's msgfmt (po/update.sh
# keeps the translations up to date with the English).
find_program(NUMBREL_MSGFMT msgfmt)
if(NOT NUMBREL_MSGFMT)
    message(FATAL_ERROR "msgfmt (Debian package gettext) translates the desktop entry")
endif()
include(cmake/languages.cmake)
set(numbrel_translations)
foreach(language ${NUMBREL_LANGUAGES})
    list(APPEND numbrel_translations ${PROJECT_SOURCE_DIR}/po/${language}.po)
endforeach()
configure_file(data/numbrel.desktop.in ${numbrel_data}/english/${NUMBREL_APP_ID}.desktop @ONLY)
configure_file(data/numbrel.metainfo.xml.in
               ${numbrel_data}/english/${NUMBREL_APP_ID}.metainfo.xml @ONLY)
foreach(kind desktop xml)
    set(file ${NUMBREL_APP_ID}.desktop)
    if(kind STREQUAL xml)
        set(file ${NUMBREL_APP_ID}.metainfo.xml)
    endif()
    add_custom_command(OUTPUT ${numbrel_data}/${file}
        COMMAND ${NUMBREL_MSGFMT} --${kind} --template=${numbrel_data}/english/${file}
                -d ${PROJECT_SOURCE_DIR}/po -o ${numbrel_data}/${file}
        DEPENDS ${numbrel_data}/english/${file} ${PROJECT_SOURCE_DIR}/po/LINGUAS
                ${numbrel_translations}
        COMMENT "Translating ${file}"
        VERBATIM)
endforeach()
add_custom_target(numbrel_desktop_files ALL
    DEPENDS ${numbrel_data}/${NUMBREL_APP_ID}.desktop ${numbrel_data}/${NUMBREL_APP_ID}.metainfo.xml)
configure_file(data/numbrel.6.in ${numbrel_data}/numbrel.6 @ONLY)
install(FILES ${numbrel_data}/${NUMBREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${numbrel_data}/${NUMBREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The man page, compressed the way Debian keeps them; -n leaves out the name
# and time, so that the same page always gives the same bytes.
find_program(NUMBREL_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${numbrel_data}/numbrel.6.gz
    COMMAND ${NUMBREL_GZIP} -9 -n -k -f numbrel.6
    WORKING_DIRECTORY ${numbrel_data}
    DEPENDS ${numbrel_data}/numbrel.6
    VERBATIM)
add_custom_target(numbrel_manpage ALL DEPENDS ${numbrel_data}/numbrel.6.gz)
install(FILES ${numbrel_data}/numbrel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# What a Debian package adds for Debian alone: the licence in Debian's
# machine-readable form and the release notes as the changelog of a package
# that is its own upstream, both in /usr/share/doc, and what lintian is told
# about the package. Another distribution keeps its licences and notes its
# own way, so a plain install leaves them out; tools/package.sh turns them on.
option(NUMBREL_DEBIAN_FILES
       "Install the Debian package's copyright, changelog and lintian overrides" OFF)
if(NUMBREL_DEBIAN_FILES)
    configure_file(data/copyright.in ${numbrel_data}/copyright @ONLY)
    file(CONFIGURE OUTPUT ${numbrel_data}/changelog CONTENT "${NUMBREL_CHANGELOG}")
    add_custom_command(OUTPUT ${numbrel_data}/changelog.gz
        COMMAND ${NUMBREL_GZIP} -9 -n -k -f changelog
        WORKING_DIRECTORY ${numbrel_data}
        DEPENDS ${numbrel_data}/changelog
        VERBATIM)
    add_custom_target(numbrel_changelog ALL DEPENDS ${numbrel_data}/changelog.gz)
    install(FILES ${numbrel_data}/copyright ${numbrel_data}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/numbrel)
    # What lintian reports of the package that is not so, each with the reason.
    install(FILES data/numbrel.lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME numbrel)
endif()

# The icon at every size of the hicolor theme, under the application's name.
foreach(size 16 22 24 32 48 64 128 256)
    if(size EQUAL 32)
        set(picture resources/icon.png)
    else()
        set(picture resources/icon${size}.png)
    endif()
    install(FILES ${picture}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${NUMBREL_APP_ID}.png)
endforeach()

# The Debian package numbrel_<version>_<architecture>.deb. Its dependencies
# are worked out by dpkg-shlibdeps (package dpkg-dev) from the libraries the
# game links.
set(CPACK_PACKAGE_NAME numbrel)
set(CPACK_PACKAGE_VENDOR ${NUMBREL_MAINTAINER_NAME})
set(CPACK_PACKAGE_CONTACT ${NUMBREL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number guessing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Numbrel draws a secret number; you build a guess on the digit pad and
press Guess. It answers with a hint and a picture - higher, lower, or very
close when you are within nine - and counts your tries. Find the number
before the tries run out, then pick the next level: Easy, Medium or Hard.")
# The package installs where the build was configured to: the desktop entry
# names the game's full path.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NUMBREL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons, menus of text boxes) in German.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The game without its debug information, which goes to a package of its own,
# numbrel-dbgsym (CPack strips the game as it makes that one).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package-staging.cmake)
set(CPACK_NUMBREL_OBJCOPY ${CMAKE_OBJCOPY})
# A Debian package without Debian's own files would lack its copyright.
set(CPACK_NUMBREL_DEBIAN_FILES ${NUMBREL_DEBIAN_FILES})
include(CPack)
