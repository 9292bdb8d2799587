// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

// One difficulty level of the new-number dialog.
struct Level {
    std::int16_t upperBound; // the secret is drawn from 1 to this
    std::int16_t tries;
    int entryLength;
    QString rangeLabel;
};

// The combo's items and the text it shows until a level is picked, in the
// player's language.
QString easyItem();
QString mediumItem();
QString hardItem();
QString levelPrompt();

// The level the dialog's combo text picks: Hard and Medium by their exact item
// texts (as the combo shows them, translated), Easy for any other text.
Level levelFor(const QString& comboText);

// The level of the first game, which starts without the dialog.
Level firstLevel();
