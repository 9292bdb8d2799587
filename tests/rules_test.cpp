// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules that need no window: hints and how a screen reader speaks them,
// the entry's value, the countdown's number text and its warning, the
// difficulty levels, the twips conversion and the design's face.

#include "main/countdown.h"
#include "main/entryvalue.h"
#include "main/hints.h"
#include "newnumber/levels.h"
#include "support.h"
#include "twips.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <optional>

// Checks the program's rules that are plain functions, as tables of inputs and expected results. A
// slot whose name ends in _data declares the columns and fills the rows; Qt Test then runs the
// slot of the same name once per row, and QFETCH reads the columns back by name. The slots keep no
// state between them, so they can run in any order or alone. A column's type in addColumn has to
// be the type QFETCH names, or the fetch fails while the test runs.
class RulesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows pin the border of "very close" on both sides of the secret: a distance of 9 (50
    // against 59 or 41) is close, a distance of 10 (60 or 40) is not. The picture points the way
    // the next guess should go, so a guess that is too high gets the down arrow.
    void hint_data()
    {
        QTest::addColumn<int>("secret");
        QTest::addColumn<int>("guess");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("picture");
        QTest::newRow("9 above") << 50 << 59 << u"Lower, but very close!"_s
                                 << hintPicture::downArrow;
        QTest::newRow("10 above") << 50 << 60 << u"Lower!"_s << hintPicture::downArrow;
        QTest::newRow("1 above") << 50 << 51 << u"Lower, but very close!"_s
                                 << hintPicture::downArrow;
        QTest::newRow("9 below") << 50 << 41 << u"Higher, but very close!"_s
                                 << hintPicture::upArrow;
        QTest::newRow("10 below") << 50 << 40 << u"Higher!"_s << hintPicture::upArrow;
        QTest::newRow("far below") << 999 << 1 << u"Higher!"_s << hintPicture::upArrow;
        // An empty entry counts as the guess 0, as entryValue reads it. Against the secret 9 the
        // distance is 9 and still close; against 10, in the next row, it is not.
        QTest::newRow("empty entry, small secret")
            << 9 << 0 << u"Higher, but very close!"_s << hintPicture::upArrow;
        QTest::newRow("empty entry, secret 10") << 10 << 0 << u"Higher!"_s << hintPicture::upArrow;
    }
    void hint()
    {
        QFETCH(int, secret);
        QFETCH(int, guess);
        QFETCH(QString, text);
        QFETCH(int, picture);
        // The columns are int so that the rows can use plain literals. Narrowing to 16 bits loses
        // nothing here, as the largest value in the table is 999.
        const Hint hint =
            hintFor(static_cast<std::int16_t>(secret), static_cast<std::int16_t>(guess));
        QCOMPARE(hint.text, text);
        QCOMPARE(hint.picture, picture);
    }

    // Two parts of the spoken text can drop out: an empty guess leaves out the number and its
    // colon, and an empty triesLeft, as when the game is won or lost, leaves out the count of
    // tries.
    void spokenAnswer_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<std::optional<int>>("triesLeft");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("game goes on")
            << u"25"_s << u"Lower!"_s << std::optional<int>(3) << u"25: Lower!, tries left: 3"_s;
        QTest::newRow("very close")
            << u"41"_s << u"Higher, but very close!"_s << std::optional<int>(4)
            << u"41: Higher, but very close!, tries left: 4"_s;
        // The window's text as shown, its two blanks included.
        QTest::newRow("last guess") << u"60"_s << u"Lower!  Last Guess"_s << std::optional<int>(1)
                                    << u"60: Lower!  Last Guess, tries left: 1"_s;
        QTest::newRow("empty entry")
            << u""_s << u"Higher!"_s << std::optional<int>(2) << u"Higher!, tries left: 2"_s;
        QTest::newRow("won") << u"50"_s << u"Wow, you got it!"_s << std::optional<int>()
                             << u"50: Wow, you got it!"_s;
        QTest::newRow("lost with an empty entry")
            << u""_s << u"Sorry, the number was 50. Please try again!"_s << std::optional<int>()
            << u"Sorry, the number was 50. Please try again!"_s;
        // The guess is passed as text and spoken as typed, so "07" stays "07" although entryValue
        // reads it as 7.
        QTest::newRow("leading zero kept")
            << u"07"_s << u"Higher!"_s << std::optional<int>(9) << u"07: Higher!, tries left: 9"_s;
        // Texts are put in whole, not read again for place markers.
        QTest::newRow("percent signs in the answer")
            << u"5"_s << u"%1 %2"_s << std::optional<int>(1) << u"5: %1 %2, tries left: 1"_s;
    }
    void spokenAnswer()
    {
        QFETCH(QString, guess);
        QFETCH(QString, answer);
        QFETCH(std::optional<int>, triesLeft);
        QFETCH(QString, spoken);
        // The leading :: is needed: inside the class the slot's own name hides the free function
        // under test. The slots below that share a name with their function do the same.
        QCOMPARE(::spokenAnswer(guess, answer, triesLeft), spoken);
    }

    // Reading takes the digits at the start and stops at the first other character, so "12ab"
    // gives 12. Text without a digit at its start gives 0 rather than an error.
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
        // Too large a number stops at the 16-bit maximum. Cut down to its low 16 bits instead,
        // 99999 would come out as -31073.
        QTest::newRow("beyond 16 bits") << u"99999"_s << 32767;
    }
    void entryValue()
    {
        QFETCH(QString, entry);
        QFETCH(int, value);
        QCOMPARE(int(::entryValue(entry)), value);
    }

    // Stricter than entryValue: apart from blanks around it the whole text has to be a number, so
    // "5s" is refused where "12ab" passes there. Rejected rows carry 0.0 in the value column,
    // which the test doesn't read.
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
        // "inf" is accepted but "nan" is not; a NaN would make every ordering comparison with it
        // false.
        QTest::newRow("not a number") << u"nan"_s << false << 0.0;
        QTest::newRow("number then letters") << u"5s"_s << false << 0.0;
    }
    void countdownValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const std::optional<double> read = ::countdownValue(text);
        // Has to come before the value is read: QCOMPARE leaves the slot when it fails, so an
        // empty optional is never dereferenced below.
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
        // In binary, 8.3 - 1 is slightly more than 7.3 and would show as 7.300000000000001 at full
        // precision. Rounding to 15 digits gives back 7.3.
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

    // The warning belongs to the step that enters the last five seconds: before is above 5, and
    // after is at most 5 but still above 0. From 6 to 5 warns; from 5 to 4 doesn't, so a countdown
    // going down in steps warns once.
    void countdownWarning_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<std::optional<double>>("after");
        QTest::addColumn<bool>("warns");
        using Seconds = std::optional<double>;
        constexpr double infinity = std::numeric_limits<double>::infinity();
        QTest::newRow("10 to 9") << 10.0 << Seconds(9) << false;
        QTest::newRow("6 to 5") << 6.0 << Seconds(5) << true;
        QTest::newRow("5.5 to 4.5") << 5.5 << Seconds(4.5) << true;
        QTest::newRow("just over 5 to just over 4") << 5.000001 << Seconds(4.000001) << true;
        QTest::newRow("5 to 4, already within") << 5.0 << Seconds(4) << false;
        QTest::newRow("4.5 to 3.5") << 4.5 << Seconds(3.5) << false;
        QTest::newRow("1 to 0") << 1.0 << Seconds(0) << false;
        QTest::newRow("0.5 to below zero") << 0.5 << Seconds(-0.5) << false;
        QTest::newRow("below zero") << -3.0 << Seconds(-4) << false;
        // Whatever the step: landing within the last five warns, landing at
        // or below zero does not (the guess it forces is answered instead).
        QTest::newRow("huge to within") << 1e300 << Seconds(3) << true;
        QTest::newRow("6 straight to 0") << 6.0 << Seconds(0) << false;
        QTest::newRow("6 straight below zero") << 6.0 << Seconds(-1) << false;
        // Doubles near 1e300 lie much further apart than 1, so taking one away leaves the same
        // value.
        QTest::newRow("huge, one less") << 1e300 << Seconds(1e300) << false;
        QTest::newRow("infinite") << infinity << Seconds(infinity) << false;
        QTest::newRow("minus infinity") << -infinity << Seconds(-infinity) << false;
        // An empty after means there is no number to judge, and that gives no warning even when
        // before is above 5.
        QTest::newRow("after is no number") << 6.0 << Seconds() << false;
        QTest::newRow("within, after is no number") << 5.0 << Seconds() << false;
    }
    void countdownWarning()
    {
        QFETCH(double, before);
        QFETCH(std::optional<double>, after);
        QFETCH(bool, warns);
        QCOMPARE(isCountdownWarning(before, after), warns);
    }

    // The combo text has to match exactly; a different case, a missing range or a trailing blank
    // all give the easy level. The entry length is the number of digits in the upper bound: 3 for
    // 999, 2 for 99, 1 for 9.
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

    // A pixel is 15 twips, so 3705 twips make 247 pixels and 2895 make 193.
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("client width") << 3705 << 247;
        QTest::newRow("client height") << 2130 << 142;
        QTest::newRow("digit pitch") << 240 << 16;
        QTest::newRow("dialog width") << 2895 << 193;
        // Half a pixel lies at 7.5 twips, so 7 rounds down to 0 and 8, in the next row, up to 1.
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

    // The design's face, the closest of those a system has.
    void designFamily_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("family");
        QTest::newRow("Windows") << QStringList{u"Arial"_s, u"Microsoft Sans Serif"_s,
                                                u"Segoe UI"_s}
                                 << u"Microsoft Sans Serif"_s;
        QTest::newRow("Linux with Liberation and DejaVu")
            << QStringList{u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"Liberation Sans"_s}
            << u"Liberation Sans"_s;
        // The order of preference decides, not the order of the list: Microsoft Sans Serif comes
        // last here and still wins, ahead of Liberation Sans and then DejaVu Sans.
        QTest::newRow("all three")
            << QStringList{u"DejaVu Sans"_s, u"Liberation Sans"_s, u"Microsoft Sans Serif"_s}
            << u"Microsoft Sans Serif"_s;
        QTest::newRow("DejaVu alone") << QStringList{u"DejaVu Sans"_s} << u"DejaVu Sans"_s;
        // Family names are compared whole. "Liberation Sans Narrow" doesn't count as "Liberation
        // Sans", and with no match the result is an empty string.
        QTest::newRow("a family whose name begins alike")
            << QStringList{u"Liberation Sans Narrow"_s, u"DejaVu Sans Mono"_s} << QString();
        QTest::newRow("none of them") << QStringList{u"Noto Sans"_s, u"Cantarell"_s} << QString();
        QTest::newRow("no fonts") << QStringList() << QString();
    }
    void designFamily()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, family);
        QCOMPARE(twips::designFamily(installed), family);
    }
};

// Runs with a QCoreApplication only, so the tests need no display; a rule that came to need a
// window, a pixmap or the font database couldn't be tested under this main. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(RulesTest)
#include "rules_test.moc"
