// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runningmark.h"

std::shared_ptr<void> holdRunningMark()
{
    return nullptr;
}
