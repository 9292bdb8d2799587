// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Tells the window manager what Qt has no words for: that a window stays out
// of the task bar, and that a window without a border wants no title bar
// either. Call it while the window is hidden, before it is shown. Where the
// window system is not X11 it does nothing.
void askWindowManager(QWidget& window, bool inTaskBar);
