// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

namespace
{

// The width of ordinary text: words, spaces, digits and punctuation. (The
// letters alone, as dialog units take them, miss how much wider one face's
// narrow letters and spaces can be than another's.)
double textWidth(const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(
        QStringLiteral("The quick brown fox jumps over the lazy dog: 0123456789 (Easy, Medium)."));
}

// The steps that lay a window's controls out at the windows' scale, kept by
// the window.
class ScaleSteps final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    struct Step {
        QPointer<QWidget> control;
        twips::Aspect aspect;
        std::function<void()> layOut;
    };
    std::vector<Step> steps;
};

// The design's faces, the first the closest. Microsoft Sans Serif is MS Sans
// Serif drawn in outlines, which scale at every size: Windows' MS Sans Serif
// is a bitmap face of a few sizes.
constexpr std::array<QLatin1StringView, 3> designFaces = {QLatin1StringView("Microsoft Sans Serif"),
                                                          QLatin1StringView("Liberation Sans"),
                                                          QLatin1StringView("DejaVu Sans")};

} // namespace

namespace twips
{

QString designFamily(const QStringList& installed)
{
    const auto found =
        std::find_if(designFaces.begin(), designFaces.end(),
                     [&installed](QLatin1StringView face) { return installed.contains(face); });
    return found != designFaces.end() ? found->toString() : QString();
}

QFont designFont()
{
    // The font names the one family that is there. Given several, Qt works
    // out, for each size of the font it loads, a list of faces to fall back
    // on by matching every font on the system, each time the windows start;
    // given one, only once a text needs a character the face lacks. Without
    // any of the design's faces, all of them are named, and the style hint
    // chooses what stands in.
    static const QString family = designFamily(QFontDatabase::families());
    QFont font(family.isEmpty() ? QStringList(designFaces.begin(), designFaces.end())
                                : QStringList{family},
               8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

double scaleFor(const QFont& font, const QFont& designFont)
{
    // The design's own font is at the design's scale. Without measuring, no
    // face is loaded for it before a window needs one to draw: the splash,
    // up first, draws only its bold headings.
    if (font == designFont)
        return 1;
    const double heights = QFontMetricsF(font).height() / QFontMetricsF(designFont).height();
    const double widths = textWidth(font) / textWidth(designFont);
    return std::max({heights, widths, 1.0});
}

double scale()
{
    // Without a graphical application there are no windows, and no font.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1;
    // Measured again only when the font has changed: every place and size
    // of a window asks.
    static QString measuredFont;
    static double factor = 1;
    const QFont font = QGuiApplication::font();
    const QString key = font.key();
    if (key != measuredFont) {
        factor = scaleFor(font, designFont());
        measuredFont = key;
    }
    return factor;
}

QRect visualPlace(const QWidget& parent, const QRect& place, const QRect& group)
{
    if (parent.layoutDirection() != Qt::RightToLeft)
        return place;
    const QRect mirrored = QStyle::visualRect(Qt::RightToLeft, parent.rect(), group);
    return place.translated(mirrored.left() - group.left(), 0);
}

void atScale(QWidget& control, Aspect aspect, std::function<void()> layOut)
{
    layOut();
    QWidget* window = control.window();
    auto* kept = window->findChild<ScaleSteps*>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept)
        kept = new ScaleSteps(window);
    const auto same = std::find_if(kept->steps.begin(), kept->steps.end(), [&](const auto& step) {
        return step.control == &control && step.aspect == aspect;
    });
    if (same != kept->steps.end())
        same->layOut = std::move(layOut);
    else
        kept->steps.push_back({&control, aspect, std::move(layOut)});
}

void setPoints(QWidget& control, double designPoints)
{
    atScale(control, Aspect::Font, [&control, designPoints] {
        QFont font = control.font();
        font.setPointSizeF(points(designPoints));
        control.setFont(font);
    });
}

void layOutAgain(QWidget& window)
{
    auto* kept = window.findChild<ScaleSteps*>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept)
        return;
    for (const ScaleSteps::Step& step : kept->steps) {
        if (step.control)
            step.layOut();
    }
}

} // namespace twips

#include "twips.moc"
