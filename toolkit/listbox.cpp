// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listbox.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QTimer>

void ListBox::presentCurrentItem()
{
    if (!hasFocus() || currentRow() < 0)
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(currentRow());
    QAccessible::updateAccessibility(&event);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The list view's own step does nothing but tell assistive technology of
    // the focus; the item view's does the rest.
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // A player who moves into the list with Tab or Shift+Tab hears where in
    // it they are. Qt tells of the list itself after this, so the item is
    // told of once that is done. A guess that gives the list the focus tells
    // of its new item itself.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        QTimer::singleShot(0, this, &ListBox::presentCurrentItem);
}
