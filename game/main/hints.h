// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The pictures of the main window's image list, by their index there.
enum HintPicture : int {
    NoSuggestion = 1,
    SecretIsHigher = 2,
    SecretIsLower = 3,
    GameOver = 4,
};

struct Hint {
    QString text;
    int picture;
};

// The hint for a guess that missed the secret: the direction the player must
// move, and whether the guess was within nine of it.
Hint hintFor(std::int16_t secret, std::int16_t guess);

// The answer to a guess as a screen reader speaks it: the guess, where there
// was one, the answer the window shows and, while the game runs, the tries
// left. "25: Lower!, tries left: 3".
QString spokenAnswer(const QString& guess, const QString& answer, std::optional<int> triesLeft);

// What a hint picture shows, for those who cannot see it.
QString hintPictureName(int picture);
