# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: Qt Linguist files in translations/, compiled by
# lrelease and built into the program under :/i18n. After changing texts in
# the code, `cmake --build <build> --target numbrel_lupdate` brings the .ts
# files up to date; translate them with Qt Linguist.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
# lupdate reads the library's sources; Qt 6.4 would look for relative paths
# beside this file, so they are given in full.
get_target_property(numbrel_translated_sources numbrel SOURCES)
list(TRANSFORM numbrel_translated_sources PREPEND "${PROJECT_SOURCE_DIR}/" REGEX "^[^/]")
qt_add_translations(numbrel
    TS_FILES translations/numbrel_de.ts
    SOURCES ${numbrel_translated_sources}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -no-obsolete -locations none)
