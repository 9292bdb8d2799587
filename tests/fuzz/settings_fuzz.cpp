// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored options: the settings file's text as the store parses and
// writes it, and the "List Guesses" text as a truth value.
//
// Input: a length byte and that many bytes of a Timer value, the same for a
// List Guesses value, then the file's text. Properties:
// - parsing any bytes never throws or crashes, and rendering gives the very
//   bytes back;
// - the store takes a file for text exactly when this target's own rule
//   (isText below) does;
// - after the store's save of the two values, they read back as written,
//   every other key reads as before, and the text renders stably;
// - saving the same values again changes nothing, so the file never grows
//   with each save;
// - a save keeps a text file text;
// - the truth value does not depend on letter case.

#include "check.h"
#include "linux/inifile.h"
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

// Whether bytes are text a settings file may hold, by this target's own rule:
// UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF, no sequence
// cut short), after an optional byte order mark, without ASCII's control
// characters other than tab, carriage return and line feed, and without DEL.
bool isText(const QByteArray& bytes)
{
    qsizetype at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\t' && lead != '\r' && lead != '\n') || lead == 0x7F)
                return false;
            ++at;
            continue;
        }
        // The sequence's length, the code bits of its first byte, and the
        // least code that needs that many bytes.
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead >= 0xC0 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF7) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        } else {
            return false; // a continuation byte first, or a lead byte of no sequence
        }
        if (at + length > bytes.size())
            return false;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

// Whether the program takes the values of a settings file with these bytes,
// by this target's own rule: text (isText) of at most 64 KiB. Any other file
// holds no settings: the program starts from its defaults, and its save
// replaces the file.
bool holdsSettings(const QByteArray& file)
{
    return file.size() <= 65536 && isText(file);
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
    FUZZ_CHECK(isIniText(text) == isText(text));
    const bool takesValues = holdsSettings(text);
    const IniDocument stored = takesValues ? read : IniDocument();
    checkTruthValue(stored.value(settings, listKey).value_or(QStringLiteral("False")));
    checkTruthValue(QString::fromUtf8(text));
    checkTruthValue(list);

    // The save at its end.
    IniDocument saved = stored;
    saved.setValue(settings, timerKey, timer);
    saved.setValue(settings, listKey, list);
    const QByteArray savedText = saved.render();
    FUZZ_CHECK(!takesValues || isText(savedText));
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
