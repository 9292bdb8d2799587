// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandlineoutput.h"

#include <QCoreApplication>
#include <QString>
#include <windows.h>

namespace
{

// A program for the desktop has no console. Where its standard output is
// a console, a file or a pipe (started from a console, with its output sent
// to a file by cmd.exe, by a script, by QProcess), the text goes there; else,
// started from the Start menu or Explorer, it has none.
HANDLE standardOutput()
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return nullptr;
    switch (GetFileType(output)) {
    case FILE_TYPE_DISK:
    case FILE_TYPE_PIPE:
    case FILE_TYPE_CHAR:
        return output;
    default:
        return nullptr;
    }
}

} // namespace

void showCommandLineOutput(const QString& text)
{
    if (const HANDLE output = standardOutput()) {
        // As UTF-8 bytes, the code page the program's manifest names.
        const QByteArray bytes = text.toUtf8();
        DWORD written = 0;
        if (WriteFile(output, bytes.constData(), DWORD(bytes.size()), &written, nullptr) &&
            written == DWORD(bytes.size()))
            return;
    }
    const QString title = QCoreApplication::applicationName();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()),
                MB_OK | MB_ICONINFORMATION | MB_TOPMOST | MB_SETFOREGROUND);
}
