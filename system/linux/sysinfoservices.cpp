// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sysinfoservices.h"

#include "linux/pathregistry.h"

#include <cstdlib>

namespace sysinfo
{

// Builds the registry from the value of $PATH at the time of the call; an unset variable counts as
// empty, so no tool is found.
std::unique_ptr<Registry> makeSystemRegistry()
{
    const char* searchPath = std::getenv("PATH");
    return std::make_unique<PathRegistry>(searchPath != nullptr ? searchPath : "",
                                          PathRegistry::defaultPrograms());
}

} // namespace sysinfo
