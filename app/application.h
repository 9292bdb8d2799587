// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <memory>
#include <optional>

class QApplication;
class QLocale;
class QString;

// Makes the application and opens its display. When no display can be
// opened, says so in one line (displayFailure) and ends the program with
// status 1. Qt's own options (such as -platform or -style) are taken here.
// The help and the version need no display: a command line that asks for one
// of them is answered on Qt's offscreen platform.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);

// Whether the command line asks for the help or the version (before a "--").
bool asksOnlyForInformation(int argc, const char* const argv[]);

// The line that tells why the display could not be opened, from the displays
// the environment names (empty where it names none).
QString displayFailure(const QString& display, const QString& waylandDisplay);

// Whether the font the platform names is one the desktop chose (qt6ct, the
// GTK theme, KDE's settings) rather than Qt's stand-in for none.
bool isChosenFont(const QFont& platformFont);

// The player's font, as the desktop tells it through Qt's platform theme;
// none where it tells none.
std::optional<QFont> playersFont();

// Makes the font the windows' font and lays the windows out for it: at the
// design font as designed, at another larger by as much as its text is (see
// twips::scaleFor). Open windows are laid out again at once, windows loaded
// later take it up.
void useWindowFont(const QFont& font);

// Sets the application up as the program runs it: its name and version, the
// desktop entry it is known by, the windows' font (the player's where the
// desktop names one, else the design font), who decides when it ends,
// and the translations for the given locale, the program's own and Qt's.
// May be called again, for instance with another locale: the translations of
// the earlier call are dropped.
void setUpApplication(QApplication& app, const QLocale& locale);

// Reads the command line. --help and --version are answered, each with the
// licence, and end the program; an unknown option ends it with a message.
// Qt's own options have been taken by openDisplay before.
void readCommandLine(const QApplication& app);
