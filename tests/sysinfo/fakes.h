// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Stand-ins for the registry, the launcher and the file test, for tests of anything that starts
// the system-information tool.

#include "filetest.h"
#include "launcher.h"
#include "registry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sysinfo::fakes
{

// The registry's values as Windows defines them (winreg.h, winnt.h,
// winerror.h): what a real registry takes and answers, whatever the program
// calls them.
namespace winapi
{
inline constexpr std::uint32_t HkeyCurrentUser = 0x80000001u;
inline constexpr std::uint32_t HkeyLocalMachine = 0x80000002u;
inline constexpr std::uint32_t KeyRead = 0x20019u; // KEY_READ: query, enumerate, notify
inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegExpandSz = 2;
inline constexpr std::uint32_t RegBinary = 3;
inline constexpr std::uint32_t RegDword = 4;
inline constexpr RegStatus ErrorSuccess = 0;
inline constexpr RegStatus ErrorFileNotFound = 2;
inline constexpr RegStatus ErrorAccessDenied = 5;
inline constexpr RegStatus ErrorInvalidHandle = 6;
inline constexpr RegStatus ErrorMoreData = 234;
} // namespace winapi

// A registry made of a table: (key, value name) -> (type, bytes), all under HKEY_LOCAL_MACHINE.
// Queries behave as Windows does: a value larger than the caller's buffer gives ERROR_MORE_DATA.
class FakeRegistry : public Registry
{
public:
    struct Value {
        std::uint32_t type = winapi::RegSz;
        std::vector<unsigned char> bytes;
        // When set, reported as the size with success even if it disagrees with the bytes, as a
        // misbehaving registry might; only as many bytes as fit the buffer are written.
        std::optional<std::uint32_t> reportedSize;
    };

    struct OpenCall {
        std::uint32_t root;
        std::string path;
        std::uint32_t access;
    };

    FakeRegistry& set(const std::string& key, const std::string& name, Value value)
    {
        keys_.insert(key);
        values_[{key, name}] = std::move(value);
        return *this;
    }

    // Text stored with its terminating zero byte, or without it.
    FakeRegistry& setText(const std::string& key, const std::string& name, const std::string& text,
                          bool terminated = true)
    {
        std::vector<unsigned char> bytes(text.begin(), text.end());
        if (terminated)
            bytes.push_back(0);
        return set(key, name, {winapi::RegSz, std::move(bytes), std::nullopt});
    }

    // A key that exists without the value asked for.
    FakeRegistry& addKey(const std::string& key)
    {
        keys_.insert(key);
        return *this;
    }

    // Opening key fails with status, whatever it holds.
    FakeRegistry& failOpen(const std::string& key, RegStatus status = winapi::ErrorAccessDenied)
    {
        openFailures_[key] = status;
        return *this;
    }

    RegStatus openKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                      RegKey& key) override
    {
        opens.push_back({root, path, access});
        if (const auto failure = openFailures_.find(path); failure != openFailures_.end())
            return failure->second;
        if (root != winapi::HkeyLocalMachine || keys_.count(path) == 0)
            return winapi::ErrorFileNotFound;
        key = nextKey_++;
        openKeys[key] = path;
        return winapi::ErrorSuccess;
    }

    RegStatus queryValue(RegKey key, const std::string& name, std::uint32_t& type,
                         unsigned char* data, std::uint32_t& size) override
    {
        const auto open = openKeys.find(key);
        if (open == openKeys.end())
            return winapi::ErrorInvalidHandle;
        const auto found = values_.find({open->second, name});
        if (found == values_.end())
            return winapi::ErrorFileNotFound;
        const Value& value = found->second;
        const auto stored = static_cast<std::uint32_t>(value.bytes.size());
        type = value.type;
        if (!value.reportedSize && stored > size) {
            size = stored;
            return winapi::ErrorMoreData;
        }
        // An empty vector may have no storage at all, which memcpy must not be given.
        if (data != nullptr && stored > 0)
            std::memcpy(data, value.bytes.data(), std::min(stored, size));
        size = value.reportedSize.value_or(stored);
        return winapi::ErrorSuccess;
    }

    RegStatus closeKey(RegKey key) override
    {
        if (openKeys.erase(key) == 0) {
            ++badCloses;
            return winapi::ErrorInvalidHandle;
        }
        ++closes;
        return winapi::ErrorSuccess;
    }

    std::vector<OpenCall> opens;
    std::map<RegKey, std::string> openKeys; // keys opened and not closed yet
    int closes = 0;
    int badCloses = 0; // closes of handles that were never opened or already closed

private:
    std::set<std::string> keys_;
    std::map<std::pair<std::string, std::string>, Value> values_;
    std::map<std::string, RegStatus> openFailures_;
    RegKey nextKey_ = 0x100;
};

// Passes every call on to another registry, such as a real one, and records how it was used: the
// keys opened, and whether each was closed exactly once.
class RecordingRegistry : public Registry
{
public:
    explicit RecordingRegistry(Registry& inner) : inner_(inner) {}

    RegStatus openKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                      RegKey& key) override
    {
        opens.push_back({root, path, access});
        const RegStatus status = inner_.openKey(root, path, access, key);
        if (status == winapi::ErrorSuccess) {
            ++openedKeys;
            held.insert(key);
        }
        return status;
    }

    RegStatus queryValue(RegKey key, const std::string& name, std::uint32_t& type,
                         unsigned char* data, std::uint32_t& size) override
    {
        if (held.count(key) == 0)
            ++badQueries;
        return inner_.queryValue(key, name, type, data, size);
    }

    RegStatus closeKey(RegKey key) override
    {
        const RegStatus status = inner_.closeKey(key);
        if (held.erase(key) == 0 || status != winapi::ErrorSuccess)
            ++badCloses;
        else
            ++closes;
        return status;
    }

    std::vector<FakeRegistry::OpenCall> opens; // every open asked for, successful or not
    std::set<RegKey> held;                     // keys opened and not closed yet
    int openedKeys = 0;
    int closes = 0;
    int badCloses = 0;  // closes of keys not held, or that the registry refused
    int badQueries = 0; // queries of keys not held

private:
    Registry& inner_;
};

// Records every program it is asked to start. Like the real launchers it cannot start an empty
// path; it can also be told to fail every start.
class FakeLauncher : public Launcher
{
public:
    bool startProgram(const std::string& path) override
    {
        attempts.push_back(path);
        return !fail && !path.empty();
    }

    bool fail = false;
    std::vector<std::string> attempts;
};

// Knows a fixed set of normal files and records what it was asked.
class FakeFileTest : public FileTest
{
public:
    FakeFileTest() = default;
    explicit FakeFileTest(std::set<std::string> existing) : files(std::move(existing)) {}

    bool normalFileExists(const std::string& path) override
    {
        asked.push_back(path);
        return files.count(path) != 0;
    }

    std::set<std::string> files;
    std::vector<std::string> asked;
};

} // namespace sysinfo::fakes
