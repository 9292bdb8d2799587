// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

// Shows what the player asked for on the command line, such as the version:
// on the standard output. A Windows program without a console shows it in a
// message box instead, as Qt shows its help there (system/windows).
void showCommandLineOutput(const QString& text);
