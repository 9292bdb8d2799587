# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Numbrel on 64-bit Windows: `cpack` in the Windows build (see
# tools/windows.sh) makes numbrel-<version>-win64-setup.exe, a setup program
# made with NSIS (Debian's nsis), and numbrel-<version>-win64.zip, the same
# files to unpack anywhere. The setup is made from the project's own script,
# cmake/nsis/NSIS.template.in, which says what it does: it installs for the
# player alone without an administrator, or for everyone with one, adds a
# Start-menu shortcut, an entry in Add/Remove Programs and an uninstaller,
# replaces an older version in its place, and takes /S to do all of it
# silently. The uninstaller removes all it installed and leaves the player's
# settings, which the game keeps under HKEY_CURRENT_USER\Software\Numbrel.
# Where a certificate is given, the program, the uninstaller and the setup
# are signed (tools/sign-windows.sh).

# One program, and the licence beside it.
install(TARGETS numbrel_app RUNTIME DESTINATION .)
install(FILES LICENSES/GPL-3.0-or-later.txt DESTINATION . RENAME COPYING.txt)

set(CPACK_GENERATOR "NSIS;ZIP")
# The program without its symbols: a third of the size.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_NAME Numbrel)
set(CPACK_PACKAGE_VENDOR ${NUMBREL_MAINTAINER_NAME})
set(CPACK_PACKAGE_CONTACT ${NUMBREL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A number guessing game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Numbrel)
# The key of its Add/Remove Programs entry: the same for every version, so
# that a newer one replaces the older.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Numbrel)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
set(CPACK_NSIS_PACKAGE_NAME Numbrel)
set(CPACK_NSIS_DISPLAY_NAME Numbrel)
# The setup's script, in place of CPack's own.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
set(CPACK_NUMBREL_PROGRAM numbrel.exe)
set(CPACK_NUMBREL_RUNNING_MARK ${NUMBREL_RUNNING_MARK})
# What signs each Windows program as it is packed (numbrel.exe in
# cmake/package-staging.cmake, the uninstaller and the setup in the script):
# it signs only where a certificate is given.
set(CPACK_NUMBREL_SIGN_SCRIPT ${PROJECT_SOURCE_DIR}/tools/sign-windows.sh)
# The setup program's own texts in each language besides English, one file
# of NSIS's each (translations/setup/), which also names NSIS's translation
# of its standard pages; the setup's script includes them all through one
# file made here.
include(cmake/languages.cmake)
set(numbrel_setup_includes)
foreach(language ${NUMBREL_LANGUAGES})
    set(file ${PROJECT_SOURCE_DIR}/translations/setup/${language}.nsh)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "The setup program has no texts in ${language}: ${file} is missing")
    endif()
    string(APPEND numbrel_setup_includes "!include /CHARSET=UTF8 \"${file}\"\n")
endforeach()
set(CPACK_NUMBREL_SETUP_LANGUAGES ${PROJECT_BINARY_DIR}/setup-languages.nsh)
file(CONFIGURE OUTPUT ${CPACK_NUMBREL_SETUP_LANGUAGES} CONTENT "${numbrel_setup_includes}")
# The setup program and its uninstaller show the program's icon, every size
# of it (app/CMakeLists.txt).
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/app/generated/numbrel.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/app/generated/numbrel.ico)
set(CPACK_NSIS_URL_INFO_ABOUT ${NUMBREL_HOMEPAGE})
set(CPACK_NSIS_HELP_LINK ${NUMBREL_HOMEPAGE})
set(CPACK_NSIS_CONTACT ${NUMBREL_MAINTAINER})
set(CPACK_NSIS_COMPRESSOR lzma)
# A 64-bit setup program: Qt 6, and so the game, runs on 64-bit Windows only.
# No file in it records when it was made: NSIS would keep the time of each
# file it packs. Installed files take the time they are installed.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nSetDateSave off")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The files are named for the generator (cmake/windows-package-names.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/windows-package-names.cmake)
set(CPACK_NUMBREL_FILE_NAME numbrel-${PROJECT_VERSION}-win64)
# The files in the zip take the time of SOURCE_DATE_EPOCH, as in the Debian
# package.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package-staging.cmake)
set(CPACK_NUMBREL_OBJCOPY ${CMAKE_OBJCOPY})
include(CPack)
