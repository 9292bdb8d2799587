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

// Where the compositor places the windows and no program may (Wayland),
// makes a window a dialog of its owner, which the compositor then shows it
// over; on Windows, an owned window, which has no task-bar button of its own.
// Call it while the window is hidden. On X11 it does nothing: the window
// manager places the program's other windows by their own hints, with no
// owner named.
void keepOver(QWidget& window, const QWidget* owner);

// Brings a shown window to the front and gives it the keyboard, where a
// program may ask for that; on Wayland only the compositor decides it.
void bringForward(QWidget& window);
