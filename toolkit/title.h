// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's name: main window caption, message box title, About box
// title and the application name its settings are kept under.
inline QString programTitle()
{
    return QStringLiteral("Numbrel");
}
