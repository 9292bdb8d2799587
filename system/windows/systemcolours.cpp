// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemcolours.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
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
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // The platform's dark palette, but for its buttons: Qt 6.4 gives them a
    // middle grey, on which their white text stands out by less than 4.5:1.
    // Windows' own dark buttons are a dark grey.
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    QApplication::setPalette(palette);
}
