// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services.h"

#include "filetest.h"
#include "messagebox.h"
#include "randomsource.h"
#include "registry.h"
#include "settingsstore.h"
#include "sysinfoservices.h"

// These are defaulted here, not in the header, because unique_ptr must see a complete type to
// delete its object, and the header only forward-declares the interfaces.
Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

Services Services::system()
{
    // The members start out null, so an interface added to the struct needs its own line below.
    Services services;
    services.messageBox = std::make_unique<QtMessageBox>();
    services.random = std::make_unique<StdRandomSource>();
    services.settings = makeUserSettings();
    services.registry = sysinfo::makeSystemRegistry();
    services.launcher = sysinfo::makeSystemLauncher();
    services.fileTest = sysinfo::makeSystemFileTest();
    return services;
}
