# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CPack for each generator of the Windows build: the setup program is
# numbrel-<version>-win64-setup.exe, the zip numbrel-<version>-win64.zip.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_NUMBREL_FILE_NAME}-setup")
else()
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_NUMBREL_FILE_NAME}")
endif()
