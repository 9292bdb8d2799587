// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Tells the window manager what Qt has no words for: that a window stays out
// of the task bar, and that a window without a border wants no title bar
// either. Call it while the window is hidden, before it is shown. Where the
// window system is not X11 it does nothing.
void askWindowManager(QWidget& window, bool inTaskBar);

// Where the compositor places the windows and no program may (Wayland),
// makes a window a dialog of its owner, which the compositor then shows it
// over. Call it while the window is hidden. Elsewhere it does nothing: the
// window manager places the program's other windows by their own hints, with
// no owner named.
void keepOver(QWidget& window, const QWidget* owner);

// Brings a shown window to the front and gives it the keyboard, where a
// program may ask for that; on Wayland only the compositor decides it.
void bringForward(QWidget& window);
