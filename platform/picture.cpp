#include "platform/picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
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
    if (devicePixelRatio <= 1 || image.isNull())
        return QPixmap::fromImage(image);
    QPixmap pixmap = QPixmap::fromImage(enlarged(image, devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon programIcon()
{
    // The pictures drawn for each size a desktop asks for.
    QIcon builtIn;
    builtIn.addFile(QStringLiteral(":/resources/icon.png"), QSize(32, 32));
    for (const int size : {16, 22, 24, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/resources/icon%1.png").arg(size), QSize(size, size));
    // Once installed, the program's icon is in the desktop's icon theme under
    // the program's desktop name; a theme may also draw its own.
    const QString installedName = QGuiApplication::desktopFileName();
    if (installedName.isEmpty())
        return builtIn;
    return QIcon::fromTheme(installedName, builtIn);
}
