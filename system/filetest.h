// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace sysinfo
{

class FileTest
{
public:
    virtual ~FileTest() = default;

    // True when path names an existing normal file (not a folder).
    virtual bool normalFileExists(const std::string& path) = 0;
};

} // namespace sysinfo
