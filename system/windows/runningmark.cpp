// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runningmark.h"

#include <windows.h>

std::shared_ptr<void> holdRunningMark()
{
    // In the session's own namespace: the setup and the uninstaller run in
    // the player's session, elevated or not. Another instance of the game
    // opens the same mutex, which is fine: the mark lasts while any runs.
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, NUMBREL_RUNNING_MARK);
    if (mutex == nullptr)
        return nullptr;
    return std::shared_ptr<void>(mutex, CloseHandle);
}
