#include "platform/picture.h"

#include <QImage>
#include <cmath>

namespace
{

QImage enlarged(const QImage& image, qreal factor)
{
    const QSize size(qRound(image.width() * factor), qRound(image.height() * factor));
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QPixmap picture(const QString& fileName, qreal devicePixelRatio)
{
    const QImage image(QStringLiteral(":/resources/") + fileName);
    if (devicePixelRatio <= 1 || image.isNull())
        return QPixmap::fromImage(image);
    QPixmap pixmap = QPixmap::fromImage(enlarged(image, devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon programIcon()
{
    const QImage image(QStringLiteral(":/resources/icon.png"));
    QIcon icon;
    for (const qreal factor : {0.5, 1.0, 1.5, 2.0, 3.0, 4.0})
        icon.addPixmap(QPixmap::fromImage(factor == 1.0 ? image : enlarged(image, factor)));
    return icon;
}
