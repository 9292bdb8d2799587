// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The countdown: one tick a second takes a second off the time left, and at
// zero the entry is guessed for the player; the Timer option turns it off.
// The time left is read with a dot before its decimals in every language.

#include "newnumber/newnumber.h"
#include "support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// Time passes here by ticks fired by hand, so ten seconds of countdown need no waiting. Most tests
// start a game, set the time left by typing, tick, and then compare the box, the status bar and
// the list of guesses, which have to agree.
class CountdownTest : public QObject, ProgramFixture
{
    Q_OBJECT

    // A game whose secret is 50.
    Form1& start()
    {
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        return test->showMain();
    }

    void tick(int times = 1)
    {
        // A QVERIFY that fails in here leaves only this helper: the failure is recorded, but the
        // calling test goes on. With times at 0 nothing is fired, which
        // countdownStandsStillAfterTheGame() makes use of.
        for (int i = 0; i < times; ++i)
            QVERIFY(fire(control<QTimer>(main(), u"Timer1")));
    }

    // Replaces the time left as the player would, by typing in its box.
    void typeTimeLeft(const QString& text)
    {
        QLineEdit* box = control<QLineEdit>(main(), u"timeLeft");
        // The old text is deleted by a key of its own because an empty text sends no keys at all
        // and would leave the old time standing. The comparison at the end shows that the box took
        // every character, letters and commas included.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QCOMPARE(box->text(), text);
    }

    // The status bar's words for the time left and for the tries.
    struct Words {
        // Both end in a space, so that a test can append the number directly.
        QString secondsLeft;
        QString tries;
    };
    // Sets the program up in a row's language: "en" (American English) or
    // "de" (German, as in Germany).
    static Words useLanguage(const QString& language)
    {
        // Has to be called before start(), so that the windows are made in the row's language.
        // "en" changes nothing and relies on the English that cleanup() sets after each row.
        if (language == u"de"_s) {
            setUpApplication(*qApp, QLocale(QLocale::German, QLocale::Germany));
            return {u"Sekunden übrig: "_s, u"Versuche: "_s};
        }
        return {u"Seconds Left: "_s, u"Tries: "_s};
    }

    // Ctrl+T in the main window.
    void toggleTimer()
    {
        // A shortcut reaches only an active window, so the key is pressed once the window has
        // become one.
        QVERIFY(QTest::qWaitForWindowActive(main().window()));
        QVERIFY(press(main(), Qt::Key_T, Qt::ControlModifier));
    }

private Q_SLOTS:
    void cleanup()
    {
        // The program goes before the language is set back, so that the next row starts in English
        // with no window left from this one.
        test.reset();
        setUpApplication(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
        VERIFY_NO_WINDOWS_LEFT();
    }

    void countdownRunsFromTheStart()
    {
        Form1& form = start();
        QVERIFY(control<QTimer>(form, u"Timer1")->isActive());
        QCOMPARE(control<QTimer>(form, u"Timer1")->interval(), 1000);
        QVERIFY(control<MenuItem>(form, u"timerMnu")->isChecked());
        QVERIFY(control<QLineEdit>(form, u"timeLeft")->isVisible());
        QVERIFY(control<QLabel>(form, u"Label5")->isVisible());
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"10"_s);
        // No number yet: the panel first shows one at the first tick, while the box already says
        // 10.
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"Seconds Left:"_s);
    }

    void tickTakesASecondOff_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("whole") << u"en"_s << u"10"_s << u"9"_s;
        // Just above the limit: 2 - 1 leaves 1, and nothing is guessed yet.
        QTest::newRow("one left after the tick") << u"en"_s << u"2"_s << u"1"_s;
        // 8.3 - 1 in binary floating point is 7.300000000000001; written with 15 significant
        // digits it is 7.3 again.
        QTest::newRow("tenths, no binary tail") << u"en"_s << u"8.3"_s << u"7.3"_s;
        QTest::newRow("halves") << u"en"_s << u"2.5"_s << u"1.5"_s;
        // The 15 digits 123456789012345 are followed by 678 and so round up to ...346, with an
        // exponent for the rest.
        QTest::newRow("15 significant digits")
            << u"en"_s << u"123456789012345678"_s << u"1.23456789012346e+17"_s;
        // One second is far below the precision of such a number, so only its spelling changes, to
        // "1e+300".
        QTest::newRow("huge") << u"en"_s << u"1e300"_s << u"1e+300"_s;
        QTest::newRow("infinite") << u"en"_s << u"inf"_s << u"inf"_s;
        QTest::newRow("leading plus") << u"en"_s << u"+5"_s << u"4"_s;
        // German writes a comma before the decimals; the box keeps the dot.
        QTest::newRow("German, whole") << u"de"_s << u"10"_s << u"9"_s;
        QTest::newRow("German, decimal point") << u"de"_s << u"7.5"_s << u"6.5"_s;
        QTest::newRow("German, tenths") << u"de"_s << u"8.3"_s << u"7.3"_s;
    }
    void tickTakesASecondOff()
    {
        QFETCH(QString, language);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const Words words = useLanguage(language);
        Form1& form = start();
        typeTimeLeft(before);
        tick();
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), after);
        // The panel repeats the box's text exactly, so it has the dot in German as well.
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), words.secondsLeft + after);
        QCOMPARE(int(form.g), 0);
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), 0);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1), words.tries + u"0/5"_s);
    }

    void textThatIsNotANumberStartsAgainAtTen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << u"en"_s << u"abc"_s;
        QTest::newRow("empty") << u"en"_s << u""_s;
        // Taken as a number, it would never run out: nan less one is nan again, and no comparison
        // finds it at or below zero.
        QTest::newRow("nan") << u"en"_s << u"nan"_s;
        QTest::newRow("decimal comma") << u"en"_s << u"8,5"_s;
        // Reading as far as the digits go would give 5 and leave 4 after the tick; the text counts
        // as a whole or not at all.
        QTest::newRow("number then letters") << u"en"_s << u"5s"_s;
        QTest::newRow("minus alone") << u"en"_s << u"-"_s;
        // Not even in German, whose numbers are written so.
        QTest::newRow("German, decimal comma") << u"de"_s << u"7,5"_s;
        // Read as half a second, this would run out at the first tick and guess. Starting again at
        // ten shows that the comma is not read as a decimal sign.
        QTest::newRow("German, half a second with a comma") << u"de"_s << u"0,5"_s;
    }
    void textThatIsNotANumberStartsAgainAtTen()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        const Words words = useLanguage(language);
        Form1& form = start();
        typeTimeLeft(text);
        tick();
        // The tick that finds no number only puts the 10 there and takes nothing off it; the next
        // one makes it 9.
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"10"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2),
                 words.secondsLeft + u"10"_s);
        QCOMPARE(int(form.g), 0);
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), 0);
        // It counts on from there.
        tick();
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"9"_s);
    }

    void reachingZeroGuesses_data()
    {
        QTest::addColumn<QString>("before");
        // Each of these is at or below zero once a second is taken off: 1 gives 0, 0.5 gives -0.5
        // and -3 gives -4. The limit is therefore tested after the subtraction, and not for zero
        // alone.
        QTest::newRow("one second left") << u"1"_s;
        QTest::newRow("half a second left") << u"0.5"_s;
        QTest::newRow("zero") << u"0"_s;
        QTest::newRow("negative") << u"-3"_s;
        QTest::newRow("minus infinity") << u"-inf"_s;
    }
    void reachingZeroGuesses()
    {
        QFETCH(QString, before);
        Form1& form = start();
        // Puts a 3 in the entry for the countdown to guess. As the secret is 50, the hint must be
        // "Higher!".
        click(control<QPushButton>(form, u"Num1", 3));
        typeTimeLeft(before);
        tick();
        QCOMPARE(int(form.g), 1);
        QCOMPARE(int(form.y), 3);
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), QStringList{u"3"_s});
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"Higher!"_s);
        // The forced guess has all the effects of one made by hand: four tries left, one of five
        // used, an empty entry and ten seconds again.
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), u"4"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1), u"Tries: 1/5"_s);
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), u""_s);
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"10"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"Seconds Left: 10"_s);
    }

    void tenTicksAfterAGuessForceTheNext()
    {
        Form1& form = start();
        guess(u"20"_s);
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"10"_s);
        // Nine ticks lead from 10 down to 1 without a guess; the tenth, after the loop, makes it.
        for (int left = 9; left >= 1; --left) {
            tick();
            QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), QString::number(left));
            QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2),
                     QString(u"Seconds Left: %1"_s).arg(left));
            QCOMPARE(int(form.g), 1);
        }
        tick();
        QCOMPARE(int(form.g), 2);
        // The guess of 20 emptied the entry, so the forced one is listed as an empty text.
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), (QStringList{u"20"_s, u""_s}));
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"10"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"Seconds Left: 10"_s);
        // And the next ten as well.
        tick(10);
        // The forced guess started the countdown at ten again, so ten more ticks make one more
        // guess, the third of five.
        QCOMPARE(int(form.g), 3);
    }

    void timeOutGuessesTheEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("won");
        // The list shows the entry as it was, an empty text, while the value compared with the
        // secret is 0.
        QTest::newRow("empty entry counts as 0") << u""_s << 0 << u"Higher!"_s << false;
        QTest::newRow("one digit typed") << u"7"_s << 7 << u"Higher!"_s << false;
        QTest::newRow("the secret typed") << u"50"_s << 50 << u"Wow, you got it!"_s << true;
    }
    void timeOutGuessesTheEntry()
    {
        QFETCH(QString, entry);
        QFETCH(int, value);
        QFETCH(QString, hint);
        QFETCH(bool, won);
        Form1& form = start();
        // Clicks the digits from left to right, so "50" is button 5 and then button 0.
        for (const QChar digit : entry)
            click(control<QPushButton>(form, u"Num1", digit.digitValue()));
        // Nine ticks and then one, to show that the guess comes at the tenth and not before.
        tick(9);
        QCOMPARE(int(form.g), 0);
        tick();
        QCOMPARE(int(form.g), 1);
        QCOMPARE(int(form.y), value);
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), QStringList{entry});
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), hint);
        // A win turns the guess button off, opens the dialog and gives a message with the same
        // words as the hint; a wrong guess does none of this.
        QCOMPARE(control<QPushButton>(form, u"guess")->isEnabled(), !won);
        QCOMPARE(dialog().isLoaded(), won);
        QCOMPARE(test->messages->texts, won ? QStringList{hint} : QStringList());
    }

    void timeOutOnTheLastTryLoses()
    {
        Form1& form = start();
        // Four wrong guesses leave one try. The last of them, 80, is above 50, hence "Lower!"
        // together with the warning.
        for (const QString& number : {u"10"_s, u"20"_s, u"90"_s, u"80"_s})
            guess(number);
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"Lower!  Last Guess"_s);
        // Nothing has been entered, so the time running out guesses 0, which is wrong and uses up
        // the fifth try.
        tick(10);
        const QString loss = u"Sorry, the number was 50. Please try again!"_s;
        QCOMPARE(int(form.g), 5);
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), loss);
        QCOMPARE(test->messages->texts, QStringList{loss});
        QVERIFY(!control<QPushButton>(form, u"guess")->isEnabled());
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), u"0"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1), u"Tries: 5/5"_s);
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
        // isHidden() is true only for a control that was itself hidden. Asking for not visible
        // would also hold if merely its window were not on show.
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isHidden());
    }

    // Once a game is over, lost or won, the countdown stands still until the
    // next game: its ticks change nothing, not even a time typed in.
    void countdownStandsStillAfterTheGame_data()
    {
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<int>("ticksToTheEnd"); // after the guesses
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("typed"); // into the time-left box once it is over
        QTest::addColumn<QString>("timeLeft");
        // A null QString() means that nothing is typed, which is not the same as typing an empty
        // text.
        QTest::newRow("lost as the time ran out on the last try")
            << QStringList{u"10"_s, u"20"_s, u"90"_s, u"80"_s} << 10
            << u"Sorry, the number was 50. Please try again!"_s << QString() << u"10"_s;
        // With one second in the box, a countdown still running would guess at the very next tick;
        // the 1 has to stay.
        QTest::newRow("won, one second typed in")
            << QStringList{u"50"_s} << 0 << u"Wow, you got it!"_s << u"1"_s << u"1"_s;
    }
    void countdownStandsStillAfterTheGame()
    {
        QFETCH(QStringList, guesses);
        QFETCH(int, ticksToTheEnd);
        QFETCH(QString, message);
        QFETCH(QString, typed);
        QFETCH(QString, timeLeft);
        Form1& form = start();
        for (const QString& number : guesses)
            guess(number);
        tick(ticksToTheEnd);
        QCOMPARE(test->messages->texts, QStringList{message});
        const int tries = int(form.g);
        // Five for the lost game, four guesses and the one forced by ten ticks; one for the game
        // won, where no tick is fired.
        QCOMPARE(tries, int(guesses.size()) + (ticksToTheEnd > 0 ? 1 : 0));
        if (!typed.isNull())
            typeTimeLeft(typed);

        // More than two whole countdowns, so one that went on would show in the box, the list or
        // the messages.
        tick(25);
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), timeLeft);
        // Still 10 in the row that typed 1: the panel changes with a tick that counts, not with
        // the typing.
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"Seconds Left: 10"_s);
        QCOMPARE(int(form.g), tries);
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), tries);
        QCOMPARE(test->messages->texts, QStringList{message});
    }

    void timerOptionOffHidesAndStopsTheCountdown()
    {
        Form1& form = start();
        // Brings the time down to 7 first, so that the option is turned off in the middle of a
        // countdown.
        tick(3);
        toggleTimer();
        QVERIFY(!control<MenuItem>(form, u"timerMnu")->isChecked());
        QVERIFY(!control<QLineEdit>(form, u"timeLeft")->isVisible());
        QVERIFY(!control<QLabel>(form, u"Label5")->isVisible());
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"N/A"_s);

        // The box can be typed in although it is hidden. With 1 in it, the first tick that counted
        // would guess, so twenty without effect show that none did.
        typeTimeLeft(u"1"_s);
        tick(20);
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"1"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"N/A"_s);
        QCOMPARE(int(form.g), 0);
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), 0);
        // The timer keeps running; only its ticks do nothing.
        QVERIFY(control<QTimer>(form, u"Timer1")->isActive());
    }

    void timerOptionOnAgainRestartsAtTen()
    {
        Form1& form = start();
        // 10 - 4 leaves 6. Turning the option off and on again must give the full ten and not go
        // on from 6.
        tick(4);
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"6"_s);
        toggleTimer();
        toggleTimer();
        QVERIFY(control<MenuItem>(form, u"timerMnu")->isChecked());
        QVERIFY(control<QLineEdit>(form, u"timeLeft")->isVisible());
        QVERIFY(control<QLabel>(form, u"Label5")->isVisible());
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"10"_s);
        // The panel keeps its N/A until the next tick.
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"N/A"_s);
        tick();
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"9"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"Seconds Left: 9"_s);
        // With the tick before, these make ten since the option came back on, and the tenth
        // guesses.
        tick(9);
        QCOMPARE(int(form.g), 1);
    }

    void guessWhileTheTimerIsOff()
    {
        Form1& form = start();
        toggleTimer();
        typeTimeLeft(u"4"_s);
        guess(u"30"_s);
        QCOMPARE(int(form.g), 1);
        // The guess sets the hidden box from 4 back to 10 even with the option off, but neither
        // shows it nor writes to the panel.
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"10"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"N/A"_s);
        QVERIFY(!control<QLineEdit>(form, u"timeLeft")->isVisible());
    }
};

NUMBREL_TEST_MAIN(CountdownTest)
#include "countdown_test.moc"
