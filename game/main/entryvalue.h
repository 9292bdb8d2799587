// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

// The value of the entry: its leading decimal digits, 0 when there are none,
// kept within the 16-bit range.
std::int16_t entryValue(const QString& entry);
