// SPDX-FileCopyrightText: 2027 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The shipped translation nearest to the languages the player reads, taken
// in the player's order (as QLocale::uiLanguages() gives them): for the
// first language that is English or has a translation, that translation's
// name ("pt_BR"), or an empty name for English, the program's own. A
// translation serves a language when it is the language's in the same
// script, for any country: Portugal's Portuguese reads Brazil's, Taiwan's
// Chinese (traditional characters) does not read China's (simplified).
// Names the program does not know are passed over; empty where none is
// served.
QString nearestShippedLanguage(const QStringList& uiLanguages, const QStringList& shipped);

// The languages the program is translated into: those of its built-in
// translations, by name ("de", "pt_BR").
QStringList shippedLanguages();
