// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stacking.h"

#include "windowhints.h"

#include <QWidget>
#include <QWindow>

void keepOver(QWidget& window, const QWidget* owner)
{
    if (!owner || !owner->windowHandle() || !ownersKeepWindowsOver())
        return;
    window.winId(); // its window handle
    window.windowHandle()->setTransientParent(owner->windowHandle());
}

void bringForward(QWidget& window)
{
    window.raise();
    window.activateWindow();
}
