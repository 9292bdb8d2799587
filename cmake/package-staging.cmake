# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once it has installed the package's files into its staging
# folder, before it packs them.

# Debian's own files go into the Debian package, and only there
# (NUMBREL_DEBIAN_FILES, which tools/package.sh turns on).
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_NUMBREL_DEBIAN_FILES)
    message(FATAL_ERROR "The Debian package needs Debian's own files: configure with "
                        "-DNUMBREL_DEBIAN_FILES=ON, as tools/package.sh does")
endif()

# The compiler's version notes (.comment) are of no use in an installed
# program; Debian's own packages drop them as they strip.
file(GLOB_RECURSE numbrel_staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS numbrel_staged)
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46" AND NOT IS_SYMLINK "${file}")
        execute_process(COMMAND ${CPACK_NUMBREL_OBJCOPY} --remove-section=.comment "${file}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

# Each Windows program is signed, where a certificate is given.
foreach(file IN LISTS numbrel_staged)
    if(CPACK_NUMBREL_SIGN_SCRIPT AND file MATCHES "\\.exe$")
        execute_process(COMMAND sh ${CPACK_NUMBREL_SIGN_SCRIPT} "${file}" ${CPACK_NSIS_PACKAGE_NAME}
                                ${CPACK_NSIS_URL_INFO_ABOUT}
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

# Every file and folder takes the time of SOURCE_DATE_EPOCH, so that the
# package does not record when it was built.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(
        COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec
                touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
        COMMAND_ERROR_IS_FATAL ANY)
endif()
