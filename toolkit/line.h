// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A straight horizontal or vertical line between two points given in twips,
// drawn inside its bounds, at the windows' scale.
class Line final : public QWidget
{
    Q_OBJECT
public:
    Line(QWidget* parent, QPoint fromTwips, QPoint toTwips, const QColor& colour,
         int widthPixels = 1);

    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
