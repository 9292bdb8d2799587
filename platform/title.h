#pragma once

#include <QString>

// The program's name: main window caption, message box title, About box
// title and the application name its settings are kept under.
inline QString programTitle()
{
    return QStringLiteral("Numbrel");
}
