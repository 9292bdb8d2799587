// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "launcher.h"

namespace sysinfo
{

// Starts programs with CreateProcessA: the path is the application name, never parsed from a
// command line, so blanks in it cannot select another program.
class WindowsLauncher : public Launcher
{
public:
    bool startProgram(const std::string& path) override;
};

} // namespace sysinfo
