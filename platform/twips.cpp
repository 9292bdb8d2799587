// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

namespace
{

double windowsScale = 1;

// The width of ordinary text: words, spaces, digits and punctuation. (The
// letters alone, as dialog units take them, miss how much wider one face's
// narrow letters and spaces can be than another's.)
double textWidth(const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(
        QStringLiteral("The quick brown fox jumps over the lazy dog: 0123456789 (Easy, Medium)."));
}

} // namespace

namespace twips
{

double scaleFor(const QFont& font, const QFont& designFont)
{
    const double heights = QFontMetricsF(font).height() / QFontMetricsF(designFont).height();
    const double widths = textWidth(font) / textWidth(designFont);
    return std::max({heights, widths, 1.0});
}

double scale()
{
    return windowsScale;
}

void setScale(double factor)
{
    windowsScale = factor;
}

} // namespace twips
