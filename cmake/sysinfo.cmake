# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# numbrel_sysinfo: finds and starts the system-information tool. Standard C++
# only (no Qt), so the same sources also build for Windows with mingw-w64:
# tests/wine/CMakeLists.txt includes this file too, so the list is kept here
# only. Paths are from the top of the source tree, wherever this is included.
get_filename_component(numbrel_sysinfo_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# The system's own parts are in platform/<system>: NUMBREL_PLATFORM names it.
if(WIN32)
    set(NUMBREL_PLATFORM windows)
else()
    set(NUMBREL_PLATFORM linux)
endif()
set(numbrel_sysinfo_sources
    windows/about/sysinfo.cpp windows/about/sysinfo.h
    platform/registry.h platform/launcher.h platform/filetest.h
    platform/sysinfoservices.h
    platform/${NUMBREL_PLATFORM}/filetest.cpp
    platform/${NUMBREL_PLATFORM}/sysinfoservices.cpp
)
if(WIN32)
    list(APPEND numbrel_sysinfo_sources
        platform/windows/registry_windows.cpp platform/windows/registry_windows.h
        platform/windows/launcher_windows.cpp platform/windows/launcher_windows.h)
else()
    list(APPEND numbrel_sysinfo_sources
        platform/linux/registry_path.cpp platform/linux/registry_path.h)
endif()
list(TRANSFORM numbrel_sysinfo_sources PREPEND "${numbrel_sysinfo_root}/")

add_library(numbrel_sysinfo STATIC ${numbrel_sysinfo_sources})
if(WIN32)
    target_link_libraries(numbrel_sysinfo PUBLIC advapi32)
endif()
target_include_directories(numbrel_sysinfo PUBLIC "${numbrel_sysinfo_root}")
numbrel_warnings(numbrel_sysinfo)
