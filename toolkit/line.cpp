// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line.h"

#include "twips.h"

#include <QPainter>
#include <algorithm>

Line::Line(QWidget* parent, QPoint fromTwips, QPoint toTwips, const QColor& colour, int widthPixels)
    : QWidget(parent), colour_(colour)
{
    twips::atScale(*this, twips::Aspect::Place, [this, fromTwips, toTwips, widthPixels] {
        const QPoint from(twips::toPixels(fromTwips.x()), twips::toPixels(fromTwips.y()));
        const QPoint to(twips::toPixels(toTwips.x()), twips::toPixels(toTwips.y()));
        const QRect span = QRect(from, to).normalized();
        const QRect drawn(span.x(), span.y(), std::max(span.width(), widthPixels),
                          std::max(span.height(), widthPixels));
        setGeometry(twips::visualPlace(*parentWidget(), drawn, drawn));
    });
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}
