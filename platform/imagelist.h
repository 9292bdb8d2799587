// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>

// Pictures addressed from 1.
class ImageList
{
public:
    // Pictures by their file names under resources/, for a screen of the
    // given device pixel ratio.
    ImageList(const QStringList& fileNames, qreal devicePixelRatio);

    int count() const { return static_cast<int>(pictures_.size()); }
    const QPixmap& picture(int index) const { return pictures_.at(index - 1); }

private:
    QList<QPixmap> pictures_;
};
