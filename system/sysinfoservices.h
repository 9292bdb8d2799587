// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filetest.h"
#include "launcher.h"
#include "registry.h"

#include <memory>

namespace sysinfo
{

// The real registry, file test and launcher of the running system, each made by the system's
// own folder. On Windows (system/windows): the system registry, GetFileAttributes and
// WindowsLauncher. On Linux (system/linux): PathRegistry over $PATH, std::filesystem and,
// in the Qt program, QtLauncher.
std::unique_ptr<Registry> makeSystemRegistry();
std::unique_ptr<FileTest> makeSystemFileTest();
std::unique_ptr<Launcher> makeSystemLauncher();

} // namespace sysinfo
