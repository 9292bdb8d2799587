// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/registrysettingsstore.h"

#include <QScopeGuard>
#include <QStringView>
#include <optional>
#include <vector>
#include <windows.h>

namespace
{

const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// The value as whole text, or nothing.
std::optional<QString> wholeText(HKEY key, const QString& name)
{
    // Room for the longest text allowed, its terminating zero, and one
    // character more to tell a longer value by.
    std::vector<wchar_t> buffer(RegistrySettingsStore::MaxValueLength + 2);
    DWORD type = REG_NONE;
    auto size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    const LSTATUS status = RegQueryValueExW(key, wide(name), nullptr, &type,
                                            reinterpret_cast<BYTE*>(buffer.data()), &size);
    if (status != ERROR_SUCCESS || type != REG_SZ || size % sizeof(wchar_t) != 0)
        return std::nullopt;
    auto length = static_cast<qsizetype>(size / sizeof(wchar_t));
    // The terminating zero is not part of the text; a program may have
    // stored the text without it.
    if (length > 0 && buffer[static_cast<std::size_t>(length - 1)] == L'\0')
        --length;
    const QStringView text(buffer.data(), length);
    if (length > RegistrySettingsStore::MaxValueLength || text.contains(QChar(u'\0')) ||
        !text.isValidUtf16())
        return std::nullopt;
    return text.toString();
}

} // namespace

RegistrySettingsStore::RegistrySettingsStore(QString base) : base_(std::move(base)) {}

QString RegistrySettingsStore::keyPath(const QString& application, const QString& section) const
{
    const auto onePart = [](const QString& name) {
        return !name.isEmpty() && !name.contains(u'\\') && !name.contains(QChar(u'\0'));
    };
    if (!onePart(application) || !onePart(section))
        return {};
    return base_ + u'\\' + application + u'\\' + section;
}

QString RegistrySettingsStore::read(const QString& application, const QString& section,
                                    const QString& key, const QString& defaultValue)
{
    const QString path = keyPath(application, section);
    if (path.isEmpty() || key.contains(QChar(u'\0')))
        return defaultValue;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(path), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return defaultValue;
    const auto close = qScopeGuard([opened] { RegCloseKey(opened); });
    return wholeText(opened, key).value_or(defaultValue);
}

void RegistrySettingsStore::write(const QString& application, const QString& section,
                                  const QString& key, const QString& value)
{
    const QString path = keyPath(application, section);
    if (path.isEmpty() || key.contains(QChar(u'\0')) || value.contains(QChar(u'\0')))
        return;
    // Where the user may not set values, opening for it fails and the key
    // stays as it is.
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return;
    const auto close = qScopeGuard([opened] { RegCloseKey(opened); });
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    RegSetValueExW(opened, wide(key), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide(value)), bytes);
}

std::unique_ptr<SettingsStore> makeUserSettings()
{
    return std::make_unique<RegistrySettingsStore>();
}
