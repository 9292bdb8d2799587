// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing a game in the main window: the digit pad, Clear, the Guess button,
// hints and pictures, the tries, the end of a game. (Enter and the other keys:
// keyboard_test.)

#include "newnumber/newnumber.h"
#include "support.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>

// Plays whole games against a fresh program per test function or data row and reads the results
// off the widgets. A test calls start() with the one random number that fixes the secret, enters
// guesses through the fixture's helpers, then compares labels, boxes, status bar and list;
// cleanup() takes the program down again. Most tests pass 0.5, which makes the secret 50, so the
// expected hints follow from the distance to 50. The program lives in the fixture's test member,
// so the form that start() returns is valid only until cleanup() resets it.
class GameTest : public QObject, ProgramFixture
{
    Q_OBJECT

    Form1& start(double random)
    {
        // A script of a single value repeats, so a later draw in the same program gets this number
        // too.
        test = std::make_unique<TestProgram>(QList<double>{random});
        return test->showMain();
    }

private Q_SLOTS:
    // QtTest runs this after each test function and each data row, also after a failed one. The
    // program has to go first: while it lives, its own windows would count as left over.
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void firstGameStartsAtMediumLevel()
    {
        // 0.5 * 99 is 49.5, rounded down to 49, plus 1 gives 50.
        Form1& form = start(0.5);
        QCOMPARE(int(dialog().x), 50); // 1 + floor(0.5 * 99)
        QCOMPARE(int(dialog().g1), 5);
        QCOMPARE(int(form.g), 0);
        QCOMPARE(test->random->seedings, 1);
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), u"5"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1), u"Tries: 0/5"_s);
        // The panel has its caption but no number yet; missShowsHint finds "Seconds Left: 10"
        // there after the first guess.
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"Seconds Left:"_s);
        QCOMPARE(control<QLabel>(form, u"Label2")->text(), u"(0-99)"_s);
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"No Suggestions"_s);
        QCOMPARE(shownPicture(form), hintPicture::questionMark);
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), u""_s);
        QCOMPARE(control<QLineEdit>(form, u"num")->maxLength(), 2);
        QVERIFY(control<QPushButton>(form, u"guess")->isEnabled());
        QVERIFY(control<QListWidget>(form, u"lstGuesses")->isVisible());
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), 0);
        QVERIFY(control<MenuItem>(form, u"timerMnu")->isChecked());
        QVERIFY(control<MenuItem>(form, u"statMnu")->isChecked());
        QVERIFY(control<MenuItem>(form, u"listMnu")->isChecked());
        // The values compared at the top were read through dialog() although the dialog is not
        // loaded, so neither those reads nor the start of the first game may load it.
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(form.window()->windowTitle(), u"Numbrel"_s);
    }

    void secretSpansOneTo99_data()
    {
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("secret");
        // The two ends of the range: 1 + floor(0.0 * 99) is 1, and 0.999999 * 99 is just under 99,
        // so it rounds down to 98 and gives 99. A draw of exactly 1.0 would give 100, one past the
        // "(0-99)" label's end.
        QTest::newRow("lowest") << 0.0 << 1;
        QTest::newRow("highest") << 0.999999 << 99;
    }
    void secretSpansOneTo99()
    {
        QFETCH(double, random);
        QFETCH(int, secret);
        start(random);
        QCOMPARE(int(dialog().x), secret);
    }

    void windowHasItsDesignSize()
    {
        Form1& form = start(0.5);
        // The numbers fit together: the Guess button ends at 100 + 25 = 125, where the status bar
        // begins, and the bar ends at 125 + 17 = 142, the client height.
        QCOMPARE(form.window()->client()->size(), QSize(247, 142));
        QCOMPARE(control<QPushButton>(form, u"Num1", 5)->geometry(), QRect(200, 18, 17, 17));
        QCOMPARE(control<QPushButton>(form, u"Num1", 0)->geometry(), QRect(200, 50, 17, 17));
        QCOMPARE(control<QPushButton>(form, u"guess")->geometry(), QRect(176, 100, 65, 25));
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->geometry(), QRect(0, 125, 247, 17));
    }

    void digitPadBuildsTheEntry_data()
    {
        QTest::addColumn<QString>("presses"); // digits, and C for Clear
        QTest::addColumn<QString>("entry");
        QTest::newRow("one digit") << u"4"_s << u"4"_s;
        QTest::newRow("two digits, right to left") << u"42"_s << u"42"_s;
        // The entry is text, so a leading zero stays; missShowsHint covers its value, 7.
        QTest::newRow("zero first") << u"07"_s << u"07"_s;
        // The third press is dropped rather than pushing the first digit out, which would give
        // "23".
        QTest::newRow("full entry drops a third digit") << u"123"_s << u"12"_s;
        QTest::newRow("clear") << u"12C"_s << u""_s;
        QTest::newRow("clear then type") << u"9C3"_s << u"3"_s;
    }
    void digitPadBuildsTheEntry()
    {
        QFETCH(QString, presses);
        QFETCH(QString, entry);
        Form1& form = start(0.5);
        // C has to be told apart before digitValue() is used, since that gives -1 for a character
        // that is no digit, and -1 is no index of a pad button.
        for (const QChar key : presses)
            click(key == QLatin1Char('C') ? control<QPushButton>(form, u"clear1")
                                          : control<QPushButton>(form, u"Num1", key.digitValue()));
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), entry);
    }

    // The first four rows sit on both sides of the "very close" limit: 59 and 41 are 9 away from
    // 50 and count as close, 60 and 40 are 10 away and do not.
    void missShowsHint_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("value");
        // The secret is 50.
        QTest::newRow("9 above") << u"59"_s << u"Lower, but very close!"_s << hintPicture::downArrow
                                 << 59;
        QTest::newRow("10 above") << u"60"_s << u"Lower!"_s << hintPicture::downArrow << 60;
        QTest::newRow("9 below") << u"41"_s << u"Higher, but very close!"_s << hintPicture::upArrow
                                 << 41;
        QTest::newRow("10 below") << u"40"_s << u"Higher!"_s << hintPicture::upArrow << 40;
        // An empty entry is a guess of 0 and, like the other rows, uses up a try.
        QTest::newRow("empty entry") << u""_s << u"Higher!"_s << hintPicture::upArrow << 0;
        QTest::newRow("0 then 7") << u"07"_s << u"Higher!"_s << hintPicture::upArrow << 7;
    }
    void missShowsHint()
    {
        QFETCH(QString, entry);
        QFETCH(QString, hint);
        QFETCH(int, picture);
        QFETCH(int, value);
        Form1& form = start(0.5);
        guess(entry);
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), hint);
        QCOMPARE(shownPicture(form), picture);
        QCOMPARE(int(form.y), value);
        QCOMPARE(int(form.g), 1);
        // One of five tries is used: the box counts down to 4 while the status bar counts up to
        // 1/5.
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), u"4"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1), u"Tries: 1/5"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"Seconds Left: 10"_s);
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"10"_s);
        // The list keeps the entry as typed, not its value: "07" stays "07", and an empty entry
        // adds one blank item, which differs from an empty list.
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), QStringList{entry});
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->currentRow(), 0);
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), u""_s);
        QVERIFY(control<QPushButton>(form, u"guess")->isEnabled());
        QCOMPARE(test->messages->texts, QStringList());
        QVERIFY(!dialog().isLoaded());
    }

    // A game at this level has five tries, so the warning comes with the hint for the fourth miss,
    // when the box shows one try left.
    void fourthGuessIsTheLastAndFifthLoses()
    {
        Form1& form = start(0.5);
        const QStringList hints = {u"Higher!"_s, u"Higher!"_s, u"Lower!"_s,
                                   u"Lower!  Last Guess"_s};
        const QStringList guesses = {u"10"_s, u"20"_s, u"90"_s, u"80"_s};
        for (int i = 0; i < 4; ++i) {
            guess(guesses[i]);
            QCOMPARE(control<QLabel>(form, u"Label3")->text(), hints[i]);
            QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), QString::number(4 - i));
        }
        QVERIFY(!dialog().isLoaded());

        // 55 is only 5 above the secret, yet the loss text takes the place of the "very close"
        // hint.
        guess(u"55"_s);
        const QString loss = u"Sorry, the number was 50. Please try again!"_s;
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), loss);
        QCOMPARE(shownPicture(form), hintPicture::exclamationMark);
        QCOMPARE(test->messages->texts, QStringList{loss});
        QVERIFY(!control<QPushButton>(form, u"guess")->isEnabled());
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), u""_s);
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), u"0"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1), u"Tries: 5/5"_s);
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")),
                 (QStringList{u"10"_s, u"20"_s, u"90"_s, u"80"_s, u"55"_s}));
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->currentRow(), 4);
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
        // isHidden() is true for a button hidden explicitly, whereas isVisible() would also be
        // false because of a parent not on screen.
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isHidden());
    }

    void win_data()
    {
        QTest::addColumn<int>("missesFirst");
        // Four misses make the win fall on the fifth and last try, where running out of tries must
        // not turn it into a loss: 0 left, "Tries: 5/5".
        QTest::newRow("first try") << 0;
        QTest::newRow("last try") << 4;
    }
    void win()
    {
        QFETCH(int, missesFirst);
        Form1& form = start(0.5);
        // The same wrong number again still costs a try, which the counts below rely on.
        for (int i = 0; i < missesFirst; ++i)
            guess(u"10"_s);
        guess(u"50"_s);
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"Wow, you got it!"_s);
        QCOMPARE(shownPicture(form), hintPicture::exclamationMark);
        QCOMPARE(test->messages->texts, QStringList{u"Wow, you got it!"_s});
        QVERIFY(!control<QPushButton>(form, u"guess")->isEnabled());
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), u"50"_s); // the winning number stays
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), QString::number(4 - missesFirst));
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1),
                 QString(u"Tries: %1/5"_s).arg(missesFirst + 1));
        QVERIFY(dialog().isLoaded());
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isHidden());
    }

    // What the player has in front of them while the end-of-game message is
    // up: the game-over picture, Guess already disabled, the entry as the
    // last guess left it, no dialog yet; and a countdown tick then changes
    // nothing.
    void endOfGameShowsItsMessageLast_data()
    {
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QString>("entryDuringMessage");
        QTest::addColumn<QString>("hint");
        QTest::newRow("win") << QStringList{u"20"_s, u"50"_s} << u"50"_s << u"Wow, you got it!"_s;
        // All five numbers miss. The last one, 5, is still in the entry during the message, while
        // fourthGuessIsTheLastAndFifthLoses finds the entry empty afterwards, so a loss clears it
        // once the box is closed.
        QTest::newRow("loss") << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s} << u"5"_s
                              << u"Sorry, the number was 50. Please try again!"_s;
    }
    void endOfGameShowsItsMessageLast()
    {
        QFETCH(QStringList, guesses);
        QFETCH(QString, entryDuringMessage);
        QFETCH(QString, hint);
        Form1& form = start(0.5);
        QStringList seen;
        // Runs inside the guess() call that ends the game. The state is collected as text and
        // compared later, because a QCOMPARE that fails in here would leave only the lambda, not
        // the test.
        test->messages->onShow = [&](const QString& text) {
            // Time and list are noted before the tick is fired, so that a change it makes would
            // show in the comparison.
            const QString timeBefore = control<QLineEdit>(form, u"timeLeft")->text();
            const QStringList listBefore = items(control<QListWidget>(form, u"lstGuesses"));
            const bool ticked = fire(control<QTimer>(form, u"Timer1"));
            seen = QStringList{
                text,
                QString::number(shownPicture(form)),
                control<QPushButton>(form, u"guess")->isEnabled() ? u"Guess enabled"_s
                                                                  : u"Guess disabled"_s,
                u"entry "_s + control<QLineEdit>(form, u"num")->text(),
                dialog().isLoaded() ? u"dialog shown"_s : u"no dialog"_s,
                ticked ? u"ticked"_s : u"timer stopped"_s,
                u"time left "_s + control<QLineEdit>(form, u"timeLeft")->text(),
                control<QLineEdit>(form, u"timeLeft")->text() == timeBefore ? u"time kept"_s
                                                                            : u"time changed"_s,
                items(control<QListWidget>(form, u"lstGuesses")) == listBefore ? u"list kept"_s
                                                                               : u"list changed"_s,
                QString::number(form.g)};
        };
        for (const QString& number : guesses)
            guess(number);

        // If no message came up, seen is still empty and this fails. The last item is the number
        // of guesses made: 2 for the win, 5 for the loss.
        QCOMPARE(seen, (QStringList{hint, QString::number(hintPicture::exclamationMark),
                                    u"Guess disabled"_s, u"entry "_s + entryDuringMessage,
                                    u"no dialog"_s, u"ticked"_s, u"time left 10"_s, u"time kept"_s,
                                    u"list kept"_s, QString::number(guesses.size())}));
        // During the message the dialog was not loaded; now that guess() has returned it is, which
        // fixes the order of the two.
        QVERIFY(dialog().isLoaded());
    }

    void listHiddenStillRecordsTheGuess()
    {
        Form1& form = start(0.5);
        // The menu item starts checked, so one trigger hides the list.
        control<MenuItem>(form, u"listMnu")->trigger();
        QVERIFY(!control<QListWidget>(form, u"lstGuesses")->isVisible());
        // Puts the focus on a known widget before the guess, the counterpart of
        // shownListTakesTheFocus.
        control<QLineEdit>(form, u"num")->setFocus();
        guess(u"45"_s);
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), QStringList{u"45"_s});
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->currentRow(), 0);
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"Higher, but very close!"_s);
        QVERIFY(!control<QListWidget>(form, u"lstGuesses")->hasFocus());
    }

    void shownListTakesTheFocus()
    {
        Form1& form = start(0.5);
        // hasFocus() is true only in the active window, so without this wait the check below could
        // fail on a slow window system.
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        guess(u"45"_s);
        QVERIFY(control<QListWidget>(form, u"lstGuesses")->hasFocus());
    }

    // What a screen reader hears: the hint picture names what it shows, the
    // boxes say what they hold.
    void readableThroughAccessibility()
    {
        Form1& form = start(0.5);
        const auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        const auto value = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Value);
        };
        QCOMPARE(name(control<QLabel>(form, u"hintImg")), u"Question mark: no suggestion yet"_s);
        guess(u"20"_s);
        QCOMPARE(name(control<QLabel>(form, u"hintImg")), u"Up arrow: the number is higher"_s);
        guess(u"90"_s);
        QCOMPARE(name(control<QLabel>(form, u"hintImg")), u"Down arrow: the number is lower"_s);
        // With 20 and 90 before them, these three misses use up the five tries, so the picture
        // turns to the game-over one.
        guess(u"60"_s);
        guess(u"40"_s);
        guess(u"45"_s);
        QCOMPARE(name(control<QLabel>(form, u"hintImg")), u"Exclamation mark: the game is over"_s);

        QCOMPARE(name(control<QLineEdit>(form, u"num")), u"Your guess"_s);
        QCOMPARE(name(control<QLineEdit>(form, u"Text1")), u"Tries left"_s);
        QCOMPARE(value(control<QLineEdit>(form, u"Text1")), u"0"_s);
        QCOMPARE(name(control<QLineEdit>(form, u"timeLeft")), u"Time left"_s);
        QCOMPARE(value(control<QLineEdit>(form, u"timeLeft")), u"10"_s);
        QCOMPARE(name(control<QLabel>(form, u"Label3")), control<QLabel>(form, u"Label3")->text());
        QCOMPARE(name(control<QPushButton>(form, u"Num1", 7)), u"7"_s);
    }

    // Walks the focus chain from the entry box and expects each control in turn, with the digits
    // from 1 to 9 and 0 last.
    void tabOrderFollowsTheDesign()
    {
        Form1& form = start(0.5);
        QList<QWidget*> expected = {control<QLineEdit>(form, u"num"),
                                    control<QPushButton>(form, u"guess"),
                                    control<QLineEdit>(form, u"Text1")};
        for (int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
            expected.append(control<QPushButton>(form, u"Num1", digit));
        expected += {control<QPushButton>(form, u"clear1"), control<QLineEdit>(form, u"timeLeft"),
                     control<QListWidget>(form, u"lstGuesses")};
        QWidget* widget = control<QLineEdit>(form, u"num");
        for (QWidget* next : expected.mid(1)) {
            widget = widget->nextInFocusChain();
            // The chain also holds widgets that take no focus, such as labels, which Tab passes
            // over. The loop ends because the chain is a ring that contains the focusable entry
            // box.
            while (widget->focusPolicy() == Qt::NoFocus)
                widget = widget->nextInFocusChain();
            QCOMPARE(widget, next);
        }
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so its generated moc code must be included
// below; without it the test would not link.
NUMBREL_TEST_MAIN(GameTest)
#include "game_test.moc"
