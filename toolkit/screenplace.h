// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

// Where a window's frame goes so that it is on the screen's free area (the
// screen without its task bars): where it is, if it is all there; else moved
// in by no more than it takes. A frame wider or taller than the area starts
// at the area's left or top edge, so that its title bar and its left corner
// stay within reach.
QPoint onScreen(const QRect& frame, const QRect& available);
