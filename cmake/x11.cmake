# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# On X11 the windows tell the window manager what Qt cannot (platform/
# windowhints.cpp): they talk to the X server through xcb, as Qt does. The
# program is built for Linux alone, where Qt draws on X11 through xcb too.
find_path(NUMBREL_XCB_INCLUDE xcb/xcb.h)
find_library(NUMBREL_XCB_LIBRARY xcb)
if(NOT NUMBREL_XCB_INCLUDE OR NOT NUMBREL_XCB_LIBRARY)
    message(FATAL_ERROR "xcb not found: the package libxcb1-dev (tools/packages.sh) has it")
endif()
target_include_directories(numbrel PRIVATE ${NUMBREL_XCB_INCLUDE})
target_link_libraries(numbrel PRIVATE ${NUMBREL_XCB_LIBRARY})
