// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filetest.h"

#include "sysinfoservices.h"
#include "wholepath.h"

#include <windows.h>

namespace sysinfo
{
namespace
{

// Answers whether a path names an existing file that is not a folder, with one attribute query
// that does not open the file.
class SystemFileTest : public FileTest
{
public:
    bool normalFileExists(const std::string& path) override
    {
        if (!isWholePath(path))
            return false;
        // A failed query gives INVALID_FILE_ATTRIBUTES, which has all bits set, so it is compared
        // explicitly.
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }
};

} // namespace

std::unique_ptr<FileTest> makeSystemFileTest()
{
    return std::make_unique<SystemFileTest>();
}

} // namespace sysinfo
