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

// The level the dialog's combo text picks: Hard and Medium by their exact item
// texts, Easy for any other text.
Level levelFor(const QString& comboText);

// The level of the first game, which starts without the dialog.
Level firstLevel();
