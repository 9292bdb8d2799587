// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/inifile.h"

#include <QStringDecoder>

namespace
{

// Reads INI text into lines that keep their own bytes beside the section, key and value found in
// them, and changes the text by replacing a value's bytes or inserting lines. parse() carries the
// current section from line to line, and render() joins the kept bytes again. setValue() cuts at
// the offsets parseValue() found, then parses the changed line anew so that bytes, offsets and
// meaning agree. What iniEscapedName() and iniEscapedValue() write, unescapedName() and
// parseValue() must read back as the same text.
const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The number written in count hexadecimal digits at text[at], or -1.
int hexNumber(QByteArrayView text, qsizetype at, int count)
{
    if (at + count > text.size())
        return -1;
    int number = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = hexDigit(text[at + i]);
        if (digit < 0)
            return -1;
        number = number * 16 + digit;
    }
    return number;
}

// Goes from the highest digit down and keeps zeros: 0xE9 in 2 digits is shifted by 4, then by 0,
// which gives "E9".
void appendHex(QByteArray& out, unsigned number, int digits)
{
    static const char hex[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += hex[(number >> shift) & 0xF];
}

// A section name or key as written between [ ] or before "=", blanks trimmed.
QString unescapedName(QByteArrayView raw)
{
    QString name;
    QByteArray plain; // UTF-8 bytes not decoded yet
    // A UTF-8 character can take several bytes, so they are gathered and decoded together. An
    // escape is a character code, not a byte, and is added to name after what was gathered before
    // it.
    const auto flush = [&] {
        name += QString::fromUtf8(plain);
        plain.clear();
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '%' && i + 1 < raw.size() && raw[i + 1] == 'U') {
            const int code = hexNumber(raw, i + 2, 4);
            if (code >= 0) {
                flush();
                name += QChar(char16_t(code));
                i += 5;
                continue;
            }
        } else if (c == '%') {
            const int code = hexNumber(raw, i + 1, 2);
            if (code >= 0) {
                flush();
                name += QChar(char16_t(code));
                i += 2;
                continue;
            }
        } else if (c == '\\') {
            // A real backslash in a name therefore has to be written as an escape, such as %5C.
            plain += '/';
            continue;
        }
        // A "%" without the digits it needs ends up here too, so "50%" stays "50%".
        plain += c;
    }
    flush();
    return name;
}

bool isBlankLine(QByteArrayView text)
{
    for (const char c : text) {
        if (!isBlank(c) && c != '\r')
            return false;
    }
    return true;
}

// The result points into text, so it must not outlive those bytes.
QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The range takes in quotes and escapes, so that setValue() can replace the value whole: in
// k="a;b" it is 2 to 7, while value is a;b.
struct ParsedValue {
    QString value;
    qsizetype begin = 0; // where the value's text starts and ends in the line
    qsizetype end = 0;
};

// The value written in text[from, end): blanks around it and a comment after
// it do not count; quotes keep blanks and ";", backslashes escape.
ParsedValue parseValue(QByteArrayView text, qsizetype from, qsizetype end)
{
    ParsedValue parsed;
    qsizetype p = from;
    while (p < end && isBlank(text[p]))
        ++p;
    // An empty value keeps this empty range after the blanks, and setValue() inserts the new value
    // there.
    parsed.begin = p;
    parsed.end = p;
    QByteArray out;
    qsizetype kept = 0; // how much of out counts: blanks at the end do not
    bool quoted = false;
    while (p < end) {
        const char c = text[p];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && p + 1 < end) {
            const char escaped = text[p + 1];
            int code = -1;
            switch (escaped) {
            case 'n':
                code = '\n';
                break;
            case 'r':
                code = '\r';
                break;
            case 't':
                code = '\t';
                break;
            case '0':
                code = 0;
                break;
            case 'x':
                code = hexNumber(text, p + 2, 2);
                // Without two digits after it, "\x" is read as a plain "x".
                if (code >= 0)
                    p += 2;
                else
                    code = 'x';
                break;
            default:
                // For a character of several bytes this is the first one; the loop copies the
                // others as ordinary text.
                code = static_cast<unsigned char>(escaped);
                break;
            }
            // A code above 127 is a character, not a byte of UTF-8.
            if (code < 0x80)
                out += char(code);
            else if (escaped == 'x')
                out += QString(QChar(char16_t(code))).toUtf8();
            else
                out += escaped;
            ++p;
        } else if (c == ';' && !quoted) {
            break;
        } else {
            out += c;
            // A blank outside quotes goes into out but counts only once something after it does:
            // in "a b  ; note" the inner blank stays, and truncate() cuts the two before ";".
            if (quoted || !isBlank(c)) {
                kept = out.size();
                parsed.end = p + 1;
            }
            ++p;
            continue;
        }
        ++p;
        // Quotes and escapes count even when they give a blank, so an escaped tab at the end is
        // not trimmed.
        kept = out.size();
        parsed.end = p;
    }
    out.truncate(kept);
    parsed.value = QString::fromUtf8(out);
    return parsed;
}

} // namespace

IniDocument::Line IniDocument::parseLine(QByteArray text, const QString& section, bool first)
{
    if (!first || !text.startsWith(byteOrderMark))
        return parseLine(std::move(text), section);
    // The mark is kept, but is not part of what the line says.
    Line line = parseLine(text.sliced(byteOrderMark.size()), section);
    line.text = std::move(text);
    if (line.kind == Line::Kind::Entry) {
        // The offsets were found without the mark, but must fit the full text: with a mark before
        // "a=1", the range 2 to 3 becomes 5 to 6.
        line.valueBegin += byteOrderMark.size();
        line.valueEnd += byteOrderMark.size();
    }
    return line;
}

IniDocument::Line IniDocument::parseLine(QByteArray text, const QString& section)
{
    Line line;
    line.text = std::move(text);
    line.section = section;
    // Taken from line.text because text has been moved from, and the offsets refer to the bytes
    // kept.
    const QByteArrayView view(line.text);
    qsizetype end = view.size();
    // The carriage return stays in line.text for render(), but must not become part of a value.
    if (end > 0 && view[end - 1] == '\r')
        --end;
    qsizetype i = 0;
    while (i < end && isBlank(view[i]))
        ++i;
    if (i == end || view[i] == ';' || view[i] == '#')
        return line;
    if (view[i] == '[') {
        qsizetype close = view.indexOf(']', i + 1);
        if (close < 0 || close > end)
            close = end;
        line.kind = Line::Kind::Section;
        line.section = unescapedName(trimmed(view.sliced(i + 1, close - i - 1)));
        return line;
    }
    // The first "=" divides the line: "a=b=c" sets the key a to b=c. An "=" within a key has to be
    // written as %3D.
    const qsizetype equals = view.indexOf('=', i);
    if (equals < 0 || equals >= end)
        return line;
    line.kind = Line::Kind::Entry;
    line.key = unescapedName(trimmed(view.sliced(i, equals - i)));
    const ParsedValue parsed = parseValue(view, equals + 1, end);
    line.value = parsed.value;
    line.valueBegin = parsed.begin;
    line.valueEnd = parsed.end;
    return line;
}

IniDocument IniDocument::parse(QByteArrayView text)
{
    IniDocument document;
    QString section;
    qsizetype start = 0;
    // A line feed at the very end starts no further line: "a\n" and "a" both give one line, and
    // lastLineEnded_ tells them apart.
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        const bool ended = end >= 0;
        if (!ended)
            end = text.size();
        Line line = parseLine(text.sliced(start, end - start).toByteArray(), section, start == 0);
        if (line.kind == Line::Kind::Section)
            section = line.section;
        document.lines_.append(std::move(line));
        document.lastLineEnded_ = ended;
        start = end + 1;
    }
    return document;
}

QByteArray IniDocument::render() const
{
    QByteArray text;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines_[i].text;
    }
    if (lastLineEnded_)
        text += '\n';
    return text;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    // Searching from the end makes the last of several equal keys count, also across sections of
    // the same name. setValue() must search the same way, or it would change a line that is not
    // the one read here.
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        const Line& line = lines_[i];
        if (line.kind == Line::Kind::Entry && line.section == section && line.key == key)
            return line.value;
    }
    return std::nullopt;
}

// Repeated keys are all listed, including those value() passes over.
QList<IniDocument::Entry> IniDocument::entries() const
{
    QList<Entry> found;
    for (const Line& line : lines_) {
        if (line.kind == Line::Kind::Entry)
            found.append({line.section, line.key, line.value});
    }
    return found;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        Line& line = lines_[i];
        if (line.kind == Line::Kind::Entry && line.section == section && line.key == key) {
            // Replaces just the value's range: "k = old ; note" set to new becomes "k = new ;
            // note", and a carriage return at the end stays.
            QByteArray text = line.text.left(line.valueBegin) + iniEscapedValue(value) +
                              line.text.mid(line.valueEnd);
            // The first line's new text still begins with any byte order mark it had, so
            // parseLine() has to be told to look for one.
            line = parseLine(std::move(text), section, i == 0);
            return;
        }
    }

    const QByteArray entry = iniEscapedName(key) + '=' + iniEscapedValue(value);
    const qsizetype at = placeForNewKey(section);
    if (at >= 0) {
        insertLines(at, {entry}, section);
        return;
    }
    // A new section, set off from the text above it by a blank line.
    QList<QByteArray> texts;
    if (!lines_.isEmpty() && !isBlankLine(lines_.last().text))
        texts.append(QByteArray());
    texts.append('[' + iniEscapedName(section) + ']');
    texts.append(entry);
    insertLines(lines_.size(), texts, section);
}

// Gives the index to insert at, or -1 when no header has that name. With the lines "[A]", "x=1", a
// blank one and "[B]", a new key in A goes to index 2, above the blank line. In a section without
// keys it goes right below the header.
qsizetype IniDocument::placeForNewKey(const QString& section) const
{
    qsizetype header = -1;
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        if (lines_[i].kind == Line::Kind::Section && lines_[i].section == section) {
            header = i;
            break;
        }
    }
    if (header < 0)
        return -1;
    qsizetype at = header + 1;
    for (qsizetype i = header + 1; i < lines_.size(); ++i) {
        if (lines_[i].kind == Line::Kind::Section)
            break;
        if (lines_[i].kind == Line::Kind::Entry)
            at = i + 1;
    }
    return at;
}

void IniDocument::insertLines(qsizetype at, const QList<QByteArray>& texts, const QString& section)
{
    // An empty document has no custom to follow and gets plain line feeds.
    const bool crLf = !lines_.isEmpty() && lines_.first().text.endsWith('\r');
    QString current = section;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        Line line = parseLine(crLf ? texts[i] + '\r' : texts[i], current);
        if (line.kind == Line::Kind::Section)
            current = line.section;
        lines_.insert(at + i, std::move(line));
    }
    // Lines added at the end end with a line feed, and so does the line before them.
    if (at + texts.size() == lines_.size())
        lastLineEnded_ = true;
}

bool isIniText(QByteArrayView bytes)
{
    if (bytes.startsWith(byteOrderMark))
        bytes = bytes.sliced(byteOrderMark.size());
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if ((code < 0x20 && c != '\t' && c != '\r' && c != '\n') || code == 0x7F)
            return false;
    }
    // Stateless makes a character cut off at the end an error, rather than something a later call
    // might complete.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens as the result turns into a QString, so hasError() can be asked only
    // after this.
    [[maybe_unused]] const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

QByteArray iniEscapedName(const QString& name)
{
    QByteArray out;
    // This goes by UTF-16 units, so a character above U+FFFF becomes two escapes: U+1F600 gives
    // %UD83D%UDE00, which unescapedName() puts together again.
    for (const QChar ch : name) {
        const char16_t code = ch.unicode();
        if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
            (code >= '0' && code <= '9') || code == '_' || code == '-' || code == '.') {
            out += char(code);
        } else if (code == '/') {
            out += '\\';
        } else if (code <= 0xFF) {
            out += '%';
            appendHex(out, code, 2);
        } else {
            out += "%U";
            appendHex(out, code, 4);
        }
    }
    return out;
}

QByteArray iniEscapedValue(const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    QByteArray out;
    for (const char c : bytes) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\0':
            out += "\\0";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                // Exactly two digits, as parseValue() reads no more: a "1" that follows stays a
                // character of its own.
                out += "\\x";
                appendHex(out, static_cast<unsigned char>(c), 2);
            } else {
                out += c;
            }
        }
    }
    // Without quotes, parseValue() would trim spaces at the ends and take ";" for a comment. Tabs
    // need none, being written as \t by now. The comma is for QSettings, which splits an unquoted
    // value into a list there.
    const bool needsQuotes =
        bytes.startsWith(' ') || bytes.endsWith(' ') || bytes.contains(';') || bytes.contains(',');
    return needsQuotes ? '"' + out + '"' : out;
}
