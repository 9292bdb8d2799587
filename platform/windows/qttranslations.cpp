// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qttranslations.h"

QString qtTranslationsFolder()
{
    // Built in by platform/windows/platform.cmake.
    return QStringLiteral(":/i18n/qt");
}
