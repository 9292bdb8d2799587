// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The INI text of the settings file: what each line means, how a change is
// written, and that everything else in the file is kept byte for byte.

#include "linux/inifile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Stands for a key that is not there, which has to be told apart from a key with an empty value.
const QString absent = QStringLiteral("<absent>");

} // namespace

// Feeds IniDocument small texts as raw bytes and compares what it reads, what it writes and what
// it leaves alone. Most tests go through the same steps: parse gives a document, value or setValue
// works on it, and render turns it back into bytes. A second parse then shows whether the written
// text still means the same. QSettings serves as the outside measure of the format, and isIniText
// decides whether bytes are text at all.
class IniFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A row gives a text, the section and key to look up, and the value expected, or the marker
    // for none.
    void readsValues_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString settings = QStringLiteral("Settings");
        const QString timer = QStringLiteral("Timer");
        const QString list = QStringLiteral("List Guesses");
        // In a key name %20 stands for a blank. The next row writes the blank plainly, and both
        // forms must lead to the same key.
        QTest::newRow("as QSettings writes it")
            << QByteArray("[Settings]\nList%20Guesses=True\nTimer=off\n") << settings << list
            << QStringLiteral("True");
        QTest::newRow("a key with a plain blank") << QByteArray("[Settings]\nList Guesses=True\n")
                                                  << settings << list << QStringLiteral("True");
        QTest::newRow("# comment above") << QByteArray("[Settings]\n# my options\nTimer=off\n")
                                         << settings << timer << QStringLiteral("off");
        QTest::newRow("; comment above") << QByteArray("[Settings]\n; my options\nTimer=off\n")
                                         << settings << timer << QStringLiteral("off");
        // The missing bracket does not lose the section: the header counts up to the end of its
        // line.
        QTest::newRow("unterminated header")
            << QByteArray("[Settings\nTimer=off\nList Guesses=True\n") << settings << timer
            << QStringLiteral("off");
        // Blanks around the name are dropped, and whatever follows the closing bracket is ignored.
        QTest::newRow("blanks in the header, text after it")
            << QByteArray("  [ Settings ] for Numbrel\nTimer=off\n") << settings << timer
            << QStringLiteral("off");
        QTest::newRow("another section's key")
            << QByteArray("[Other]\nTimer=off\n") << settings << timer << absent;
        // Keys above the first header belong to the section with the empty name.
        QTest::newRow("a key above every section")
            << QByteArray("Timer=off\n[Settings]\n") << QString() << timer << QStringLiteral("off");
        QTest::newRow("the last of two counts") << QByteArray("[Settings]\nTimer=on\nTimer=off\n")
                                                << settings << timer << QStringLiteral("off");
        // Both parts with the same name form one section, so a key in the first part is still
        // found after the second has begun.
        QTest::newRow("a section met twice")
            << QByteArray("[Settings]\nTimer=off\n[Other]\nTimer=on\n[Settings]\na=b\n") << settings
            << timer << QStringLiteral("off");
        QTest::newRow("blanks around key and value")
            << QByteArray("[Settings]\n \tTimer \t= \toff \t\n") << settings << timer
            << QStringLiteral("off");
        // A semicolon ends an unquoted value and the blanks before it go too. The next row shows
        // that # does not: it marks a comment only at the start of a line.
        QTest::newRow("a comment after the value") << QByteArray("[Settings]\nTimer=off ; pinned\n")
                                                   << settings << timer << QStringLiteral("off");
        QTest::newRow("# is no comment after a value")
            << QByteArray("[Settings]\nTimer=off # pinned\n") << settings << timer
            << QStringLiteral("off # pinned");
        // Between quotes the blanks and the semicolon are part of the value; the semicolon after
        // the closing quote begins the comment.
        QTest::newRow("quotes keep blanks and ;")
            << QByteArray("[Settings]\nTimer=\" off; on \" ; note\n") << settings << timer
            << QStringLiteral(" off; on ");
        // The value in the file reads a\\b\"c\nd\x41\x7e\0\; and gives a backslash, a quote, a
        // line feed, A for 41, ~ for 7e, a zero character and a semicolon that starts no comment.
        QTest::newRow("escapes") << QByteArray("[S]\nk=a\\\\b\\\"c\\nd\\x41\\x7e\\0\\;\n")
                                 << QStringLiteral("S") << QStringLiteral("k")
                                 << QStringLiteral("a\\b\"c\ndA~") + QChar(0) + u';';
        // A single backslash before the line feed has nothing to escape. It stays as a character
        // and does not join the next line to this one.
        QTest::newRow("a backslash at the end") << QByteArray("[S]\nk=a\\\n") << QStringLiteral("S")
                                                << QStringLiteral("k") << QStringLiteral("a\\");
        QTest::newRow("carriage returns") << QByteArray("[Settings]\r\nTimer=off\r\n") << settings
                                          << timer << QStringLiteral("off");
        // The mark must not become part of the first header, or the section would not be found;
        // render still has to give it back.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[Settings]\nTimer=off\n")
                                         << settings << timer << QStringLiteral("off");
        QTest::newRow("no line feed at the end")
            << QByteArray("[Settings]\nTimer=off") << settings << timer << QStringLiteral("off");
        // The key is there, so the result is an empty string and not the marker. The row after it
        // has no equals sign and therefore no key.
        QTest::newRow("empty value")
            << QByteArray("[Settings]\nTimer=\n") << settings << timer << QString();
        QTest::newRow("a line without =")
            << QByteArray("[Settings]\nTimer\n") << settings << timer << absent;
        QTest::newRow("letter case counts")
            << QByteArray("[settings]\nTimer=off\n[Settings]\ntimer=off\n") << settings << timer
            << absent;
        QTest::newRow("escaped section name")
            << QByteArray("[My%20Part]\nk=v\n") << QStringLiteral("My Part") << QStringLiteral("k")
            << QStringLiteral("v");
        // Names have their own escapes: %U with four digits gives one character, here é, and a
        // backslash stands for the slash.
        QTest::newRow("escaped key") << QByteArray("[S]\nk%U00E9y\\x=v\n") << QStringLiteral("S")
                                     << QStringLiteral("k\u00e9y/x") << QStringLiteral("v");
        QTest::newRow("UTF-8 key and value")
            << QByteArray("[S]\nk\xC3\xA9y=h\xC3\xA9llo\n") << QStringLiteral("S")
            << QStringLiteral("k\u00e9y") << QStringLiteral("h\u00e9llo");
        QTest::newRow("empty text") << QByteArray() << settings << timer << absent;
    }
    // Looks up one value and then renders the untouched document.
    void readsValues()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const IniDocument document = IniDocument::parse(text);
        QCOMPARE(document.value(section, key).value_or(absent), value);
        // Parsing alone must lose nothing, so each odd line, line end and byte order mark above
        // has to come back unchanged.
        QCOMPARE(document.render(), text);
    }

    // A row gives the text before, the one value to set and the exact bytes expected afterwards.
    void writesValues_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        const QString settings = QStringLiteral("Settings");
        const QString timer = QStringLiteral("Timer");
        const QString list = QStringLiteral("List Guesses");
        const QString off = QStringLiteral("off");
        // Only the value is replaced. The key keeps its plain blank, although a new key would be
        // written with %20, and the blanks and the comment stay.
        QTest::newRow("in place, the key as written, the comment kept")
            << QByteArray("[Settings]\nList Guesses = False ; shown\nTimer=on\n") << settings
            << list << QStringLiteral("True")
            << QByteArray("[Settings]\nList Guesses = True ; shown\nTimer=on\n");
        // The new line goes straight after the last key, so the closing comment and the blank line
        // still stand between it and the next section.
        QTest::newRow("a new key after the section's last key")
            << QByteArray("[Settings]\nTimer=on\n; end\n\n[Other]\na=b\n") << settings << list
            << QStringLiteral("True")
            << QByteArray("[Settings]\nTimer=on\nList%20Guesses=True\n; end\n\n[Other]\na=b\n");
        // The header has no line feed, so one is added before the new key.
        QTest::newRow("a new key in a section of its own")
            << QByteArray("[Settings]") << settings << timer << off
            << QByteArray("[Settings]\nTimer=off\n");
        // A new key goes into the last part of a section that appears twice.
        QTest::newRow("the last of two sections")
            << QByteArray("[Settings]\na=b\n[Settings]\nc=d\n") << settings << timer << off
            << QByteArray("[Settings]\na=b\n[Settings]\nc=d\nTimer=off\n");
        // A new section is set off by one blank line. The next two rows show that an existing
        // blank line is not doubled and that an unfinished last line is ended first.
        QTest::newRow("a new section at the end")
            << QByteArray("[Other]\na=b\n") << settings << timer << off
            << QByteArray("[Other]\na=b\n\n[Settings]\nTimer=off\n");
        QTest::newRow("after a blank line no other")
            << QByteArray("[Other]\na=b\n\n") << settings << timer << off
            << QByteArray("[Other]\na=b\n\n[Settings]\nTimer=off\n");
        QTest::newRow("no line feed at the end")
            << QByteArray("[Other]\na=b") << settings << timer << off
            << QByteArray("[Other]\na=b\n\n[Settings]\nTimer=off\n");
        QTest::newRow("empty text")
            << QByteArray() << settings << timer << off << QByteArray("[Settings]\nTimer=off\n");
        // New lines take over the line ends of the text, here carriage return and line feed.
        QTest::newRow("carriage returns kept")
            << QByteArray("[Settings]\r\nTimer=on\r\n") << settings << list
            << QStringLiteral("True")
            << QByteArray("[Settings]\r\nTimer=on\r\nList%20Guesses=True\r\n");
        // Reading takes the last of two equal keys, so writing must change that one; changing the
        // first would have no effect.
        QTest::newRow("the one that counts of two")
            << QByteArray("[Settings]\nTimer=on\nTimer=on\n") << settings << timer << off
            << QByteArray("[Settings]\nTimer=on\nTimer=off\n");
        // Without the quotes the outer blanks would be dropped and the semicolon would start a
        // comment.
        QTest::newRow("a value that needs quotes")
            << QByteArray("[Settings]\nTimer=on\n") << settings << timer << QStringLiteral(" a;b ")
            << QByteArray("[Settings]\nTimer=\" a;b \"\n");
        // The quotes belong to the old value and go with it, but the two blanks before the comment
        // stay.
        QTest::newRow("a quoted value replaced")
            << QByteArray("[Settings]\nTimer=\"o n\"  ;c\n") << settings << timer << off
            << QByteArray("[Settings]\nTimer=off  ;c\n");
        // The key is changed in place, so no line feed is added at the end, and the mark stays in
        // front.
        QTest::newRow("after the byte order mark")
            << QByteArray("\xEF\xBB\xBFTimer=on") << QString() << timer << off
            << QByteArray("\xEF\xBB\xBFTimer=off");
        // Even a line that is no key and a value escaped as %41 are left as they are, not
        // rewritten in another form.
        QTest::newRow("other programs' lines kept")
            << QByteArray("; made by hand\n[Other]\nkey = value ; theirs\nnot a key\n"
                          "[Settings]\nColour=\"blue\"\nTimer=on\n[Zzz]\nz=%41\n")
            << settings << timer << off
            << QByteArray("; made by hand\n[Other]\nkey = value ; theirs\nnot a key\n"
                          "[Settings]\nColour=\"blue\"\nTimer=off\n[Zzz]\nz=%41\n");
    }
    // Checks the change three ways: in the document itself, in the rendered bytes, and in a new
    // document parsed from those bytes.
    void writesValues()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        IniDocument document = IniDocument::parse(before);
        // Taken before setValue, as the document is changed in place.
        const QList<IniDocument::Entry> othersBefore = document.entries();
        document.setValue(section, key, value);
        // This fails for a missing key too, since an optional without a value equals no string.
        QCOMPARE(document.value(section, key), value);
        QCOMPARE(document.render(), after);
        const IniDocument again = IniDocument::parse(after);
        QCOMPARE(again.value(section, key), value);
        // The change is all that changed.
        QList<IniDocument::Entry> othersAfter = again.entries();
        // The written key is removed from both lists and the rest must be equal, in the same
        // order. With two Timer lines both are removed on each side, so the duplicates do not
        // disturb the comparison.
        othersAfter.removeIf([&](const IniDocument::Entry& entry) {
            return entry.section == section && entry.key == key;
        });
        QList<IniDocument::Entry> expected = othersBefore;
        expected.removeIf([&](const IniDocument::Entry& entry) {
            return entry.section == section && entry.key == key;
        });
        QCOMPARE(othersAfter, expected);
    }

    // Any text at all is read back as it was written, in a key of its own
    // or in place of a value that had a comment after it.
    void valuesReadBackAsWritten_data()
    {
        // These values hold characters that mean something to the format itself, so each would be
        // damaged if it were written as it is.
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral(" ");
        QTest::newRow("blanks and tabs around") << QStringLiteral("\t a b \t");
        QTest::newRow("comment and list marks") << QStringLiteral("a;b,c#d");
        QTest::newRow("quotes") << QStringLiteral("\"quoted\" \"");
        // The characters are a backslash and n, a backslash and x41, and a backslash at the end.
        // They must not come back as a line feed and an A.
        QTest::newRow("backslashes") << QStringLiteral("\\n\\x41\\");
        // The digit 1 right after the zero character shows whether the escape for zero ends where
        // it should and does not take in the digit.
        QTest::newRow("control characters")
            << QStringLiteral("line\nfeed\r\x01\x1f\x7f") + QChar(0) + QStringLiteral("1");
        // Written plainly, this value would break off its line and add a header and a key to the
        // file.
        QTest::newRow("a line of its own") << QStringLiteral("\n[Settings]\nTimer=off");
        QTest::newRow("beyond ASCII") << QStringLiteral("\u00e9\u20ac\U0001F600");
        // Percent escapes apply to names only; in a value these characters stand for themselves.
        QTest::newRow("escapes of names") << QStringLiteral("%20%U0041");
    }
    // Writes each value and parses the result again.
    void valuesReadBackAsWritten()
    {
        QFETCH(QString, value);
        const QString section = QStringLiteral("Settings");
        const QString key = QStringLiteral("List Guesses");
        // The first start is an empty text, where the section is created too. The second replaces
        // a value with a comment behind it and mixes both kinds of line end.
        for (const QByteArray& before :
             {QByteArray(), QByteArray("[Settings]\nList Guesses = old ; a comment\r\nz=1\n")}) {
            IniDocument document = IniDocument::parse(before);
            document.setValue(section, key, value);
            const QByteArray text = document.render();
            // Control characters have to be escaped on writing, otherwise the output would itself
            // be refused as text.
            QVERIFY2(isIniText(text), text.constData());
            QCOMPARE(IniDocument::parse(text).value(section, key), value);
            // The written form must be stable, so parsing and rendering it once more changes
            // nothing.
            QCOMPARE(IniDocument::parse(text).render(), text);
        }
    }

    // Files written by QSettings, as every earlier version of the program
    // wrote them, read the same; QSettings reads what the store writes.
    void sameMeaningAsQSettings_data()
    {
        // The keys need escapes as well as the values: a;b=c holds both the mark of a comment and
        // the sign that ends a key.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("Timer on") << QStringLiteral("Timer") << QStringLiteral("on");
        QTest::newRow("Timer off") << QStringLiteral("Timer") << QStringLiteral("off");
        QTest::newRow("List Guesses True")
            << QStringLiteral("List Guesses") << QStringLiteral("True");
        QTest::newRow("List Guesses False")
            << QStringLiteral("List Guesses") << QStringLiteral("False");
        QTest::newRow("blanks around")
            << QStringLiteral("key with blanks") << QStringLiteral("  padded  ");
        // QSettings takes an unquoted comma as the separator of a string list, so the value has to
        // be quoted to come back as one string.
        QTest::newRow("comment and list marks")
            << QStringLiteral("a;b=c") << QStringLiteral("x;y,z");
        QTest::newRow("quotes and backslashes")
            << QStringLiteral("q\"k") << QStringLiteral("say \"\\hi\\\"");
        QTest::newRow("line feed and tab") << QStringLiteral("k") << QStringLiteral("a\nb\tc");
        QTest::newRow("beyond ASCII")
            << QStringLiteral("cl\u00e9 \u20ac") << QStringLiteral("val\u00e9ur \u20ac");
    }
    // Goes both ways with the same key and value: QSettings writes and IniDocument reads, then
    // IniDocument writes and QSettings reads.
    void sameMeaningAsQSettings()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The folder and both files in it are removed when this object goes out of scope, also
        // after a failed comparison.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString section = QStringLiteral("Settings");

        const QString theirs = folder.filePath(QStringLiteral("theirs.conf"));
        {
            // The format is named because the default one depends on the platform. The block ends
            // the life of this object before its file is read.
            QSettings settings(theirs, QSettings::IniFormat);
            settings.beginGroup(section);
            settings.setValue(key, value);
            settings.endGroup();
            // QSettings holds changes back, so the sync is what puts them into the file and makes
            // the status below meaningful.
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
        }
        QFile file(theirs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is opened without the text flag, so these are the exact bytes that QSettings
        // wrote.
        const QByteArray written = file.readAll();
        QVERIFY2(isIniText(written), written.constData());
        QCOMPARE(IniDocument::parse(written).value(section, key), value);

        // Starts from an empty document, so section and key are both written by setValue.
        IniDocument document;
        document.setValue(section, key, value);
        const QString ours = folder.filePath(QStringLiteral("ours.conf"));
        QFile out(ours);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(document.render()) > 0);
        // Closing flushes the buffered bytes; without it QSettings might find a file that is still
        // empty.
        out.close();
        QSettings settings(ours, QSettings::IniFormat);
        // QSettings addresses a key in a section as section/key, here without opening a group.
        QCOMPARE(settings.value(section + u'/' + key).toString(), value);
    }

    // Rows marked true hold text that may be parsed; the others hold bytes from some other kind of
    // file or encoding.
    void tellsTextFromOtherBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::newRow("empty") << QByteArray() << true;
        // Carriage return, line feed and tab are the control characters that text may contain.
        QTest::newRow("a section") << QByteArray("[Settings]\r\nTimer=off\n\tx=y") << true;
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFk=v") << true;
        // Characters of two, three and four bytes: é, € and an emoji.
        QTest::newRow("UTF-8") << QByteArray("k=\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80") << true;
        // The length 5 is given because the string would otherwise end at the zero byte and the
        // row would test only k=v.
        QTest::newRow("zero byte") << QByteArray("k=v\0w", 5) << false;
        QTest::newRow("escape character") << QByteArray("k=\x1B[0m") << false;
        QTest::newRow("delete character") << QByteArray("k=\x7F") << false;
        // E9 announces a character of three bytes, but a plain t follows, so this is no UTF-8.
        QTest::newRow("Latin-1") << QByteArray("k=\xE9t\xE9") << false;
        QTest::newRow("cut UTF-8") << QByteArray("k=\xC3") << false;
        // C0 AF is a slash spread over two bytes. UTF-8 allows only the shortest form.
        QTest::newRow("overlong UTF-8") << QByteArray("k=\xC0\xAF") << false;
        // ED A0 80 would be U+D800, half of a UTF-16 pair, which has no place in UTF-8.
        QTest::newRow("UTF-8 surrogate") << QByteArray("k=\xED\xA0\x80") << false;
    }
    void tellsTextFromOtherBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QCOMPARE(isIniText(bytes), text);
    }
};

// These tests need no windows, so this main creates only a QCoreApplication and runs without a
// display.
QTEST_GUILESS_MAIN(IniFileTest)
#include "inifile_test.moc"
