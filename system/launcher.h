// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace sysinfo
{

class Launcher
{
public:
    virtual ~Launcher() = default;

    // Starts the program at path, without arguments and without a shell, in a normal focused
    // window. Returns false when it could not be started.
    virtual bool startProgram(const std::string& path) = 0;
};

} // namespace sysinfo
