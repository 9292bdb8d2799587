/*
 * Turns countdown text into seconds and back.
 */
#include "windows/main/countdown.h"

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
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    return QString::number(seconds, 'g', 15);
}
