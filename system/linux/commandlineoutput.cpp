// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandlineoutput.h"

#include <QString>
#include <cstdio>

// Writes the text to standard output in the local 8-bit encoding, adding no line feed.
void showCommandLineOutput(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}
