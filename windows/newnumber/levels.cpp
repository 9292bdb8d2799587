/*
 * Maps difficulty texts to fixed game limits; the first game uses the Medium ones.
 */
#include "windows/newnumber/levels.h"

Level levelFor(const QString& comboText)
{
    // The match is case-sensitive: "hard(0-999)" falls through to {9, 3, 1}.
    if (comboText == QLatin1String("Hard(0-999)"))
        return {999, 10, 3, QStringLiteral("(0-999)")};
    if (comboText == QLatin1String("Medium(0-99)"))
        return {99, 5, 2, QStringLiteral("(0-99)")};
    return {9, 3, 1, QStringLiteral("(0-9)")};
}

Level firstLevel()
{
    return levelFor(QStringLiteral("Medium(0-99)"));
}
