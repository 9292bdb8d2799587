// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

class QLabel;

// Pictures addressed from 1.
class ImageList
{
public:
    // Pictures by their file names under resources/, for a screen of the
    // given device pixel ratio.
    ImageList(QStringList fileNames, qreal devicePixelRatio);

    int count() const { return static_cast<int>(fileNames_.size()); }
    // At the windows' scale.
    QPixmap picture(int index) const;
    // Shows the picture in the image, at the windows' scale whenever it
    // changes (see showPicture).
    void show(int index, QLabel& image) const;

private:
    QStringList fileNames_;
    qreal devicePixelRatio_;
};
