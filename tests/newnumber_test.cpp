// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The new-number dialog: the levels, New and Cancel, and the game variables
// it keeps while closed.

#include "newnumber/newnumber.h"
#include "support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class NewNumberTest : public QObject, ProgramFixture
{
    Q_OBJECT

    // Plays the first game (secret 50) to a loss, which opens the dialog.
    void loseFirstGame()
    {
        for (int i = 0; i < 5; ++i)
            guess(u"10"_s);
        QVERIFY(dialog().isLoaded());
    }

private Q_SLOTS:
    void init()
    {
        // First game's secret, then the next one's.
        test = std::make_unique<TestProgram>(QList<double>{0.5, 0.25});
        test->showMain();
    }
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void opensWithItsDesign()
    {
        loseFirstGame();
        NewNumber& d = dialog();
        QVERIFY(d.window()->isVisible());
        QCOMPARE(d.window()->client()->size(), QSize(193, 83));
        QVERIFY(d.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(control<QComboBox>(d, u"diffList")->currentText(), u"Difficulty"_s);
        QCOMPARE(control<QComboBox>(d, u"diffList")->count(), 3);
        QCOMPARE(control<QComboBox>(d, u"diffList")->itemText(0), u"Easy(0-9)"_s);
        QCOMPARE(control<QComboBox>(d, u"diffList")->itemText(1), u"Medium(0-99)"_s);
        QCOMPARE(control<QComboBox>(d, u"diffList")->itemText(2), u"Hard(0-999)"_s);
        QVERIFY(control<QComboBox>(d, u"diffList")->isEditable());
        QCOMPARE(control<QPushButton>(d, u"newNum")->text(), u"New"_s);
        QVERIFY(control<QPushButton>(d, u"newNum")->isVisible());
        QVERIFY(control<QPushButton>(d, u"canNum")->isHidden());
    }

    void newStartsTheChosenLevel_data()
    {
        QTest::addColumn<QString>("comboText");
        QTest::addColumn<int>("secret"); // from the random value 0.25
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("entryLength");
        QTest::addColumn<QString>("rangeLabel");
        QTest::newRow("Hard") << u"Hard(0-999)"_s << 250 << 10 << 3 << u"(0-999)"_s;
        QTest::newRow("Medium") << u"Medium(0-99)"_s << 25 << 5 << 2 << u"(0-99)"_s;
        QTest::newRow("Easy") << u"Easy(0-9)"_s << 3 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("hard in lower case") << u"hard(0-999)"_s << 3 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("bare level name") << u"Medium"_s << 3 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("any other word") << u"please"_s << 3 << 3 << 1 << u"(0-9)"_s;
    }
    void newStartsTheChosenLevel()
    {
        QFETCH(QString, comboText);
        QFETCH(int, secret);
        QFETCH(int, tries);
        QFETCH(int, entryLength);
        QFETCH(QString, rangeLabel);
        loseFirstGame();
        control<QLineEdit>(main(), u"timeLeft")->setText(u"7"_s);

        control<QComboBox>(dialog(), u"diffList")->setEditText(comboText);
        click(control<QPushButton>(dialog(), u"newNum"));

        QVERIFY(!dialog().isLoaded());
        QCOMPARE(int(dialog().x), secret);
        QCOMPARE(int(dialog().g1), tries);
        QCOMPARE(control<QLineEdit>(main(), u"num")->maxLength(), entryLength);
        QCOMPARE(control<QLineEdit>(main(), u"num")->text(), u""_s);
        QCOMPARE(control<QLabel>(main(), u"Label2")->text(), rangeLabel);
        QCOMPARE(control<QLabel>(main(), u"Label3")->text(), u"No Suggestions"_s);
        QCOMPARE(shownPicture(main()), hintPicture::questionMark);
        QVERIFY(control<QPushButton>(main(), u"guess")->isEnabled());
        QCOMPARE(control<QLineEdit>(main(), u"Text1")->text(), QString::number(tries));
        QCOMPARE(control<StatusBar>(main(), u"StatusBar1")->panelText(1),
                 QString(u"Tries: 0/%1"_s).arg(tries));
        QCOMPARE(int(main().g), 0);
        QCOMPARE(control<QListWidget>(main(), u"lstGuesses")->count(), 0);
        QCOMPARE(control<QLineEdit>(main(), u"timeLeft")->text(),
                 u"7"_s); // the countdown goes on from where it was

        // The entry takes as many digits as the level allows.
        for (int digit = 1; digit <= 4; ++digit)
            click(control<QPushButton>(main(), u"Num1", digit));
        QCOMPARE(control<QLineEdit>(main(), u"num")->text(), QString(u"1234"_s).left(entryLength));
    }

    void pickingAnItemFromTheList()
    {
        loseFirstGame();
        QComboBox* combo = control<QComboBox>(dialog(), u"diffList");
        combo->setFocus();
        combo->setCurrentIndex(2);
        click(control<QPushButton>(dialog(), u"newNum"));
        QCOMPARE(int(dialog().g1), 10);
        QCOMPARE(control<QLabel>(main(), u"Label2")->text(), u"(0-999)"_s);
    }

    // The arrow keys walk the levels from the prompt, which is none of them.
    void arrowsWalkTheLevels_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("tries");
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << u"Easy(0-9)"_s << 3;
        QTest::newRow("down twice")
            << QList<int>{Qt::Key_Down, Qt::Key_Down} << u"Medium(0-99)"_s << 5;
        QTest::newRow("down past the last")
            << QList<int>(4, Qt::Key_Down) << u"Hard(0-999)"_s << 10;
        QTest::newRow("down three times, up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << u"Medium(0-99)"_s
            << 5;
    }
    void arrowsWalkTheLevels()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, level);
        QFETCH(int, tries);
        loseFirstGame();
        QComboBox* combo = control<QComboBox>(dialog(), u"diffList");
        QCOMPARE(combo->currentIndex(), -1);
        for (const int key : keys)
            QTest::keyClick(combo, Qt::Key(key));
        QCOMPARE(combo->currentText(), level);
        click(control<QPushButton>(dialog(), u"newNum"));
        QCOMPARE(int(dialog().g1), tries);
    }

    void newWithThePromptDoesNothing()
    {
        loseFirstGame();
        click(control<QPushButton>(dialog(), u"newNum"));
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
        QVERIFY(!control<QPushButton>(main(), u"guess")->isEnabled());
        QCOMPARE(int(dialog().x), 50);
        QCOMPARE(control<QListWidget>(main(), u"lstGuesses")->count(), 5);
    }

    void enterAndEscapePressNeitherButton()
    {
        loseFirstGame();
        control<QComboBox>(dialog(), u"diffList")->setEditText(u"Easy(0-9)"_s);
        QVERIFY(QTest::qWaitForWindowActive(dialog().window()));
        QVERIFY(press(dialog(), Qt::Key_Return));
        QVERIFY(press(dialog(), Qt::Key_Escape));
        QVERIFY(dialog().isLoaded());
        QCOMPARE(int(dialog().g1), 5);
        QCOMPARE(control<QComboBox>(dialog(), u"diffList")->count(),
                 3); // nothing was added to the list
    }

    void playerCannotCloseItOtherwise()
    {
        loseFirstGame();
        QVERIFY(!dialog().window()->close());
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
    }

    void cancelDuringAGameLeavesItUntouched()
    {
        guess(u"20"_s);
        guess(u"30"_s);
        control<QLineEdit>(main(), u"timeLeft")->setText(u"6"_s);
        QVERIFY(press(main(), Qt::Key_F2));
        QVERIFY(dialog().isLoaded());
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isVisible());

        control<QComboBox>(dialog(), u"diffList")->setEditText(u"Hard(0-999)"_s);
        click(control<QPushButton>(dialog(), u"canNum"));

        QVERIFY(!dialog().isLoaded());
        QCOMPARE(int(dialog().x), 50);
        QCOMPARE(int(dialog().g1), 5);
        QCOMPARE(int(main().g), 2);
        QCOMPARE(items(control<QListWidget>(main(), u"lstGuesses")),
                 (QStringList{u"20"_s, u"30"_s}));
        QCOMPARE(control<QLineEdit>(main(), u"Text1")->text(), u"3"_s);
        QCOMPARE(control<StatusBar>(main(), u"StatusBar1")->panelText(1), u"Tries: 2/5"_s);
        QCOMPARE(control<QLabel>(main(), u"Label2")->text(), u"(0-99)"_s);
        QCOMPARE(control<QLineEdit>(main(), u"timeLeft")->text(), u"6"_s);
        QVERIFY(control<QPushButton>(main(), u"guess")->isEnabled());
    }

    void newDuringAGameStartsAgain()
    {
        guess(u"20"_s);
        guess(u"30"_s);
        control<MenuItem>(main(), u"newMnu")->trigger();
        control<QComboBox>(dialog(), u"diffList")->setEditText(u"Medium(0-99)"_s);
        click(control<QPushButton>(dialog(), u"newNum"));
        QCOMPARE(int(main().g), 0);
        QCOMPARE(control<QListWidget>(main(), u"lstGuesses")->count(), 0);
        QCOMPARE(control<QLineEdit>(main(), u"Text1")->text(), u"5"_s);
        QCOMPARE(control<StatusBar>(main(), u"StatusBar1")->panelText(1), u"Tries: 0/5"_s);
        QCOMPARE(int(dialog().x), 25);
    }

    void dialogOpenWhenTheGameEndsKeepsCancel()
    {
        control<MenuItem>(main(), u"newMnu")->trigger();
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isVisible());
        guess(u"50"_s);
        QCOMPARE(test->messages->texts, QStringList{u"Wow, you got it!"_s});
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isVisible());
        click(control<QPushButton>(dialog(), u"canNum"));
        QVERIFY(!control<QPushButton>(main(), u"guess")->isEnabled());
    }

    void showingItAgainOnlyBringsItForward()
    {
        control<MenuItem>(main(), u"newMnu")->trigger();
        control<QComboBox>(dialog(), u"diffList")->setEditText(u"Hard(0-999)"_s);
        control<MenuItem>(main(), u"newMnu")->trigger();
        QCOMPARE(control<QComboBox>(dialog(), u"diffList")->currentText(), u"Hard(0-999)"_s);
    }

    void reopenedDialogStartsFromItsDesign()
    {
        control<MenuItem>(main(), u"newMnu")->trigger();
        control<QComboBox>(dialog(), u"diffList")->setEditText(u"Hard(0-999)"_s);
        click(control<QPushButton>(dialog(), u"canNum"));
        loseFirstGame();
        QCOMPARE(control<QComboBox>(dialog(), u"diffList")->currentText(), u"Difficulty"_s);
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isHidden());
    }

    void gameVariablesOutliveTheWindow()
    {
        loseFirstGame();
        control<QComboBox>(dialog(), u"diffList")->setEditText(u"Hard(0-999)"_s);
        click(control<QPushButton>(dialog(), u"newNum"));
        QVERIFY(!dialog().isLoaded());
        QVERIFY(!dialog().window());
        QCOMPARE(int(dialog().x), 250);
        QCOMPARE(int(dialog().g1), 10);
        // The next game is played against the values the closed dialog kept.
        guess(u"250"_s);
        QCOMPARE(test->messages->texts.last(), u"Wow, you got it!"_s);
    }
};

NUMBREL_TEST_MAIN(NewNumberTest)
#include "newnumber_test.moc"
