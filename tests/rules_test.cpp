// The rules that need no window: hints, the entry's value, the countdown's
// number text, the difficulty levels and the twips conversion.

#include "platform/twips.h"
#include "windows/main/countdown.h"
#include "windows/main/hints.h"
#include "windows/newnumber/levels.h"

#include <QTest>
#include <cmath>
#include <limits>

class RulesTest : public QObject
{
    Q_OBJECT
private slots:
    void hint_data()
    {
        QTest::addColumn<int>("secret");
        QTest::addColumn<int>("guess");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("picture");
        QTest::newRow("9 above") << 50 << 59 << "Lower, but very close!" << int(SecretIsLower);
        QTest::newRow("10 above") << 50 << 60 << "Lower!" << int(SecretIsLower);
        QTest::newRow("1 above") << 50 << 51 << "Lower, but very close!" << int(SecretIsLower);
        QTest::newRow("9 below") << 50 << 41 << "Higher, but very close!" << int(SecretIsHigher);
        QTest::newRow("10 below") << 50 << 40 << "Higher!" << int(SecretIsHigher);
        QTest::newRow("far below") << 999 << 1 << "Higher!" << int(SecretIsHigher);
        QTest::newRow("empty entry, small secret")
            << 9 << 0 << "Higher, but very close!" << int(SecretIsHigher);
        QTest::newRow("empty entry, secret 10") << 10 << 0 << "Higher!" << int(SecretIsHigher);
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
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one digit") << "7" << 7;
        QTest::newRow("leading zero") << "07" << 7;
        QTest::newRow("three digits") << "999" << 999;
        QTest::newRow("digits then letters") << "12ab" << 12;
        QTest::newRow("letters first") << "x12" << 0;
        QTest::newRow("beyond 16 bits") << "99999" << 32767;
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
        QTest::newRow("whole") << "10" << true << 10.0;
        QTest::newRow("fraction") << "8.3" << true << 8.3;
        QTest::newRow("negative") << "-1" << true << -1.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("infinity") << "inf" << true << std::numeric_limits<double>::infinity();
        QTest::newRow("blanks around") << " 5 " << true << 5.0;
        QTest::newRow("comma is not a decimal point") << "8,5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
        QTest::newRow("number then letters") << "5s" << false << 0.0;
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
        QTest::newRow("whole") << 9.0 << "9";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("below zero") << -1.0 << "-1";
        QTest::newRow("fraction") << 1.5 << "1.5";
        QTest::newRow("8.3 less 1") << 8.3 - 1 << "7.3";
        QTest::newRow("0.3 less 1") << 0.3 - 1 << "-0.7";
        QTest::newRow("large") << 1e20 << "1e+20";
        // Rounded to 15 digits they would be larger than any double.
        QTest::newRow("largest") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
        QTest::newRow("largest below zero")
            << std::numeric_limits<double>::lowest() << "-1.7976931348623157e+308";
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
        QTest::newRow("hard") << "Hard(0-999)" << 999 << 10 << 3 << "(0-999)";
        QTest::newRow("medium") << "Medium(0-99)" << 99 << 5 << 2 << "(0-99)";
        QTest::newRow("easy") << "Easy(0-9)" << 9 << 3 << 1 << "(0-9)";
        QTest::newRow("hard in lower case") << "hard(0-999)" << 9 << 3 << 1 << "(0-9)";
        QTest::newRow("bare word") << "Hard" << 9 << 3 << 1 << "(0-9)";
        QTest::newRow("trailing blank") << "Medium(0-99) " << 9 << 3 << 1 << "(0-9)";
        QTest::newRow("empty") << "" << 9 << 3 << 1 << "(0-9)";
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
