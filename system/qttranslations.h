// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The folder with Qt's own translations (qtbase_<language>.qm): the system's
// on Linux, the ones built into the program on Windows, which has no Qt of
// its own.
QString qtTranslationsFolder();
