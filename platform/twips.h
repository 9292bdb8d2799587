// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QFont;

// Every position and size in the program's window designs is in twips:
// 1440 to the inch, 15 to the pixel at 96 dots per inch. The designs are laid
// out for the design font; where the windows' font is larger or smaller, all
// of them grow or shrink with it by one factor, the way dialog units do.
namespace twips
{

inline constexpr int perPixel = 15;

// Pixels for twips at a scale, rounded to the nearest pixel, halves away
// from zero. At scale 1 exactly 15 twips make a pixel.
constexpr int toPixels(int twips, double scale)
{
    const double pixels = twips * scale / perPixel;
    return static_cast<int>(pixels >= 0 ? pixels + 0.5 : pixels - 0.5);
}

// The factor by which text in `font` is larger than in `designFont`: the
// larger of the ratio of their heights and that of the widths of a line of
// ordinary text, so that text fits both ways. 1 for the design font itself,
// and for smaller text: the controls' frames and margins keep their pixels,
// so the windows do not shrink below their design, in whose room smaller
// text fits.
double scaleFor(const QFont& font, const QFont& designFont);

// The scale the windows are laid out at; 1 until set.
double scale();
void setScale(double factor);

// At the windows' scale.
inline int toPixels(int twips)
{
    return toPixels(twips, scale());
}

inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// A font size of the design, in points, at the windows' scale.
inline double points(double designPoints)
{
    return designPoints * scale();
}

} // namespace twips
