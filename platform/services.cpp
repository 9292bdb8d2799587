// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services.h"

#include "platform/filetest.h"
#include "platform/launcher_qt.h"
#include "platform/messagebox.h"
#include "platform/randomsource.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "platform/sysinfoservices.h"

Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

Services Services::system()
{
    Services services;
    services.messageBox = std::make_unique<QtMessageBox>();
    services.random = std::make_unique<StdRandomSource>();
    services.settings = std::make_unique<IniSettingsStore>();
    services.registry = sysinfo::makeSystemRegistry();
    // A Windows port starts the tool with sysinfo::WindowsLauncher
    // (launcher_windows.h, built and run under wine by tests/wine) instead.
    services.launcher = std::make_unique<sysinfo::QtLauncher>();
    services.fileTest = sysinfo::makeSystemFileTest();
    return services;
}
