# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# numbrel_sysinfo: finds and starts the system-information tool. Standard C++
# only (no Qt), so the same sources also build for Windows with mingw-w64:
# tests/wine/CMakeLists.txt includes this file too, so the list is kept here
# only. Paths are from the top of the source tree, wherever this is included.
get_filename_component(numbrel_sysinfo_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

set(numbrel_sysinfo_sources
    windows/about/sysinfo.cpp windows/about/sysinfo.h
    platform/registry.h platform/launcher.h
    platform/filetest.cpp platform/filetest.h
    platform/sysinfoservices.cpp platform/sysinfoservices.h
)
if(WIN32)
    list(APPEND numbrel_sysinfo_sources
        platform/registry_windows.cpp platform/registry_windows.h
        platform/launcher_windows.cpp platform/launcher_windows.h)
else()
    list(APPEND numbrel_sysinfo_sources
        platform/registry_path.cpp platform/registry_path.h)
endif()
list(TRANSFORM numbrel_sysinfo_sources PREPEND "${numbrel_sysinfo_root}/")

add_library(numbrel_sysinfo STATIC ${numbrel_sysinfo_sources})
if(WIN32)
    target_link_libraries(numbrel_sysinfo PUBLIC advapi32)
endif()
target_include_directories(numbrel_sysinfo PUBLIC "${numbrel_sysinfo_root}")
numbrel_warnings(numbrel_sysinfo)
