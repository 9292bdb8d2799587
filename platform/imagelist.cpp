// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/imagelist.h"

#include "platform/picture.h"

ImageList::ImageList(const QStringList& fileNames, qreal devicePixelRatio)
{
    // A picture that fails to load still takes its place, so later indexes do not shift.
    for (const QString& name : fileNames)
        pictures_.append(::picture(name, devicePixelRatio));
}
