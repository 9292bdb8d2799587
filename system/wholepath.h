// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace sysinfo
{

// Whether a path can be handed to the system whole: it is not empty, and it
// holds no zero byte, which would silently shorten it.
inline bool isWholePath(const std::string& path)
{
    return !path.empty() && path.find('\0') == std::string::npos;
}

} // namespace sysinfo
