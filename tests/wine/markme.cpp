// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for the system-information tool in the wine tests. When started it leaves a mark: a
// file mark-<process id>.txt in the folder named by NUMBREL_MARK_DIR, holding this program's own
// path on the first line and its command line on the second. Copies of it under different names
// tell the tests which program was started, and how.

#include <string>
#include <windows.h>

int main()
{
    char folder[MAX_PATH];
    const DWORD folderLength = GetEnvironmentVariableA("NUMBREL_MARK_DIR", folder, MAX_PATH);
    if (folderLength == 0 || folderLength >= MAX_PATH)
        return 2;
    char self[MAX_PATH];
    const DWORD selfLength = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (selfLength == 0 || selfLength >= MAX_PATH)
        return 3;

    const std::string base =
        std::string(folder) + "\\mark-" + std::to_string(GetCurrentProcessId());
    const std::string text = std::string(self) + "\n" + GetCommandLineA() + "\n";

    // Written under another name first, so a reader never sees half a mark.
    const std::string partial = base + ".new";
    const HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 4;
    DWORD written = 0;
    const BOOL ok =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    if (!ok || written != text.size())
        return 5;
    return MoveFileA(partial.c_str(), (base + ".txt").c_str()) ? 0 : 6;
}
