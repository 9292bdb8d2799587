// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settingsstore.h"

// Keeps each application's values in "<folder>/<application>/<application>.conf",
// an INI file (see IniDocument) whose other sections, keys and comments a
// save keeps as they are. The folder defaults to the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config).
//
// The application's folder and the file may be symbolic links, as tools that
// keep a user's settings elsewhere make them (GNU Stow, chezmoi,
// home-manager): the store follows them, relative or whole, one link after
// another, and works on the name the last one points to, the target. A
// dangling link's target is created by the first save where the folder it
// names exists, as a shell's ">" would; the link stays as it is.
//
// The store reads and replaces only a regular file. Anything else in the
// target's place (a folder, a FIFO, a device) is left as it is, and so is a
// loop of links and a file that grants no one write access: reading gives
// the defaults, or the file's values where it can be read, and a save does
// nothing. A file larger than MaxFileSize or that is not text holds no
// values: reading gives the defaults, and a save replaces it with a file that
// holds just the values saved.
//
// A save writes the whole new text to a temporary file in the target's
// folder, flushes it to the disk and renames it over the target, with the
// old file's permission bits and, where the user may give them, its owner
// and group. When any step fails the old file stays as it was, byte for byte.
class IniSettingsStore final : public SettingsStore
{
public:
    static constexpr qint64 MaxFileSize = 64 * 1024;

    explicit IniSettingsStore(QString folder = {});
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) override;
    void write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

    // The steps of a save that change something on the disk, in order.
    enum class SaveStep { CreateTemporary, Write, Flush, Replace };
    // Called before each step; a non-zero error number makes the step fail as
    // if the system had answered it. For tests of failures that the system
    // will not produce on demand, such as a full disk.
    using SaveFault = std::function<int(SaveStep)>;
    void setSaveFault(SaveFault fault) { saveFault_ = std::move(fault); }

private:
    QString folder_;
    SaveFault saveFault_;
};
