// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sysinfoservices.h"

#ifdef _WIN32
#include "platform/registry_windows.h"
#else
#include "platform/registry_path.h"

#include <cstdlib>
#endif

namespace sysinfo
{

// The platform is chosen at compile time, by the same test that selects the includes above.
std::unique_ptr<Registry> makeSystemRegistry()
{
#ifdef _WIN32
    return std::make_unique<WindowsRegistry>();
#else
    // The result is null when PATH is unset; an empty search path then takes its place.
    const char* searchPath = std::getenv("PATH");
    return std::make_unique<PathRegistry>(searchPath != nullptr ? searchPath : "",
                                          PathRegistry::defaultPrograms());
#endif
}

} // namespace sysinfo
