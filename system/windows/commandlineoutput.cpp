// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandlineoutput.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <windows.h>

namespace
{

// A program for the desktop has no console. Where it was given one, or its
// output goes to a file or pipe (a script, QProcess), the text goes there;
// else to a message box. Qt decides the same for its help.
bool hasOutput()
{
    if (GetConsoleWindow())
        return true;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return startup.dwFlags & STARTF_USESTDHANDLES;
}

} // namespace

void showCommandLineOutput(const QString& text)
{
    if (hasOutput()) {
        std::fputs(text.toUtf8().constData(), stdout);
        std::fflush(stdout);
        return;
    }
    const QString title = QCoreApplication::applicationName();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()),
                MB_OK | MB_ICONINFORMATION | MB_TOPMOST | MB_SETFOREGROUND);
}
