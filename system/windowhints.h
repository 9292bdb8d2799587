// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QWidget;

// The window hints each system has its own way to give, in its own folder
// (system/linux, system/windows).

// The flags a window of the given design is made with: on Windows, a framed
// window of one size (all of the program's are) gets the thin border that
// cannot be dragged, as Windows draws for dialogs. Elsewhere, the design's.
Qt::WindowFlags systemWindowFlags(Qt::WindowFlags design);

// Tells the window manager what Qt has no words for. On X11: that a window
// stays out of the task bar, and that a window without a border wants no
// title bar either; elsewhere, nothing. Call it while the window is hidden,
// before it is shown.
void askWindowManager(QWidget& window, bool inTaskBar);

// Whether a window is kept over another by naming that one its owner: where
// the compositor places the windows and no program may (Wayland), which then
// shows a dialog over its owner, and on Windows, where an owned window also
// has no task-bar button of its own. Not on X11: the window manager places
// the program's other windows by their own hints, with no owner named.
bool ownersKeepWindowsOver();
