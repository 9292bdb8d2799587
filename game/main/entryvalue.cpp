// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/entryvalue.h"

#include <algorithm>

std::int16_t entryValue(const QString& entry)
{
    int value = 0;
    for (const QChar c : entry) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = std::min(value * 10 + (c.unicode() - '0'), 32767);
    }
    return static_cast<std::int16_t>(value);
}
