#include "platform/imagelist.h"

ImageList::ImageList(const QStringList& resourceNames)
{
    for (const QString& name : resourceNames)
        pictures_.append(QPixmap(name));
}
