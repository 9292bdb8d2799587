// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tells assistive technology, such as a screen reader, what the program's own
// widgets are: a form's window is a window, or a dialog where it is one; the
// status bar is a status bar; a notice is a notification; a bare frame drawn
// round other controls is only a container, not a window. Safe to call more
// than once.
void installAccessibleKinds();
