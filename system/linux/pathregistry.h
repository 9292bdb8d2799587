// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "registry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sysinfo
{

// Registry for systems without one. It knows a single value, PATH of
// HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO: the full path of the first of the given
// system-information programs found in the folders of searchPath (a $PATH-style list). When
// none is installed, every key fails to open. Only read access is granted.
class PathRegistry : public Registry
{
public:
    PathRegistry(std::string searchPath, std::vector<std::string> programs);

    // Graphical system-information tools, most preferred first.
    static std::vector<std::string> defaultPrograms();

    // The program the MSINFO key would name now, if any.
    std::optional<std::string> findTool() const;

    RegStatus openKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                      RegKey& key) override;
    RegStatus queryValue(RegKey key, const std::string& name, std::uint32_t& type,
                         unsigned char* data, std::uint32_t& size) override;
    RegStatus closeKey(RegKey key) override;

private:
    std::string searchPath_;
    std::vector<std::string> programs_;
    std::map<RegKey, std::string> openKeys_; // handle -> tool path found when it was opened
    RegKey nextKey_ = 1;
};

} // namespace sysinfo
