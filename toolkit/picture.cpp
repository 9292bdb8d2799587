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
#include <vector>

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

// How much of one screen pixel a pixel of the picture covers, along one side.
struct Share {
    int index;
    double weight;
};

// For each of `to` screen pixels along a side, the picture's pixels of the
// `from` along it that it covers, with their shares of it (which add up to 1).
std::vector<std::vector<Share>> sharesAlong(int from, int to)
{
    std::vector<std::vector<Share>> shares(to);
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * step;
        const double end = std::min((i + 1) * step, double(from));
        for (int source = int(start); source < from && source < end; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(start, double(source));
            if (covered > 1e-9)
                shares[i].push_back({source, covered / step});
        }
    }
    return shares;
}

} // namespace

QImage enlargedPixelArt(const QImage& image, qreal factor)
{
    const QSize size(qRound(image.width() * factor), qRound(image.height() * factor));
    if (image.isNull() || size.isEmpty())
        return {};
    if (factor == std::floor(factor))
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    // Each screen pixel is the mean of the picture's pixels under it, each
    // weighted by how much of the screen pixel it covers.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::vector<std::vector<Share>> columns = sharesAlong(source.width(), size.width());
    const std::vector<std::vector<Share>> rows = sharesAlong(source.height(), size.height());
    QImage enlarged(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            double sum[4] = {0, 0, 0, 0};
            for (const Share& row : rows[y]) {
                for (const Share& column : columns[x]) {
                    const QRgb pixel = source.pixel(column.index, row.index);
                    const double weight = row.weight * column.weight;
                    sum[0] += weight * qRed(pixel);
                    sum[1] += weight * qGreen(pixel);
                    sum[2] += weight * qBlue(pixel);
                    sum[3] += weight * qAlpha(pixel);
                }
            }
            enlarged.setPixel(
                x, y, qRgba(qRound(sum[0]), qRound(sum[1]), qRound(sum[2]), qRound(sum[3])));
        }
    }
    return enlarged.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                            : QImage::Format_RGB32);
}

QPixmap picture(const QString& fileName, qreal devicePixelRatio)
{
    const QImage image = readPicture(fileName);
    // Laid out larger for larger text, and drawn with more pixels on a
    // screen that scales.
    const qreal ratio = std::max<qreal>(devicePixelRatio, 1);
    const qreal factor = twips::scale() * ratio;
    if (factor == 1 || image.isNull())
        return QPixmap::fromImage(image);
    QPixmap pixmap = QPixmap::fromImage(enlargedPixelArt(image, factor));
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
