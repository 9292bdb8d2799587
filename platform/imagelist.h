#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>

// Pictures addressed from 1, loaded from the program's resources.
class ImageList
{
public:
    explicit ImageList(const QStringList& resourceNames);

    int count() const { return static_cast<int>(pictures_.size()); }
    const QPixmap& picture(int index) const { return pictures_.at(index - 1); }

private:
    QList<QPixmap> pictures_;
};
