// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settingsstore.h"

// Keeps each application's values where Windows programs keep a user's
// settings: value <key> of the registry key
// HKEY_CURRENT_USER\<base>\<application>\<section>, as text (REG_SZ). The
// base is "Software", which makes the game's two options
// HKEY_CURRENT_USER\Software\Numbrel\Settings, values "Timer" and
// "List Guesses".
//
// A value that is not text, is longer than MaxValueLength characters, or is
// not whole text (an odd number of bytes, a zero character inside it, half of
// a surrogate pair) holds nothing: reading gives the default, and a save
// replaces it with the text saved. A key the user may not write (its
// permissions deny setting values) is left as it is, and a save does nothing.
// A save sets the one value and touches nothing else. An application or
// section name with a backslash would name another key: it holds nothing and
// is never written.
class RegistrySettingsStore final : public SettingsStore
{
public:
    static constexpr int MaxValueLength = 1024;

    explicit RegistrySettingsStore(QString base = QStringLiteral("Software"));
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) override;
    void write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

    // The key's path under HKEY_CURRENT_USER; empty where the names would
    // name another key.
    QString keyPath(const QString& application, const QString& section) const;

private:
    QString base_;
};
