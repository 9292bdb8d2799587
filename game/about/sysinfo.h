// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filetest.h"
#include "launcher.h"
#include "registry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace sysinfo
{

inline constexpr const char* UnavailableMessage = "System Information Is Unavailable At This Time";

// Size of the buffer a registry value is read into; larger values are not read.
inline constexpr std::uint32_t ValueBufferSize = 1024;

using MessageSink = std::function<void(const std::string&)>;

// Reads value subKeyRef of key keyName under keyRoot into keyVal as text. Text values (type 1)
// are given as stored, without a terminating zero byte; 32-bit numbers (type 4) as unsigned
// decimal; other types leave keyVal as it was and still count as found. On failure keyVal is
// emptied and the result is false. A value of size 0 throws std::runtime_error.
bool GetKeyValue(Registry& registry, const std::uint32_t& keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal);

// Starts the system-information tool that the registry names; when that is not possible,
// shows UnavailableMessage once through showMessage.
void StartSysInfo(Registry& registry, Launcher& launcher, FileTest& files,
                  const MessageSink& showMessage);

} // namespace sysinfo
