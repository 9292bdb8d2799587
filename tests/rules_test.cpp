// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules that need no window: hints, the entry's value, the countdown's
// number text, the difficulty levels and the twips conversion.

#include "platform/twips.h"
#include "support.h"
#include "windows/main/countdown.h"
#include "windows/main/hints.h"
#include "windows/newnumber/levels.h"

#include <QTest>
#include <cmath>
#include <limits>

class RulesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hint_data()
    {
        QTest::addColumn<int>("secret");
        QTest::addColumn<int>("guess");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("picture");
        QTest::newRow("9 above") << 50 << 59 << u"Lower, but very close!"_s << int(SecretIsLower);
        QTest::newRow("10 above") << 50 << 60 << u"Lower!"_s << int(SecretIsLower);
        QTest::newRow("1 above") << 50 << 51 << u"Lower, but very close!"_s << int(SecretIsLower);
        QTest::newRow("9 below") << 50 << 41 << u"Higher, but very close!"_s << int(SecretIsHigher);
        QTest::newRow("10 below") << 50 << 40 << u"Higher!"_s << int(SecretIsHigher);
        QTest::newRow("far below") << 999 << 1 << u"Higher!"_s << int(SecretIsHigher);
        QTest::newRow("empty entry, small secret")
            << 9 << 0 << u"Higher, but very close!"_s << int(SecretIsHigher);
        QTest::newRow("empty entry, secret 10") << 10 << 0 << u"Higher!"_s << int(SecretIsHigher);
    }
    void hint()
    {
        QFETCH(int, secret);
        QFETCH(int, guess);
        QFETCH(QString, text);
        QFETCH(int, picture);
        const Hint hint =
            hintFor(static_cast<std::int16_t>(secret), static_cast<std::int16_t>(guess));
        QCOMPARE(hint.text, text);
        QCOMPARE(hint.picture, picture);
    }

    void entryValue_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << u""_s << 0;
        QTest::newRow("one digit") << u"7"_s << 7;
        QTest::newRow("leading zero") << u"07"_s << 7;
        QTest::newRow("three digits") << u"999"_s << 999;
        QTest::newRow("digits then letters") << u"12ab"_s << 12;
        QTest::newRow("letters first") << u"x12"_s << 0;
        QTest::newRow("beyond 16 bits") << u"99999"_s << 32767;
    }
    void entryValue()
    {
        QFETCH(QString, entry);
        QFETCH(int, value);
        QCOMPARE(int(::entryValue(entry)), value);
    }

    void countdownValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << u"10"_s << true << 10.0;
        QTest::newRow("fraction") << u"8.3"_s << true << 8.3;
        QTest::newRow("negative") << u"-1"_s << true << -1.0;
        QTest::newRow("exponent") << u"1e3"_s << true << 1000.0;
        QTest::newRow("infinity") << u"inf"_s << true << std::numeric_limits<double>::infinity();
        QTest::newRow("blanks around") << u" 5 "_s << true << 5.0;
        QTest::newRow("comma is not a decimal point") << u"8,5"_s << false << 0.0;
        QTest::newRow("empty") << u""_s << false << 0.0;
        QTest::newRow("letters") << u"abc"_s << false << 0.0;
        QTest::newRow("not a number") << u"nan"_s << false << 0.0;
        QTest::newRow("number then letters") << u"5s"_s << false << 0.0;
    }
    void countdownValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const std::optional<double> read = ::countdownValue(text);
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*read, value);
    }

    void countdownText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 9.0 << u"9"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("below zero") << -1.0 << u"-1"_s;
        QTest::newRow("fraction") << 1.5 << u"1.5"_s;
        QTest::newRow("8.3 less 1") << 8.3 - 1 << u"7.3"_s;
        QTest::newRow("0.3 less 1") << 0.3 - 1 << u"-0.7"_s;
        QTest::newRow("large") << 1e20 << u"1e+20"_s;
        // Rounded to 15 digits they would be larger than any double.
        QTest::newRow("largest") << std::numeric_limits<double>::max()
                                 << u"1.7976931348623157e+308"_s;
        QTest::newRow("largest below zero")
            << std::numeric_limits<double>::lowest() << u"-1.7976931348623157e+308"_s;
    }
    void countdownText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(::countdownText(seconds), text);
    }

    void level_data()
    {
        QTest::addColumn<QString>("comboText");
        QTest::addColumn<int>("upperBound");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("entryLength");
        QTest::addColumn<QString>("rangeLabel");
        QTest::newRow("hard") << u"Hard(0-999)"_s << 999 << 10 << 3 << u"(0-999)"_s;
        QTest::newRow("medium") << u"Medium(0-99)"_s << 99 << 5 << 2 << u"(0-99)"_s;
        QTest::newRow("easy") << u"Easy(0-9)"_s << 9 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("hard in lower case") << u"hard(0-999)"_s << 9 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("bare word") << u"Hard"_s << 9 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("trailing blank") << u"Medium(0-99) "_s << 9 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("empty") << u""_s << 9 << 3 << 1 << u"(0-9)"_s;
    }
    void level()
    {
        QFETCH(QString, comboText);
        QFETCH(int, upperBound);
        QFETCH(int, tries);
        QFETCH(int, entryLength);
        QFETCH(QString, rangeLabel);
        const Level level = levelFor(comboText);
        QCOMPARE(int(level.upperBound), upperBound);
        QCOMPARE(int(level.tries), tries);
        QCOMPARE(level.entryLength, entryLength);
        QCOMPARE(level.rangeLabel, rangeLabel);
    }

    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("client width") << 3705 << 247;
        QTest::newRow("client height") << 2130 << 142;
        QTest::newRow("digit pitch") << 240 << 16;
        QTest::newRow("dialog width") << 2895 << 193;
        QTest::newRow("just under half") << 7 << 0;
        QTest::newRow("exactly half") << 8 << 1;
        QTest::newRow("zero") << 0 << 0;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(twips::toPixels(twips), pixels);
    }
};

QTEST_GUILESS_MAIN(RulesTest)
#include "rules_test.moc"
