// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/hints.h"

#include <QCoreApplication>
#include <algorithm>

Hint hintFor(std::int16_t secret, std::int16_t guess)
{
    const bool veryClose = secret - 10 < guess && guess < secret + 10;
    if (guess > secret)
        return {veryClose ? QCoreApplication::translate("Form1", "Lower, but very close!")
                          : QCoreApplication::translate("Form1", "Lower!"),
                SecretIsLower};
    return {veryClose ? QCoreApplication::translate("Form1", "Higher, but very close!")
                      : QCoreApplication::translate("Form1", "Higher!"),
            SecretIsHigher};
}

QString spokenAnswer(const QString& guess, const QString& answer, std::optional<int> triesLeft)
{
    const QString told = guess.isEmpty()
                             ? answer
                             : QCoreApplication::translate("Form1", "%1: %2").arg(guess, answer);
    if (!triesLeft)
        return told;
    // The count is inflected where a language does: %n picks the plural form.
    return QCoreApplication::translate("Form1", "%1, tries left: %n", nullptr, *triesLeft)
        .arg(told);
}

QString hintPictureName(int picture)
{
    switch (picture) {
    case NoSuggestion:
        return QCoreApplication::translate("Form1", "Question mark: no suggestion yet");
    case SecretIsHigher:
        return QCoreApplication::translate("Form1", "Up arrow: the number is higher");
    case SecretIsLower:
        return QCoreApplication::translate("Form1", "Down arrow: the number is lower");
    case GameOver:
        return QCoreApplication::translate("Form1", "Exclamation mark: the game is over");
    }
    return {};
}
