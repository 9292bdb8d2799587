// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "launcher.h"

namespace sysinfo
{

// Starts the program directly (no shell, no arguments) as a detached process,
// so it outlives the game and leaves no zombie behind.
class QtLauncher final : public Launcher
{
public:
    bool startProgram(const std::string& path) override;
};

} // namespace sysinfo
