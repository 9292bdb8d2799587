// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored "List Guesses" text read as a truth value: "True" and "False"
// as the program writes them or in another letter case, numbers true when
// they are not zero, and anything else false.

#include "main/truthvalue.h"

#include <QTest>

// Checks truthValue on one stored text at a time: Qt Test calls readsTheStoredText once for each
// row that readsTheStoredText_data adds, and a row pairs a text with the bool it must give. The
// two are tied by name, and the fetches must repeat the column names and types declared with the
// rows. No window is involved, so the test runs without a GUI application.
class TruthValueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheStoredText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("True") << QStringLiteral("True") << true;
        QTest::newRow("False") << QStringLiteral("False") << false;
        QTest::newRow("true, other letter case") << QStringLiteral("tRUE") << true;
        QTest::newRow("FALSE") << QStringLiteral("FALSE") << false;
        QTest::newRow("1") << QStringLiteral("1") << true;
        QTest::newRow("0") << QStringLiteral("0") << false;
        QTest::newRow("-1, as stored for true elsewhere") << QStringLiteral("-1") << true;
        QTest::newRow("a fraction") << QStringLiteral("0.5") << true;
        QTest::newRow("zero with a fraction") << QStringLiteral("0.0") << false;
        QTest::newRow("minus zero") << QStringLiteral("-0") << false;
        QTest::newRow("an exponent") << QStringLiteral("1e3") << true;
        QTest::newRow("a number between blanks") << QStringLiteral(" 1 ") << true;
        QTest::newRow("a plus sign") << QStringLiteral("+1") << true;
        QTest::newRow("infinity") << QStringLiteral("inf") << true;
        // Not a number compares unequal to zero, so a bare "is it not zero" test would make this
        // row true.
        QTest::newRow("not a number") << QStringLiteral("nan") << false;
        QTest::newRow("a decimal comma") << QStringLiteral("1,5") << false;
        QTest::newRow("hexadecimal") << QStringLiteral("0x1") << false;
        QTest::newRow("a word") << QStringLiteral("yes") << false;
        QTest::newRow("empty") << QString() << false;
        // A comparison of the first four letters alone would accept this one.
        QTest::newRow("True with more") << QStringLiteral("Truely") << false;
    }
    void readsTheStoredText()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QCOMPARE(truthValue(text), value);
    }
};

QTEST_GUILESS_MAIN(TruthValueTest)
#include "truthvalue_test.moc"
