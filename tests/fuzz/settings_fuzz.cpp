// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored options: the settings file's text as the store parses and
// writes it, and the "List Guesses" text as a truth value.
//
// Input: a length byte and that many bytes of a Timer value, the same for a
// List Guesses value, then the file's text. Properties:
// - parsing any bytes never throws or crashes, and rendering gives the very
//   bytes back;
// - after the store's save of the two values, they read back as written,
//   every other key reads as before, and the text renders stably;
// - saving the same values again changes nothing, so the file never grows
//   with each save;
// - a save keeps a text file text;
// - the truth value does not depend on letter case.

#include "check.h"
#include "linux/inifile.h"
#include "linux/inisettingsstore.h"
#include "main/truthvalue.h"

#include <cstdint>

namespace
{

const QString settings = QStringLiteral("Settings");
const QString timerKey = QStringLiteral("Timer");
const QString listKey = QStringLiteral("List Guesses");

// Takes a length byte and that many bytes from the front of data.
QByteArray take(const std::uint8_t*& data, std::size_t& size)
{
    if (size == 0)
        return {};
    const std::size_t length = std::min<std::size_t>(data[0] % 33, size - 1);
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(length));
    data += length + 1;
    size -= length + 1;
    return bytes;
}

QList<IniDocument::Entry> othersThanOurs(QList<IniDocument::Entry> entries)
{
    entries.removeIf([](const IniDocument::Entry& entry) {
        return entry.section == settings && (entry.key == timerKey || entry.key == listKey);
    });
    return entries;
}

bool isAscii(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() > 0x7F)
            return false;
    }
    return true;
}

void checkTruthValue(const QString& text)
{
    const bool value = truthValue(text);
    if (isAscii(text)) {
        FUZZ_CHECK(truthValue(text.toUpper()) == value);
        FUZZ_CHECK(truthValue(text.toLower()) == value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString timer = QString::fromUtf8(take(data, size));
    const QString list = QString::fromUtf8(take(data, size));
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));

    const IniDocument read = IniDocument::parse(text);
    FUZZ_CHECK(read.render() == text);

    // What the program makes of the file at its start.
    const bool holdsSettings = text.size() <= IniSettingsStore::MaxFileSize && isIniText(text);
    const IniDocument stored = holdsSettings ? read : IniDocument();
    checkTruthValue(stored.value(settings, listKey).value_or(QStringLiteral("False")));
    checkTruthValue(QString::fromUtf8(text));
    checkTruthValue(list);

    // The save at its end.
    IniDocument saved = stored;
    saved.setValue(settings, timerKey, timer);
    saved.setValue(settings, listKey, list);
    const QByteArray savedText = saved.render();
    FUZZ_CHECK(!holdsSettings || isIniText(savedText));
    const IniDocument reread = IniDocument::parse(savedText);
    FUZZ_CHECK(reread.value(settings, timerKey) == timer);
    FUZZ_CHECK(reread.value(settings, listKey) == list);
    FUZZ_CHECK(othersThanOurs(reread.entries()) == othersThanOurs(stored.entries()));
    FUZZ_CHECK(reread.render() == savedText);

    IniDocument again = reread;
    again.setValue(settings, timerKey, timer);
    again.setValue(settings, listKey, list);
    FUZZ_CHECK(again.render() == savedText);
    return 0;
}
