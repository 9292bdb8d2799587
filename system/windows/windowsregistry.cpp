// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/windowsregistry.h"

#include <windows.h>

namespace sysinfo
{
namespace
{

// Root keys are 32-bit values that Windows widens with their sign, as HKEY_LOCAL_MACHINE does.
HKEY rootHandle(std::uint32_t root)
{
    // The signed step is what widens the root with its sign. In a 64-bit build 0x80000002 becomes
    // 0xFFFFFFFF80000002; cast straight from the unsigned value it would be 0x0000000080000002,
    // which is not the predefined handle.
    return reinterpret_cast<HKEY>(
        static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

} // namespace

RegStatus WindowsRegistry::openKey(std::uint32_t root, const std::string& path,
                                   std::uint32_t access, RegKey& key)
{
    HKEY opened = nullptr;
    const LONG status = RegOpenKeyExA(rootHandle(root), path.c_str(), 0, access, &opened);
    // On failure the caller's key keeps the value it had, so the status has to be checked before
    // the key is used.
    if (status == ERROR_SUCCESS)
        key = reinterpret_cast<RegKey>(opened);
    return status;
}

RegStatus WindowsRegistry::queryValue(RegKey key, const std::string& name, std::uint32_t& type,
                                      unsigned char* data, std::uint32_t& size)
{
    DWORD valueType = 0;
    // Goes in as the room in data, in bytes, and comes back as the bytes stored.
    DWORD valueSize = size;
    const LONG status = RegQueryValueExA(reinterpret_cast<HKEY>(key), name.c_str(), nullptr,
                                         &valueType, data, &valueSize);
    // Copied back whatever the status, since with ERROR_MORE_DATA the size tells how much room the
    // value needs.
    type = valueType;
    size = valueSize;
    return status;
}

RegStatus WindowsRegistry::closeKey(RegKey key)
{
    return RegCloseKey(reinterpret_cast<HKEY>(key));
}

} // namespace sysinfo
