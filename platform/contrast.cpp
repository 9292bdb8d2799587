// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace
{

// One sRGB channel, 0 to 1, made linear.
double linear(double channel)
{
    // The straight piece near black and the power curve meet at the threshold: both give about
    // 0.0031 at 0.04045.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& one, const QColor& other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    // Putting the lighter colour on top makes the argument order irrelevant. Equal colours give 1,
    // and black with white gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableTextColour(const QColor& designed, const QColor& background,
                          const QColor& paletteText)
{
    for (const QColor& candidate : {designed, paletteText})
        if (contrastRatio(candidate, background) >= readableContrast)
            return candidate;
    // Neither candidate is readable here. The better of black and white reaches at least about
    // 4.58, the square root of 21, on any background.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void setReadableText(QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background,
                     std::optional<QColor> designed)
{
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Read before it is overwritten: the group's own colour is the fallback, and also the
        // first choice when no design colour is given.
        const QColor own = palette.color(group, text);
        palette.setColor(
            group, text,
            readableTextColour(designed.value_or(own), palette.color(group, background), own));
    }
}
