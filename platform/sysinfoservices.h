#pragma once

#include "platform/filetest.h"
#include "platform/launcher.h"
#include "platform/registry.h"

#include <memory>

namespace sysinfo
{

// The real services of the running system. On Windows: the system registry, CreateProcess and
// GetFileAttributes. Elsewhere: PathRegistry over $PATH, QProcess and std::filesystem.
// makeSystemLauncher lives with its launcher (launcher_windows.cpp or launcher_qt.cpp).
std::unique_ptr<Registry> makeSystemRegistry();
std::unique_ptr<Launcher> makeSystemLauncher();
std::unique_ptr<FileTest> makeSystemFileTest();

} // namespace sysinfo
