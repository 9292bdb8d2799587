// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Keeps a window over its owner where the system does that by the owner's
// name (see ownersKeepWindowsOver); elsewhere it does nothing. Call it while
// the window is hidden.
void keepOver(QWidget& window, const QWidget* owner);

// Brings a shown window to the front and gives it the keyboard, where a
// program may ask for that; on Wayland only the compositor decides it.
void bringForward(QWidget& window);
