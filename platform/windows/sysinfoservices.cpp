// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sysinfoservices.h"

#include "platform/windows/launcher_windows.h"
#include "platform/windows/registry_windows.h"

namespace sysinfo
{

// Binds the Registry and Launcher interfaces to their Windows classes: each call makes a new
// object, which the caller owns.
std::unique_ptr<Registry> makeSystemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}

std::unique_ptr<Launcher> makeSystemLauncher()
{
    return std::make_unique<WindowsLauncher>();
}

} // namespace sysinfo
