// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services.h"

#include "platform/filetest.h"
#include "platform/messagebox.h"
#include "platform/randomsource.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "platform/sysinfoservices.h"

#ifdef _WIN32
#include "platform/launcher_windows.h"
#else
#include "platform/launcher_qt.h"
#endif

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
#ifdef _WIN32
    services.launcher = std::make_unique<sysinfo::WindowsLauncher>();
#else
    services.launcher = std::make_unique<sysinfo::QtLauncher>();
#endif
    services.fileTest = sysinfo::makeSystemFileTest();
    return services;
}
