# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: Qt Linguist files in translations/, compiled by
# lrelease and built into the program under :/i18n. After changing texts in
# the code, `cmake --build <build> --target update_translations` (Qt's own
# name, the same in every Qt 6) brings the .ts files up to date; translate
# them with Qt Linguist.
#
# Included by app/CMakeLists.txt once every layer's library is defined:
# lupdate reads the sources of all of them, the system's own among them.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
include(${CMAKE_CURRENT_LIST_DIR}/languages.cmake)
set(NUMBREL_TS_FILES)
foreach(language ${NUMBREL_LANGUAGES})
    list(APPEND NUMBREL_TS_FILES ${PROJECT_SOURCE_DIR}/translations/numbrel_${language}.ts)
endforeach()
# Qt 6.4 would look for relative paths beside the file that calls it, so each
# source is given in full.
set(numbrel_translated_sources)
foreach(layer numbrel_system numbrel_toolkit numbrel_game numbrel)
    get_target_property(sources ${layer} SOURCES)
    get_target_property(folder ${layer} SOURCE_DIR)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    list(TRANSFORM sources PREPEND "${folder}/" REGEX "^[^/]")
    list(APPEND numbrel_translated_sources ${sources})
endforeach()
qt_add_translations(numbrel
    TS_FILES ${NUMBREL_TS_FILES}
    SOURCES ${numbrel_translated_sources}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -no-obsolete -locations none)
