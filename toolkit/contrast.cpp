// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contrast.h"

#include <algorithm>

namespace
{

// t to the power 2.4, for t from 0 to 1: t² times the fifth root of t²,
// found by Newton's method. std::pow would do, but its first call, as the
// main window opens, brings a quarter of a megabyte of the maths library's
// code and tables into memory for this one exponent.
double toThePower2_4(double t)
{
    const double square = t * t;
    if (square <= 0)
        return 0;
    // From 1, at or above the root, each step comes down towards it; the
    // first that does not is where the doubles run out.
    double root = 1;
    for (;;) {
        const double root2 = root * root;
        const double next = (4 * root + square / (root2 * root2)) / 5;
        if (next >= root)
            return square * root;
        root = next;
    }
}

// One sRGB channel, 0 to 1, made linear.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : toThePower2_4((channel + 0.055) / 1.055);
}

} // namespace

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& one, const QColor& other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableTextColour(const QColor& designed, const QColor& background,
                          const QColor& paletteText)
{
    for (const QColor& candidate : {designed, paletteText})
        if (contrastRatio(candidate, background) >= readableContrast)
            return candidate;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void setReadableText(QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background,
                     std::optional<QColor> designed)
{
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor own = palette.color(group, text);
        palette.setColor(
            group, text,
            readableTextColour(designed.value_or(own), palette.color(group, background), own));
    }
}
