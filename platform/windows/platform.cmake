# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's parts of its own for Windows, built with mingw-w64 against a
# static Qt (tools/windows.sh).
target_sources(numbrel PRIVATE
    platform/windows/information.cpp
    platform/windows/qttranslations.cpp
    platform/windows/registrysettings.cpp platform/windows/registrysettings.h
    platform/windows/windowhints.cpp
)

# Qt's own German texts: Windows has no Qt whose translations the program
# could use, so the ones of the Qt it is built with go in. They are Debian's
# (qt6-translations-l10n), of the same version.
find_file(NUMBREL_QT_GERMAN qtbase_de.qm
    PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT NUMBREL_QT_GERMAN)
    message(FATAL_ERROR "Qt's German texts not found: the package qt6-translations-l10n has them")
endif()
set_source_files_properties(${NUMBREL_QT_GERMAN} PROPERTIES QT_RESOURCE_ALIAS qtbase_de.qm)
qt_add_resources(numbrel qt_translations PREFIX /i18n/qt FILES ${NUMBREL_QT_GERMAN})

# Each program is one file that needs no DLL but Windows' own, and the same
# file from the same source: without the link time in its header.
target_link_options(numbrel INTERFACE -static -Wl,--no-insert-timestamp)

# numbrel_platform_executable(<target>): what every program needs here. Qt is
# built in, and with it the platforms the program runs on: Windows' own,
# which Qt adds by itself, and the offscreen one, for the tests and for
# --help and --version, which need no display.
function(numbrel_platform_executable target)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
endfunction()

# A precompiled header cannot be shared between the library and a program
# here: Qt's headers define QT_NEEDS_QMAIN for programs, so the two compile
# them differently, and GCC refuses the other's header.
set(NUMBREL_SHARED_PCH OFF)
