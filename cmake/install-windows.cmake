# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Numbrel on 64-bit Windows: `cpack` in the Windows build (see
# tools/windows.sh) makes numbrel-<version>-win64-setup.exe, a setup program
# made with NSIS (Debian's nsis), and numbrel-<version>-win64.zip, the same
# files to unpack anywhere. The setup installs into Program Files, adds a
# Start-menu shortcut, an entry in Add/Remove Programs and an uninstaller,
# and takes /S to do all of it silently. The uninstaller removes all it
# installed and leaves the player's settings, which the game keeps under
# HKEY_CURRENT_USER\Software\Numbrel.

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
# The Start-menu shortcut: "Numbrel", starting numbrel.exe.
set(CPACK_PACKAGE_EXECUTABLES numbrel Numbrel)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME Numbrel)
set(CPACK_NSIS_DISPLAY_NAME Numbrel)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The setup program and its uninstaller show the program's icon, every size
# of it (app/CMakeLists.txt).
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/app/generated/numbrel.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/app/generated/numbrel.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME numbrel.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${NUMBREL_HOMEPAGE})
set(CPACK_NSIS_HELP_LINK ${NUMBREL_HOMEPAGE})
set(CPACK_NSIS_CONTACT ${NUMBREL_MAINTAINER})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_COMPRESSOR lzma)
# A 64-bit setup program: Qt 6, and so the game, runs on 64-bit Windows only.
# No file in it records when it was made: NSIS would keep the time of each
# file it packs, and the page of options that CPack writes for the setup is
# written anew each time. Installed files take the time they are installed.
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
