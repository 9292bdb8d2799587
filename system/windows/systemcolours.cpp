// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemcolours.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleFactory>
#include <windows.h>

namespace
{

// Where Windows keeps the apps' mode: AppsUseLightTheme, 0 for dark.
bool appsAreDark()
{
    DWORD light = 1;
    DWORD size = sizeof light;
    const LSTATUS status = RegGetValueW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
    return status == ERROR_SUCCESS && light == 0;
}

} // namespace

void askForSystemColours()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:darkmode=2");
}

void useStyleForSystemColours(QApplication&)
{
    if (QGuiApplication::platformName() != QLatin1String("windows") || !appsAreDark())
        return;
    // The application's palette stays the platform's, dark.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}
