// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <memory>

// A per-user store of text values addressed by application name, section and
// key. Reading an absent key gives the default.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString& application, const QString& section, const QString& key,
                         const QString& defaultValue) = 0;
    virtual void write(const QString& application, const QString& section, const QString& key,
                       const QString& value) = 0;
};

// The program's own store of the user's settings, where this system keeps
// them (linux/inisettingsstore.h, windows/registrysettingsstore.h).
std::unique_ptr<SettingsStore> makeUserSettings();
