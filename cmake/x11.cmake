# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# On X11 the windows tell the window manager what Qt cannot (platform/
# windowhints.cpp): they talk to the X server through xcb, as Qt does.
if(UNIX AND NOT APPLE)
    find_path(NUMBREL_XCB_INCLUDE xcb/xcb.h)
    find_library(NUMBREL_XCB_LIBRARY xcb)
    if(NUMBREL_XCB_INCLUDE AND NUMBREL_XCB_LIBRARY)
        # Only this file talks to xcb; a definition for the whole library
        # would no longer match the Qt headers it precompiles and shares.
        set_source_files_properties(platform/windowhints.cpp PROPERTIES
            COMPILE_DEFINITIONS NUMBREL_X11 SKIP_PRECOMPILE_HEADERS ON)
        target_include_directories(numbrel PRIVATE ${NUMBREL_XCB_INCLUDE})
        target_link_libraries(numbrel PRIVATE ${NUMBREL_XCB_LIBRARY})
    else()
        message(WARNING "xcb not found: windows will not ask X11 window managers to keep them "
                        "out of the task bar")
    endif()
endif()
