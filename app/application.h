// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;
class QLocale;

// Sets the application up as the program runs it: its name and version, the
// desktop entry it is known by, the windows' font, who decides when it ends,
// and the translations for the given locale, the program's own and Qt's.
// May be called again, for instance with another locale: the translations of
// the earlier call are dropped.
void setUpApplication(QApplication& app, const QLocale& locale);

// Reads the command line. --help and --version are answered and end the
// program; an unknown option ends it with a message. Qt's own options (such
// as -platform or -style) have been taken by QApplication before.
void readCommandLine(const QApplication& app);
