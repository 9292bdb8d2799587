// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt Widgets program with a word in its window: what the
// benchmark also compares the game's start-up with. Showing text costs any
// program the fonts (fontconfig, FreeType, HarfBuzz), which the bare window
// never loads.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(218, 130);
    auto* label = new QLabel(QStringLiteral("Numbrel"), &window);
    label->setGeometry(8, 8, 150, 30);
    window.show();
    return QApplication::exec();
}
