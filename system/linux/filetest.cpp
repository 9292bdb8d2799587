// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filetest.h"

#include "sysinfoservices.h"
#include "wholepath.h"

#include <filesystem>
#include <system_error>

namespace sysinfo
{
namespace
{

// Asks the file system whether a path names a regular file. A path that isWholePath() refuses gets
// false without asking it.
class SystemFileTest : public FileTest
{
public:
    bool normalFileExists(const std::string& path) override
    {
        if (!isWholePath(path))
            return false;
        // With an error code, a failure gives false instead of an exception.
        std::error_code error;
        return std::filesystem::is_regular_file(path, error);
    }
};

} // namespace

std::unique_ptr<FileTest> makeSystemFileTest()
{
    return std::make_unique<SystemFileTest>();
}

} // namespace sysinfo
