// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include "twips.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace
{

// The pictures are PNG files, which Qt reads itself. Told so, the reader
// skips asking every image format plugin whether it reads them, which would
// load them all.
QImage readPicture(const QString& fileName)
{
    QImageReader reader(QStringLiteral(":/resources/") + fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage enlarged(const QImage& image, qreal factor)
{
    const QSize size(qRound(image.width() * factor), qRound(image.height() * factor));
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QPixmap picture(const QString& fileName, qreal devicePixelRatio)
{
    const QImage image = readPicture(fileName);
    // Laid out larger for larger text, and drawn with more pixels on a
    // screen that scales.
    const qreal ratio = std::max<qreal>(devicePixelRatio, 1);
    const qreal factor = twips::scale() * ratio;
    if (factor == 1 || image.isNull())
        return QPixmap::fromImage(image);
    QPixmap pixmap = QPixmap::fromImage(enlarged(image, factor));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void showPicture(QLabel& label, const QString& fileName)
{
    twips::atScale(label, twips::Aspect::Picture, [&label, fileName] {
        label.setPixmap(picture(fileName, label.devicePixelRatioF()));
    });
}

QIcon programIcon()
{
    // Once installed, the program's icon is in the desktop's icon theme under
    // the program's desktop name; a theme may also draw its own.
    const QString installedName = QGuiApplication::desktopFileName();
    if (!installedName.isEmpty()) {
        const QIcon themed = QIcon::fromTheme(installedName);
        if (!themed.isNull() && !themed.availableSizes().isEmpty())
            return themed;
    }
    // Otherwise the pictures drawn for each size a desktop asks for.
    QIcon builtIn;
    builtIn.addPixmap(QPixmap::fromImage(readPicture(QStringLiteral("icon.png"))));
    for (const int size : {16, 22, 24, 48, 64, 128, 256})
        builtIn.addPixmap(QPixmap::fromImage(readPicture(QStringLiteral("icon%1.png").arg(size))));
    return builtIn;
}
