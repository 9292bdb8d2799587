// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/windowslauncher.h"

#include "wholepath.h"

#include <vector>
#include <windows.h>

namespace sysinfo
{

bool WindowsLauncher::startProgram(const std::string& path)
{
    // A quote cannot be part of a file name and would break the quoted command line.
    if (!isWholePath(path) || path.find('"') != std::string::npos)
        return false;

    // The program sees its own path, quoted, as its command line.
    const std::string quoted = "\"" + path + "\"";
    std::vector<char> commandLine(quoted.begin(), quoted.end());
    commandLine.push_back('\0');

    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};

    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace sysinfo
