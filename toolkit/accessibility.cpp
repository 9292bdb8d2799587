// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "form.h"
#include "notice.h"
#include "statusbar.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace
{

QAccessibleInterface* accessibleKind(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Called for each class of the object from the most derived up, until
    // some factory answers.
    if (className == QLatin1StringView(FormWindow::staticMetaObject.className())) {
        const Qt::WindowType type = widget->windowType();
        return new QAccessibleWidget(widget, type == Qt::Dialog || type == Qt::Tool
                                                 ? QAccessible::Dialog
                                                 : QAccessible::Window);
    }
    if (className == QLatin1StringView(StatusBar::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (className == QLatin1StringView(Notice::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // Qt reads a bare QFrame as a window frame.
    if (className == QLatin1StringView(QFrame::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Client);
    return nullptr;
}

} // namespace

void installAccessibleKinds()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleKind);
        return true;
    }();
    Q_UNUSED(installed);
}
