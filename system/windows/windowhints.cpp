// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowhints.h"

// On Windows the window's flags say it all: Qt gives a frameless window no
// caption and no border, a tool or splash window no task-bar button, a
// window without minimize and maximize hints no such boxes, and a window with
// the fixed-size hint a border that cannot be dragged. What stays is the
// owner.

Qt::WindowFlags systemWindowFlags(Qt::WindowFlags design)
{
    if (design & Qt::FramelessWindowHint)
        return design;
    return design | Qt::MSWindowsFixedSizeDialogHint;
}

void askWindowManager(QWidget&, bool) {}

bool ownersKeepWindowsOver()
{
    return true;
}
