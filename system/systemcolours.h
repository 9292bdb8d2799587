// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// The windows take the system's colours, light or dark, wherever the game
// leaves colours to the system. On Linux the desktop's platform theme gives
// Qt its palette, and nothing more is needed. On Windows, Qt 6.4 follows the
// apps' dark mode only when asked, and its Windows style draws parts of its
// controls light whatever the palette.

// Before the application is made: asks the platform for the system's
// colours. On Windows, unless a platform was chosen (QT_QPA_PLATFORM or
// -platform), Qt's windows platform with its dark palette and dark title bars
// where Windows' apps are set to dark ("windows:darkmode=2").
void askForSystemColours();

// Once it is made: on Windows in dark mode, the Fusion style, which draws
// every control in the palette's colours. Light mode keeps Windows' style.
void useStyleForSystemColours(QApplication& app);
