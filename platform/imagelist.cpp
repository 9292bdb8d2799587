#include "platform/imagelist.h"

#include "platform/picture.h"

ImageList::ImageList(const QStringList& fileNames, qreal devicePixelRatio)
{
    for (const QString& name : fileNames)
        pictures_.append(::picture(name, devicePixelRatio));
}
