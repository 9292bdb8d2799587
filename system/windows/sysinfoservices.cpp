// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sysinfoservices.h"

#include "windows/windowslauncher.h"
#include "windows/windowsregistry.h"

namespace sysinfo
{

// Chooses the Windows classes behind the Registry and Launcher interfaces; each call makes a new
// object that the caller owns.
std::unique_ptr<Registry> makeSystemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}

std::unique_ptr<Launcher> makeSystemLauncher()
{
    return std::make_unique<WindowsLauncher>();
}

} // namespace sysinfo
