// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/filetest.h"
#include "platform/registry.h"

#include <memory>

namespace sysinfo
{

// The real registry and file test of the running system. On Windows: the system registry and
// GetFileAttributes. Elsewhere: PathRegistry over $PATH and std::filesystem. The launchers
// are WindowsLauncher (launcher_windows.h) and, in the Qt program, QtLauncher.
std::unique_ptr<Registry> makeSystemRegistry();
std::unique_ptr<FileTest> makeSystemFileTest();

} // namespace sysinfo
