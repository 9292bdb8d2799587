# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's parts of its own for Linux desktops.
target_sources(numbrel PRIVATE
    platform/linux/information.cpp
    platform/linux/inisettingsstore.cpp platform/linux/inisettingsstore.h
    platform/linux/launcher_qt.cpp platform/linux/launcher_qt.h
    platform/linux/qttranslations.cpp
    platform/linux/windowhints.cpp
)

# On X11 the windows tell the window manager what Qt cannot (windowhints.cpp):
# they talk to the X server through xcb, as Qt does.
find_path(NUMBREL_XCB_INCLUDE xcb/xcb.h)
find_library(NUMBREL_XCB_LIBRARY xcb)
if(NOT NUMBREL_XCB_INCLUDE OR NOT NUMBREL_XCB_LIBRARY)
    message(FATAL_ERROR "xcb not found: the package libxcb1-dev (tools/packages.sh) has it")
endif()
target_include_directories(numbrel PRIVATE ${NUMBREL_XCB_INCLUDE})
target_link_libraries(numbrel PRIVATE ${NUMBREL_XCB_LIBRARY})

# numbrel_platform_executable(<target>): what every program needs here:
# nothing more.
function(numbrel_platform_executable target)
endfunction()

# The programs reuse the library's precompiled headers (cmake/buildspeed.cmake).
set(NUMBREL_SHARED_PCH ON)
