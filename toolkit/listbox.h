// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

// A list box that tells assistive technology what a player with a screen
// reader must hear: its current item has the focus only while the list has
// it. Qt's list view tells of every new current item as focused, even while
// the list is hidden, and a screen reader then speaks an item the player can
// neither see nor reach.
class ListBox final : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    // Tells assistive technology again, where the list has the focus, that
    // its current item has it. When the list takes the focus, Qt tells of the
    // list after its item, and a screen reader then names the list and not
    // the item; and an item's spoken text set after it became current is
    // heard only when it is told of again.
    void presentCurrentItem();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
};
