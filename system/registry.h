// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace sysinfo
{

// Status codes as the Windows registry returns them; 0 is success.
using RegStatus = std::int32_t;
// An opened key. Root keys are 32-bit values such as HkeyLocalMachine.
using RegKey = std::uintptr_t;

inline constexpr std::uint32_t HkeyLocalMachine = 0x80000002u;
inline constexpr std::uint32_t KeyRead = 0x20019u;

inline constexpr std::uint32_t RegSz = 1;    // text
inline constexpr std::uint32_t RegDword = 4; // 32-bit number, little-endian

inline constexpr RegStatus StatusSuccess = 0;
inline constexpr RegStatus StatusFileNotFound = 2;
inline constexpr RegStatus StatusAccessDenied = 5;
inline constexpr RegStatus StatusInvalidHandle = 6;
inline constexpr RegStatus StatusMoreData = 234;

// Where Windows names its System Information tool: the value MsinfoValue of
// the key MsinfoKey under HKEY_LOCAL_MACHINE.
inline constexpr const char* MsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* MsinfoValue = "PATH";

// The three registry operations the System Info button needs.
class Registry
{
public:
    virtual ~Registry() = default;

    // Opens path under root with the given access mask; key receives the handle on success.
    virtual RegStatus openKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                              RegKey& key) = 0;

    // Reads value name of key into data. On entry size is the capacity of data; on return it is
    // the size of the value in bytes. A value larger than the capacity gives StatusMoreData.
    virtual RegStatus queryValue(RegKey key, const std::string& name, std::uint32_t& type,
                                 unsigned char* data, std::uint32_t& size) = 0;

    virtual RegStatus closeKey(RegKey key) = 0;
};

} // namespace sysinfo
