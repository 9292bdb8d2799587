// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a window's text for the desktop test under wine, which has no accessibility bus to read
// it through: a Windows message box copies its title, text and buttons to the clipboard on
// Ctrl+C, and this program writes the clipboard's text, in UTF-8, to the file named on its
// command line. Without text on the clipboard it writes nothing and fails.
//
//   clipboardtext FILE

#include <string>
#include <windows.h>

namespace
{

std::string clipboardText()
{
    if (!OpenClipboard(nullptr))
        return {};
    std::string text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            const int size =
                WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
            if (size > 1) {
                text.resize(static_cast<std::size_t>(size));
                WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
                text.resize(static_cast<std::size_t>(size) - 1); // the closing zero
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string text = clipboardText();
    if (text.empty())
        return 3;
    const HANDLE file = CreateFileA(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 4;
    DWORD written = 0;
    const BOOL ok =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == text.size() ? 0 : 5;
}
