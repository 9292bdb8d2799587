#pragma once

#include <QString>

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

// Keeps each application's values in "<folder>/<application>/<application>.conf",
// an INI file; the folder defaults to the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config). A file that cannot be read counts as
// empty; a write that fails leaves the old file as it was.
class IniSettingsStore final : public SettingsStore
{
public:
    explicit IniSettingsStore(QString folder = {});
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) override;
    void write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

    QString fileName(const QString& application) const;

private:
    QString folder_;
};
