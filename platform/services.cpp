// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services.h"

#include "platform/filetest.h"
#include "platform/messagebox.h"
#include "platform/randomsource.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "platform/sysinfoservices.h"

// Defaulted after the includes, so that the types the pointers own are complete where their
// deletion code is generated.
Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

Services Services::system()
{
    // Returned by value, which hands ownership of all six objects to the caller; they live as long
    // as the Services that holds them.
    Services services;
    services.messageBox = std::make_unique<QtMessageBox>();
    services.random = std::make_unique<StdRandomSource>();
    services.settings = makeUserSettings();
    services.registry = sysinfo::makeSystemRegistry();
    services.launcher = sysinfo::makeSystemLauncher();
    services.fileTest = sysinfo::makeSystemFileTest();
    return services;
}
