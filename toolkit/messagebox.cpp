// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include "form.h"
#include "stacking.h"
#include "title.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>
#include <cmath>

namespace
{

// The largest of the common window managers' title fonts: GNOME's, Cantarell
// 11 points bold (openbox's is 8 points bold sans).
QFont titleBarFont()
{
    QFont font({QStringLiteral("Cantarell"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("Liberation Sans")},
               11, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// What a title bar holds beside the title: the window's icon, its buttons
// and the gaps around them (openbox: icon, minimize, maximize and close;
// GNOME: a close button on each side's worth, the title being centred).
constexpr int decorationsAllowance = 100;

// Keeps the box wide enough for a window manager to show its title whole.
void makeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width =
        QFontMetrics(titleBarFont()).horizontalAdvance(box.windowTitle()) + decorationsAllowance;
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Keeps the text's line tall enough for its ink. Qt makes it as tall as a
// line of the box's font, but a script that font lacks is drawn in another
// face, whose letters may reach higher and lower (Arabic in DejaVu Sans).
void makeRoomForInk(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetricsF metrics(label->font());
    const double ink = metrics.tightBoundingRect(label->text()).height();
    const int margins = label->contentsMargins().top() + label->contentsMargins().bottom();
    label->setMinimumHeight(static_cast<int>(std::ceil(std::max(ink, metrics.height()))) + margins);
}

} // namespace

void QtMessageBox::show(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok);
    makeRoomForTitle(box);
    makeRoomForInk(box);
    keepOver(box, taskBarWindow());
    box.exec();
}
