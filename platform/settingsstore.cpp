/*
 * Keeps text values in one INI file per application, below a folder fixed at construction. Reading
 * and writing get the path from the same function and use the section as the settings group, so a
 * written value is found again under the same three names. No values are cached in the store
 * between calls.
 */
#include "platform/settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

IniSettingsStore::IniSettingsStore(QString folder) : folder_(std::move(folder))
{
    if (folder_.isEmpty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString IniSettingsStore::fileName(const QString& application) const
{
    return QDir(folder_).filePath(application + QLatin1Char('/') + application +
                                  QStringLiteral(".conf"));
}

// A fresh QSettings object each time: one keeps the first error it met and
// would report it for every later access.
QString IniSettingsStore::read(const QString& application, const QString& section,
                               const QString& key, const QString& defaultValue)
{
    QSettings settings(fileName(application), QSettings::IniFormat);
    settings.beginGroup(section);
    const QVariant value = settings.value(key);
    // A stored empty text is still valid and is returned as such, not replaced by the default.
    if (settings.status() != QSettings::NoError || !value.isValid())
        return defaultValue;
    return value.toString();
}

void IniSettingsStore::write(const QString& application, const QString& section, const QString& key,
                             const QString& value)
{
    QSettings settings(fileName(application), QSettings::IniFormat);
    // Makes the sync replace the file as a whole or fail, never write into it in place.
    settings.setAtomicSyncRequired(true);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}
