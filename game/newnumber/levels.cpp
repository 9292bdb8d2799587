// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newnumber/levels.h"

#include <QCoreApplication>

// The items are the dialog's texts, translated with it.
QString easyItem()
{
    return QCoreApplication::translate("NewNumber", "Easy(0-9)");
}

QString mediumItem()
{
    return QCoreApplication::translate("NewNumber", "Medium(0-99)");
}

QString hardItem()
{
    return QCoreApplication::translate("NewNumber", "Hard(0-999)");
}

QString levelPrompt()
{
    return QCoreApplication::translate("NewNumber", "Difficulty");
}

Level levelFor(const QString& comboText)
{
    // Each level's entry length is the digit count of its bound: 999 needs three digits, 99 two
    // and 9 one.
    if (comboText == hardItem())
        return {999, 10, 3, QStringLiteral("(0-999)")};
    if (comboText == mediumItem())
        return {99, 5, 2, QStringLiteral("(0-99)")};
    // A text differing only in case also lands here, and so would the prompt, which newNum_Click
    // turns away first.
    return {9, 3, 1, QStringLiteral("(0-9)")};
}

Level firstLevel()
{
    // Going through levelFor gives the first game the same limits as a picked Medium.
    return levelFor(mediumItem());
}
