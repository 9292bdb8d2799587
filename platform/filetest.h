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
