// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menuitem.h"

MenuItem::MenuItem(const QString& caption, const QKeySequence& shortcut, QObject* parent,
                   std::optional<bool> checked)
    : QAction(caption, parent)
{
    setShortcut(shortcut);
    setShortcutContext(Qt::WindowShortcut);
    if (checked) {
        setCheckable(true);
        setChecked(*checked);
        // First connection, so it runs before any procedure: undo the toggle
        // QAction made on its own.
        connect(this, &QAction::triggered, this, &MenuItem::keepMark);
    }
}

void MenuItem::keepMark(bool toggledTo)
{
    setChecked(!toggledTo);
}
