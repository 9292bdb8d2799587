// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The registry values the About box reads to find the system-information
// tool, from a registry that may return any type, size and bytes, and may lie
// about the size.
//
// Input: byte 0 and 1 the types of the two values, byte 2 flags, bytes 3-6
// and 7-10 the sizes the registry reports for them when it lies, bytes 11-12
// the length of the first value's bytes, then its bytes, and the rest the
// second value's bytes. Properties:
// - GetKeyValue never reads or writes outside its buffer (the sanitizers
//   watch), and the text it gives is never longer than the buffer;
// - it gives what the buffer holds: text as stored, less one zero byte at
//   the end; numbers as the decimal of their first four bytes; other types
//   leave the text as it was; a failure empties it;
// - it throws only for a value of size 0, and closes every key it opens;
// - StartSysInfo never throws, and either starts the tool or shows the one
//   message, never both.

#include "about/sysinfo.h"
#include "check.h"
#include "sysinfo/fakes.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

using namespace sysinfo;
using namespace sysinfo::fakes;

namespace
{

const std::string toolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// GetKeyValue reads a value into a buffer of 1024 characters.
const std::uint32_t valueBuffer = 1024;

struct Input {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    std::uint32_t number(int bytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint32_t(byte()) << (8 * i);
        return value;
    }
    std::vector<unsigned char> bytes(std::size_t count)
    {
        count = std::min(count, size);
        std::vector<unsigned char> taken(data, data + count);
        data += count;
        size -= count;
        return taken;
    }
};

std::uint32_t typeFrom(std::uint8_t selector)
{
    // Mostly the types the program knows.
    switch (selector % 4) {
    case 0:
        return winapi::RegSz;
    case 1:
        return winapi::RegDword;
    default:
        return selector;
    }
}

// What GetKeyValue must give for a value, worked out from the registry's
// promise: it writes no more than the buffer holds and reports a size.
void checkValue(const FakeRegistry::Value& value, const std::string& before)
{
    FakeRegistry registry;
    registry.set(toolKey, "PATH", value);
    std::string text = before;
    bool found = false;
    bool threw = false;
    try {
        found = GetKeyValue(registry, winapi::HkeyLocalMachine, toolKey, "PATH", text);
    } catch (const std::runtime_error&) {
        threw = true;
    }
    FUZZ_CHECK(registry.openKeys.empty() && registry.badCloses == 0);
    FUZZ_CHECK(text.size() <= valueBuffer || text == before);

    const auto stored = static_cast<std::uint32_t>(value.bytes.size());
    if (!value.reportedSize && stored > valueBuffer) {
        FUZZ_CHECK(!threw && !found && text.empty());
        return;
    }
    const std::uint32_t size = std::min(value.reportedSize.value_or(stored), valueBuffer);
    FUZZ_CHECK(threw == (size == 0));
    if (threw)
        return;
    FUZZ_CHECK(found);
    std::string buffer(valueBuffer, '\0');
    std::copy_n(value.bytes.begin(), std::min(stored, valueBuffer), buffer.begin());
    const std::size_t keep = buffer[size - 1] == '\0' ? size - 1 : size;
    if (value.type == winapi::RegSz) {
        FUZZ_CHECK(text == buffer.substr(0, keep));
    } else if (value.type == winapi::RegDword) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < std::min<std::size_t>(keep, 4); ++i)
            number |= std::uint32_t(static_cast<unsigned char>(buffer[i])) << (8 * i);
        FUZZ_CHECK(text == std::to_string(number));
    } else {
        FUZZ_CHECK(text == before);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input{data, size};
    const std::uint32_t toolType = typeFrom(input.byte());
    const std::uint32_t folderType = typeFrom(input.byte());
    const std::uint8_t flags = input.byte();
    const std::uint32_t toolSize = input.number(4);
    const std::uint32_t folderSize = input.number(4);
    const FakeRegistry::Value tool{toolType, input.bytes(input.number(2)),
                                   (flags & 0x02) ? std::optional(toolSize) : std::nullopt};
    const FakeRegistry::Value folder{folderType, input.bytes(input.size),
                                     (flags & 0x08) ? std::optional(folderSize) : std::nullopt};

    checkValue(tool, "");
    checkValue(tool, "left as it was");
    checkValue(folder, "");

    FakeRegistry registry;
    if (flags & 0x01)
        registry.set(toolKey, "PATH", tool);
    if (flags & 0x04)
        registry.set(folderKey, "MSINFO", folder);
    if (flags & 0x40)
        registry.failOpen(toolKey);
    FakeLauncher launcher;
    launcher.fail = (flags & 0x10) != 0;
    FakeFileTest files;
    int messages = 0;
    const auto showMessage = [&messages](const std::string& message) {
        FUZZ_CHECK(message == UnavailableMessage);
        ++messages;
    };
    if (flags & 0x20) {
        // The tool is where the second value says, whatever that is.
        std::string folderText;
        try {
            if (GetKeyValue(registry, winapi::HkeyLocalMachine, folderKey, "MSINFO", folderText))
                files.files.insert(folderText + "\\MSINFO32.EXE");
        } catch (const std::runtime_error&) {
        }
    }
    StartSysInfo(registry, launcher, files, showMessage);
    const bool started =
        !launcher.attempts.empty() && !launcher.fail && !launcher.attempts.back().empty();
    FUZZ_CHECK(messages == (started ? 0 : 1));
    FUZZ_CHECK(launcher.attempts.size() <= 1);
    FUZZ_CHECK(registry.openKeys.empty() && registry.badCloses == 0);
    return 0;
}
