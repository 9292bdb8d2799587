// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// The text of an INI file, kept line by line so that a program can change its
// own values and write the text back with every other line exactly as it was:
// other programs' sections and keys, comments, blank lines and lines that mean
// nothing are kept byte for byte.
//
// What the lines mean:
// - "[name]" starts a section; a missing "]" is forgiven ("[Settings" is
//   the section "Settings"); text after the "]" is ignored.
// - "key=value" sets a key in the section above it (keys above every section
//   belong to the section ""). When a key appears more than once in a
//   section, the last one counts.
// - A line whose first character other than blanks is ";" or "#" is a
//   comment; so is the rest of a value from a ";" outside quotes.
// - Section names and keys may use the escapes %XX and %UXXXX (a character
//   code in hexadecimal) and "\" for "/", as Qt's QSettings writes them:
//   "List%20Guesses" and "List Guesses" are the same key.
// - Blanks around keys and values do not count. A value may be quoted, in
//   whole or in part, to keep blanks and ";"; in a value \\ \" \n \r \t \0
//   and \xHH stand for a backslash, a quote, a line feed, a carriage return,
//   a tab, a zero character and the character with the code HH.
// - Lines end with a line feed; a carriage return before it is allowed and
//   kept, and new lines follow the first line's custom.
class IniDocument
{
public:
    struct Entry {
        QString section;
        QString key;
        QString value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Any bytes make a document; bytes that are not UTF-8 are read as U+FFFD.
    static IniDocument parse(QByteArrayView text);
    // The text: what parse() was given, with the changes setValue() made.
    QByteArray render() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    // Changes the line value() reads in place, keeping the key as written and
    // any comment after the value. A key that is not there yet is added after
    // the last key of the last section of that name, or in a new section at
    // the end of the text.
    void setValue(const QString& section, const QString& key, const QString& value);

    // Every key line, in the order of the text.
    QList<Entry> entries() const;

private:
    struct Line {
        enum class Kind { Other, Section, Entry };
        QByteArray text; // as in the file, without the line feed
        Kind kind = Kind::Other;
        QString section; // the section's name, or the section an entry is in
        QString key;
        QString value;
        qsizetype valueBegin = 0; // where the value is written in text
        qsizetype valueEnd = 0;
    };

    static Line parseLine(QByteArray text, const QString& section);
    // The same for a line that may be a file's first, where a byte order mark
    // may stand before what the line says.
    static Line parseLine(QByteArray text, const QString& section, bool first);
    qsizetype placeForNewKey(const QString& section) const;
    void insertLines(qsizetype at, const QList<QByteArray>& texts, const QString& section);

    QList<Line> lines_;
    bool lastLineEnded_ = false; // whether the last line has its line feed
};

// Whether bytes can be an INI file: UTF-8 text without ASCII control characters
// other than tab, carriage return and line feed. A leading byte order mark
// is allowed.
bool isIniText(QByteArrayView bytes);

// How a key or section name is written: as QSettings writes them, letters,
// digits, "_", "-" and "." as they are, anything else as %XX or %UXXXX.
QByteArray iniEscapedName(const QString& name);
// How a value is written: in quotes when it has blanks at either end or a
// ";" or ",", with the escapes above for backslashes, quotes and control
// characters.
QByteArray iniEscapedValue(const QString& value);
