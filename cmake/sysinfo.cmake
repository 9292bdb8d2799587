# numbrel_sysinfo: finds and starts the system-information tool. Standard C++
# only (no Qt), so the same sources also build for Windows with mingw-w64.
add_library(numbrel_sysinfo STATIC
    windows/about/sysinfo.cpp windows/about/sysinfo.h
    platform/registry.h platform/launcher.h
    platform/filetest.cpp platform/filetest.h
    platform/sysinfoservices.cpp platform/sysinfoservices.h
)
if(WIN32)
    target_sources(numbrel_sysinfo PRIVATE
        platform/registry_windows.cpp platform/registry_windows.h
        platform/launcher_windows.cpp platform/launcher_windows.h)
    target_link_libraries(numbrel_sysinfo PUBLIC advapi32)
else()
    target_sources(numbrel_sysinfo PRIVATE
        platform/registry_path.cpp platform/registry_path.h)
endif()
target_include_directories(numbrel_sysinfo PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
numbrel_warnings(numbrel_sysinfo)
