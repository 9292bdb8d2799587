// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/sysinfo.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace sysinfo
{
namespace
{

const char* const LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const char* const LocationValue = "MSINFO";
const char* const ToolFile = "\\MSINFO32.EXE";

// Closes the key on every way out of GetKeyValue, exceptions included, and only if it was opened.
class HeldKey
{
public:
    explicit HeldKey(Registry& registry) : registry_(registry) {}
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    ~HeldKey()
    {
        if (!open)
            return;
        try {
            registry_.closeKey(key);
        } catch (...) {
            // Nothing useful to do about a key that will not close.
        }
    }

    RegKey key = 0;
    bool open = false;

private:
    Registry& registry_;
};

std::string numberText(const std::string& bytes)
{
    std::uint32_t number = 0;
    const std::size_t count = std::min<std::size_t>(bytes.size(), 4);
    for (std::size_t i = 0; i < count; ++i)
        number |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return std::to_string(number);
}

} // namespace

bool GetKeyValue(Registry& registry, const std::uint32_t& keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal)
{
    HeldKey held(registry);

    // Read access is enough, so players without write rights on the key still get the tool.
    if (registry.openKey(keyRoot, keyName, KeyRead, held.key) != StatusSuccess) {
        keyVal.clear();
        return false;
    }
    held.open = true;

    std::array<unsigned char, ValueBufferSize> buffer{};
    std::uint32_t size = ValueBufferSize;
    std::uint32_t type = 0;

    if (registry.queryValue(held.key, subKeyRef, type, buffer.data(), size) != StatusSuccess) {
        keyVal.clear();
        return false;
    }

    // Whatever size the registry claims, only the buffer is ever read.
    size = std::min(size, ValueBufferSize);
    if (size == 0)
        throw std::runtime_error("registry value " + subKeyRef + " is empty");
    const std::size_t keep = buffer[size - 1] == 0 ? size - 1 : size;
    const std::string text(reinterpret_cast<const char*>(buffer.data()), keep);

    if (type == RegSz)
        keyVal = text;
    else if (type == RegDword)
        keyVal = numberText(text);
    return true;
}

void StartSysInfo(Registry& registry, Launcher& launcher, FileTest& files,
                  const MessageSink& showMessage)
{
    bool started = false;
    try {
        const std::uint32_t root = HkeyLocalMachine;
        std::string toolPath;
        if (GetKeyValue(registry, root, MsinfoKey, MsinfoValue, toolPath)) {
            started = launcher.startProgram(toolPath);
        } else if (GetKeyValue(registry, root, LocationKey, LocationValue, toolPath)) {
            if (files.normalFileExists(toolPath + ToolFile)) {
                toolPath += ToolFile;
                started = launcher.startProgram(toolPath);
            }
        }
    } catch (...) {
        started = false;
    }
    if (!started && showMessage)
        showMessage(UnavailableMessage);
}

} // namespace sysinfo
