// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "registry.h"

namespace sysinfo
{

// The Windows registry through RegOpenKeyExA, RegQueryValueExA and RegCloseKey.
class WindowsRegistry : public Registry
{
public:
    RegStatus openKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                      RegKey& key) override;
    RegStatus queryValue(RegKey key, const std::string& name, std::uint32_t& type,
                         unsigned char* data, std::uint32_t& size) override;
    RegStatus closeKey(RegKey key) override;
};

} // namespace sysinfo
