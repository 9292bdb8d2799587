// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imagelist.h"

#include "picture.h"

ImageList::ImageList(QStringList fileNames, qreal devicePixelRatio)
    : fileNames_(std::move(fileNames)), devicePixelRatio_(devicePixelRatio)
{
}

QPixmap ImageList::picture(int index) const
{
    return ::picture(fileNames_.at(index - 1), devicePixelRatio_);
}

void ImageList::show(int index, QLabel& image) const
{
    showPicture(image, fileNames_.at(index - 1));
}
