// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/pathregistry.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace sysinfo
{
namespace
{

// Registry names compare without regard to case.
bool sameName(const std::string& a, const std::string& b)
{
    // The four-iterator form also compares lengths, so "PAT" does not match "PATH". The casts are
    // needed because std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool isExecutableFile(const std::filesystem::path& candidate)
{
    std::error_code error;
    // A folder can pass the X_OK test too, so the file type is checked first. With the error code
    // a failed lookup gives false instead of throwing.
    return std::filesystem::is_regular_file(candidate, error) &&
           ::access(candidate.c_str(), X_OK) == 0;
}

} // namespace

PathRegistry::PathRegistry(std::string searchPath, std::vector<std::string> programs)
    : searchPath_(std::move(searchPath)), programs_(std::move(programs))
{
}

std::vector<std::string> PathRegistry::defaultPrograms()
{
    return {"hardinfo2", "hardinfo", "kinfocenter", "cpu-x"};
}

std::optional<std::string> PathRegistry::findTool() const
{
    std::vector<std::filesystem::path> folders;
    std::size_t start = 0;
    // The <= lets a final empty entry be seen and still ends: for "/usr/bin:/bin" (size 13) start
    // goes 0, 9, 14.
    while (start <= searchPath_.size()) {
        const std::size_t end = std::min(searchPath_.find(':', start), searchPath_.size());
        const std::filesystem::path folder = searchPath_.substr(start, end - start);
        // Empty and relative entries would depend on the current folder: skip them.
        if (folder.is_absolute())
            folders.push_back(folder);
        start = end + 1;
    }
    for (const std::string& program : programs_) {
        // A name with a slash could lead out of the folder it is joined to.
        if (program.empty() || program.find('/') != std::string::npos)
            continue;
        // Programs are the outer loop, so a preferred program in the last folder wins over a
        // lesser one in the first.
        for (const std::filesystem::path& folder : folders) {
            const std::filesystem::path candidate = folder / program;
            if (isExecutableFile(candidate))
                return candidate.string();
        }
    }
    return std::nullopt;
}

RegStatus PathRegistry::openKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                                RegKey& key)
{
    // Any bit outside KeyRead is refused before the path is looked at: 0x2001F leaves 0x6.
    if ((access & ~KeyRead) != 0)
        return StatusAccessDenied;
    if (root != HkeyLocalMachine || !sameName(path, MsinfoKey))
        return StatusFileNotFound;
    std::optional<std::string> tool = findTool();
    if (!tool)
        return StatusFileNotFound;
    // Handles count up from 1 and are not reused after closing; key is left untouched on failure.
    key = nextKey_++;
    openKeys_.emplace(key, std::move(*tool));
    return StatusSuccess;
}

RegStatus PathRegistry::queryValue(RegKey key, const std::string& name, std::uint32_t& type,
                                   unsigned char* data, std::uint32_t& size)
{
    const auto found = openKeys_.find(key);
    if (found == openKeys_.end())
        return StatusInvalidHandle;
    if (!sameName(name, MsinfoValue))
        return StatusFileNotFound;

    const std::string& tool = found->second;
    // The size includes the terminating zero: "/usr/bin/cpu-x" needs 15 bytes.
    const auto needed = static_cast<std::uint32_t>(tool.size() + 1);
    type = RegSz;
    // Returns before data is touched, so a caller may pass size 0 to learn the size.
    if (size < needed) {
        size = needed;
        return StatusMoreData;
    }
    std::memcpy(data, tool.c_str(), needed);
    size = needed;
    return StatusSuccess;
}

RegStatus PathRegistry::closeKey(RegKey key)
{
    return openKeys_.erase(key) == 1 ? StatusSuccess : StatusInvalidHandle;
}

} // namespace sysinfo
