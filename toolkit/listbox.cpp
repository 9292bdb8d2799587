// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listbox.h"

#include <QAccessible>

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
