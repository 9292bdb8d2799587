// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

// A mark that the game holds for as long as it runs, so that other programs
// can tell it is running. On Windows it is a named mutex, which the setup
// program and the uninstaller look for before they replace or remove the
// game's files (cmake/nsis/NSIS.template.in). On Linux the package manager
// replaces a running program's files safely, and nothing is marked.
[[nodiscard]] std::shared_ptr<void> holdRunningMark();
