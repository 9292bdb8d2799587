// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class MessageBox;
class RandomSource;
class SettingsStore;
namespace sysinfo
{
class Registry;
class Launcher;
class FileTest;
} // namespace sysinfo

// What the program needs from the system, each behind a small interface.
struct Services {
    std::unique_ptr<MessageBox> messageBox;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<sysinfo::Registry> registry;
    std::unique_ptr<sysinfo::Launcher> launcher;
    std::unique_ptr<sysinfo::FileTest> fileTest;

    // The real ones: Qt's message box, a seeded generator, the user's
    // settings file, and the system's registry, launcher and files.
    static Services system();

    Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;
    ~Services();
};
