// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/countdown.h"

#include <QLocale>
#include <cmath>

std::optional<double> countdownValue(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || std::isnan(value))
        return std::nullopt;
    return value;
}

QString countdownText(double seconds)
{
    const QString text = QString::number(seconds, 'g', 15);
    // Near the largest numbers, 15 digits can round past them, to a text that
    // is no number; there the shortest text that reads back exactly.
    if (std::isfinite(seconds) && !countdownValue(text))
        return QString::number(seconds, 'g', QLocale::FloatingPointShortest);
    return text;
}

bool isCountdownWarning(double before, std::optional<double> after)
{
    constexpr double warning = 5;
    return before > warning && after && *after <= warning && *after > 0;
}
