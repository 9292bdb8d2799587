// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QFont;

// Every position and size in the program's window designs is in twips:
// 1440 to the inch, 15 to the pixel at 96 dots per inch. The designs are laid
// out for the design font; where the windows' font (the application's) is
// larger, all of them grow with it by one factor, the way dialog units do,
// also when it changes while they are open.
namespace twips
{

inline constexpr int perPixel = 15;

// The font the windows' designs are laid out for: a small sans-serif face of
// 8 points, of the family designFamily() picks from those installed.
QFont designFont();

// The design's face among the installed families: Microsoft Sans Serif (MS
// Sans Serif drawn in outlines), else Liberation Sans, else DejaVu Sans;
// empty when there is none of them.
QString designFamily(const QStringList& installed);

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

// The scale the windows are laid out at: that of the application's font
// against the design font (1 without a graphical application).
double scale();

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

// What of a control depends on the windows' scale.
enum class Aspect { Place, Font, Picture, Parts };

// Sets an aspect of a control at the windows' scale, now and again whenever
// the scale changes while the control's window is open (see layOutAgain):
// `layOut` sets it from the design's values. Each aspect of a control has
// one such step, the latest; the steps of a window are taken in the order
// they were first given, so that a control may follow one set up before it.
void atScale(QWidget& control, Aspect aspect, std::function<void()> layOut);

// A control's place in a window's design: left, top, width and height.
struct Area {
    int left;
    int top;
    int width;
    int height;
};

// Where a control at `place` in its parent goes on the screen. The designs
// are drawn left to right; in a parent laid out right to left (Arabic,
// Hebrew), every place is mirrored across the parent's width, as Qt mirrors
// its layouts but not the places a program gives. A control of a `group`
// that keeps its order (the digit pad, as a telephone's keypad does) moves
// with the group's mirrored place and keeps its own within it; for any
// other control the group is the control itself.
QRect visualPlace(const QWidget& parent, const QRect& place, const QRect& group);

// The side where a line of text starts in the control's window: the left,
// or the right where the window reads right to left. Qt aligns a label's
// plain text by the text's own direction, so that a name or a number in
// Latin letters would start on the left of an Arabic window; aligned to
// this side, it stands where the window's own texts start.
inline Qt::Alignment readingStart(const QWidget& control)
{
    return Qt::AlignAbsolute |
           (control.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

// Puts the control at its design place, at the windows' scale (see atScale),
// mirrored where its parent is laid out right to left (see visualPlace). The
// parent has its size by then: a window's client area is sized before its
// controls are placed, and a control before the controls inside it.
template <typename Control> Control* place(Control* control, Area area, Area group)
{
    atScale(*control, Aspect::Place, [control, area, group] {
        control->setGeometry(visualPlace(*control->parentWidget(),
                                         rect(area.left, area.top, area.width, area.height),
                                         rect(group.left, group.top, group.width, group.height)));
    });
    return control;
}
template <typename Control> Control* place(Control* control, Area area)
{
    return place(control, area, area);
}

// Gives the control's font its design size, at the windows' scale (see
// atScale).
void setPoints(QWidget& control, double designPoints);

// Takes the steps of the window's controls again, at the windows' scale now.
void layOutAgain(QWidget& window);

} // namespace twips
