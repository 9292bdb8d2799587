// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The new-number dialog: the levels, New and Cancel, and the game variables
// it keeps while closed.

#include "newnumber/newnumber.h"
#include "support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Drives a whole program through its main window and the new-number dialog and checks what both
// show. init() starts a program with prepared random numbers and cleanup() destroys it. The tests
// reach the dialog by losing the first game, by F2 or by the File menu, set a level in its combo
// box, then press New or Cancel. New has to reset the board for the level, while Cancel has to
// leave it alone. The dialog object can still be asked for its values after its window has gone,
// and several tests depend on that.
class NewNumberTest : public QObject, ProgramFixture
{
    Q_OBJECT

    // Plays the first game (secret 50) to a loss, which opens the dialog.
    void loseFirstGame()
    {
        // The first game allows five tries, so five wrong guesses end it. 10 is wrong because the
        // first random number, 0.5, gives the secret 50.
        for (int i = 0; i < 5; ++i)
            guess(u"10"_s);
        // By default a failed QVERIFY leaves this helper but not the test that called it, which
        // then goes on to its own checks.
        QVERIFY(dialog().isLoaded());
    }

private Q_SLOTS:
    // Qt Test runs this before a test function, and again for a further data row, so no game state
    // carries over from one row to the next.
    void init()
    {
        // First game's secret, then the next one's.
        test = std::make_unique<TestProgram>(QList<double>{0.5, 0.25});
        test->showMain();
    }
    void cleanup()
    {
        // The program goes first: while it lives its windows may still exist, and the check below
        // would find them.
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
        // The prompt is text in the edit field, not one of the three items counted below.
        QCOMPARE(control<QComboBox>(d, u"diffList")->currentText(), u"Difficulty"_s);
        QCOMPARE(control<QComboBox>(d, u"diffList")->count(), 3);
        QCOMPARE(control<QComboBox>(d, u"diffList")->itemText(0), u"Easy(0-9)"_s);
        QCOMPARE(control<QComboBox>(d, u"diffList")->itemText(1), u"Medium(0-99)"_s);
        QCOMPARE(control<QComboBox>(d, u"diffList")->itemText(2), u"Hard(0-999)"_s);
        QVERIFY(control<QComboBox>(d, u"diffList")->isEditable());
        QCOMPARE(control<QPushButton>(d, u"newNum")->text(), u"New"_s);
        QVERIFY(control<QPushButton>(d, u"newNum")->isVisible());
        // After a loss there is no running game to return to, and the dialog offers no Cancel.
        QVERIFY(control<QPushButton>(d, u"canNum")->isHidden());
    }

    // New starts a game of the level chosen, however the dialog came up:
    // after a lost game, or during a game by F2 or the File menu. A text that
    // names no level is Easy.
    void newStartsTheChosenLevel_data()
    {
        QTest::addColumn<QString>("opened"); // "after a loss", "F2" or "File menu"
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("picked");   // from the list, else typed in
        QTest::addColumn<double>("random"); // drawn for the new secret
        QTest::addColumn<int>("secret");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("entryLength");
        QTest::addColumn<QString>("rangeLabel");
        const QString loss = u"after a loss"_s;
        // The expected secrets agree with int(random * highest + 1): 0.25 * 999 + 1 = 250.75 gives
        // 250, 0.25 * 99 + 1 = 25.75 gives 25, and 0.25 * 9 + 1 = 3.25 gives 3.
        QTest::newRow("Hard") << loss << u"Hard(0-999)"_s << false << 0.25 << 250 << 10 << 3
                              << u"(0-999)"_s;
        QTest::newRow("Medium") << loss << u"Medium(0-99)"_s << false << 0.25 << 25 << 5 << 2
                                << u"(0-99)"_s;
        QTest::newRow("Easy") << loss << u"Easy(0-9)"_s << false << 0.25 << 3 << 3 << 1
                              << u"(0-9)"_s;
        // The text has to match an item exactly to count as its level. Lower case, a name without
        // its range and an unrelated word end as Easy, with the secret 3 and three tries.
        QTest::newRow("hard in lower case")
            << loss << u"hard(0-999)"_s << false << 0.25 << 3 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("bare level name")
            << loss << u"Medium"_s << false << 0.25 << 3 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("any other word")
            << loss << u"please"_s << false << 0.25 << 3 << 3 << 1 << u"(0-9)"_s;
        // The low end of the random range: 0.0 * 9 + 1 gives the secret 1.
        QTest::newRow("F2 during a game, Easy picked")
            << u"F2"_s << u"Easy(0-9)"_s << true << 0.0 << 1 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("F2 during a game, Medium picked")
            << u"F2"_s << u"Medium(0-99)"_s << true << 0.25 << 25 << 5 << 2 << u"(0-99)"_s;
        // Near the top of the random range: 0.999999 * 999 + 1 is just under 1000 and is cut to
        // 999, which still fits the three digits of the entry.
        QTest::newRow("F2 during a game, Hard picked")
            << u"F2"_s << u"Hard(0-999)"_s << true << 0.999999 << 999 << 10 << 3 << u"(0-999)"_s;
        QTest::newRow("File menu during a game, Medium typed in")
            << u"File menu"_s << u"Medium(0-99)"_s << false << 0.25 << 25 << 5 << 2 << u"(0-99)"_s;
    }
    void newStartsTheChosenLevel()
    {
        QFETCH(QString, opened);
        QFETCH(QString, choice);
        QFETCH(bool, picked);
        QFETCH(double, random);
        QFETCH(int, secret);
        QFETCH(int, tries);
        QFETCH(int, entryLength);
        QFETCH(QString, rangeLabel);
        // The first game's secret is 50.
        test = std::make_unique<TestProgram>(QList<double>{0.5, random});
        // This program replaces the one from init(), whose second random number is fixed at 0.25;
        // a row needs its own.
        test->showMain();
        if (opened == u"after a loss"_s) {
            loseFirstGame();
        } else {
            // Two wrong guesses leave the game running with entries in the list, so the checks for
            // zero after New prove a reset.
            guess(u"20"_s);
            guess(u"30"_s);
            if (opened == u"F2"_s) {
                // Qt delivers a shortcut to the active window, so the key press has to wait until
                // the main window is that.
                QVERIFY(QTest::qWaitForWindowActive(main().window()));
                QVERIFY(press(main(), Qt::Key_F2));
            } else {
                control<MenuItem>(main(), u"newMnu")->trigger();
            }
        }
        // Set while the dialog is open, and different from the 10 the countdown starts with, so a
        // restarted countdown would show.
        control<QLineEdit>(main(), u"timeLeft")->setText(u"7"_s);

        auto* diffList = control<QComboBox>(dialog(), u"diffList");
        // Picking changes the current index, whereas setEditText() changes just the text and
        // selects no item. Both ways must lead to the same level.
        if (picked)
            diffList->setCurrentIndex(diffList->findText(choice));
        else
            diffList->setEditText(choice);
        click(control<QPushButton>(dialog(), u"newNum"));

        // The window is gone from here on, yet the next two lines still read values from the
        // dialog object.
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
        // Four digits are clicked and the surplus is dropped: Easy keeps 1, Medium 12 and Hard
        // 123.
        QCOMPARE(control<QLineEdit>(main(), u"num")->text(), QString(u"1234"_s).left(entryLength));
        // And the new secret wins.
        click(control<QPushButton>(main(), u"clear1"));
        guess(QString::number(secret));
        // Winning with the row's secret shows that guesses are compared with the newly drawn
        // number, not with the first game's 50.
        QCOMPARE(control<QLabel>(main(), u"Label3")->text(), u"Wow, you got it!"_s);
    }

    // Chooses the level by list index instead of typed text. Index 2 is Hard, which gives the
    // range (0-999).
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
        // The parentheses make a list of four Down keys; braces would make a list of the two
        // values 4 and Key_Down. The third press reaches Hard and the fourth stays there.
        QTest::newRow("down past the last")
            << QList<int>(4, Qt::Key_Down) << u"Hard(0-999)"_s << 10;
        // Three presses reach Hard at index 2, and Up goes back to Medium at index 1.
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
        // -1 means that no item is selected, so the first Down lands on index 0, Easy, rather than
        // on Medium.
        QCOMPARE(combo->currentIndex(), -1);
        for (const int key : keys)
            QTest::keyClick(combo, Qt::Key(key));
        QCOMPARE(combo->currentText(), level);
        click(control<QPushButton>(dialog(), u"newNum"));
        QCOMPARE(int(dialog().g1), tries);
    }

    // The untouched prompt is the exception to unknown text meaning Easy: New leaves the dialog
    // open and the lost game as it was, with its five guesses listed and guessing disabled.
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

    // Neither key may act as New or Cancel. Easy is typed in first so that a New set off by Return
    // would show, since that level has three tries instead of five.
    void enterAndEscapePressNeitherButton()
    {
        loseFirstGame();
        control<QComboBox>(dialog(), u"diffList")->setEditText(u"Easy(0-9)"_s);
        QVERIFY(QTest::qWaitForWindowActive(dialog().window()));
        QVERIFY(press(dialog(), Qt::Key_Return));
        QVERIFY(press(dialog(), Qt::Key_Escape));
        QVERIFY(dialog().isLoaded());
        QCOMPARE(int(dialog().g1), 5);
        // An editable QComboBox can add its text as an item on Return, so the count is checked
        // too.
        QCOMPARE(control<QComboBox>(dialog(), u"diffList")->count(),
                 3); // nothing was added to the list
    }

    void playerCannotCloseItOtherwise()
    {
        loseFirstGame();
        // close() returns false when the window refuses the close event.
        QVERIFY(!dialog().window()->close());
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
    }

    // Cancel closes the dialog and leaves the game as it was, whatever was
    // chosen in it; the game goes on where it was.
    void cancelLeavesTheGameAsItWas_data()
    {
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QString>("pending");  // digits in the entry as the dialog opens
        // Null and empty differ here: a null string leaves the box alone, while an empty one would
        // be typed in. The test tells them apart with isNull().
        QTest::addColumn<QString>("timeLeft"); // typed into its box before; null: as it was
        QTest::addColumn<QString>("opened");   // "F2" or "File menu"
        QTest::addColumn<QString>("chosen");   // typed into the dialog; null: nothing
        QTest::newRow("F2, a digit in the entry")
            << QStringList{u"10"_s, u"90"_s} << u"4"_s << QString() << u"F2"_s << QString();
        QTest::newRow("F2, Hard typed in, six seconds left")
            << QStringList{u"20"_s, u"30"_s} << u""_s << u"6"_s << u"F2"_s << u"Hard(0-999)"_s;
        QTest::newRow("File menu, a digit in the entry, Easy typed in")
            << QStringList{u"20"_s, u"30"_s} << u"4"_s << QString() << u"File menu"_s
            << u"Easy(0-9)"_s;
    }
    void cancelLeavesTheGameAsItWas()
    {
        QFETCH(QStringList, guesses);
        QFETCH(QString, pending);
        QFETCH(QString, timeLeft);
        QFETCH(QString, opened);
        QFETCH(QString, chosen);
        QVERIFY(QTest::qWaitForWindowActive(main().window()));
        for (const QString& number : guesses)
            guess(number);
        for (const QChar digit : pending)
            click(control<QPushButton>(main(), u"Num1", digit.digitValue()));
        if (!timeLeft.isNull())
            control<QLineEdit>(main(), u"timeLeft")->setText(timeLeft);
        // Taken once the guesses, the pending digits and the time are in place but before the
        // dialog opens, so a change made by opening it is caught as well as one made by Cancel.
        const QStringList before = game();
        if (opened == u"F2"_s)
            QVERIFY(press(main(), Qt::Key_F2));
        else
            control<MenuItem>(main(), u"newMnu")->trigger();
        QVERIFY(dialog().isLoaded());
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isVisible());
        if (!chosen.isNull())
            control<QComboBox>(dialog(), u"diffList")->setEditText(chosen);
        click(control<QPushButton>(dialog(), u"canNum"));

        QVERIFY(!dialog().isLoaded());
        QCOMPARE(game(), before);
        QCOMPARE(int(dialog().x), 50);
        QCOMPARE(int(dialog().g1), 5);
        QVERIFY(control<QPushButton>(main(), u"guess")->isEnabled());
        QCOMPARE(test->ends, 0);
        // The game goes on where it was: the entry becomes 48, the third try.
        for (const QChar digit : u"48"_s.sliced(pending.size()))
            click(control<QPushButton>(main(), u"Num1", digit.digitValue()));
        // With 4 pending, sliced(1) adds just the 8; with an empty entry, sliced(0) adds both
        // digits. Either way the guess is 48, which is 2 below the secret 50.
        click(control<QPushButton>(main(), u"guess"));
        QCOMPARE(int(main().g), 3);
        QCOMPARE(items(control<QListWidget>(main(), u"lstGuesses")),
                 guesses + QStringList{u"48"_s});
        QCOMPARE(control<QLabel>(main(), u"Label3")->text(), u"Higher, but very close!"_s);
    }

    // The dialog was opened during a game, so Cancel stays visible even when the game is won
    // behind it. Cancelling must not revive the finished game: guessing stays disabled.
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

    // Cancel leaves the first game untouched, so loseFirstGame() still has all five tries to use
    // up. The dialog it brings up must not carry over the typed Hard or the visible Cancel.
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
        // A null window shows that it is really gone, not merely hidden, before the values are
        // read again.
        QVERIFY(!dialog().window());
        QCOMPARE(int(dialog().x), 250);
        QCOMPARE(int(dialog().g1), 10);
        // The next game is played against the values the closed dialog kept.
        guess(u"250"_s);
        // last() passes over whatever messages the lost game left before this one.
        QCOMPARE(test->messages->texts.last(), u"Wow, you got it!"_s);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included in that file, after the
// class; without it the program does not link.
NUMBREL_TEST_MAIN(NewNumberTest)
#include "newnumber_test.moc"
