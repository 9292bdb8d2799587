// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qttranslations.h"

QString qtTranslationsFolder()
{
    // Built in by system/windows/CMakeLists.txt.
    return QStringLiteral(":/i18n/qt");
}
