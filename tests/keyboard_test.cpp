// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing from the keyboard: the digit keys press the pad, Backspace takes
// back a digit, Delete clears, wherever the focus is, except in the time-left
// box, which the player may edit.

#include "newnumber/newnumber.h"
#include "support.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// Checks what key presses do to the game's main window. The table-driven tests name a control and
// a list of keys per row: they start a game, give that control the focus, send the keys one by one
// and read the entry, the guess list and the focus back. The other tests set up the form by hand
// but send their keys through the same helpers. All of them work on the program held in test, so
// start() comes first, and cleanup() destroys that program before the next row runs.
struct Key {
    int key;
    // The default lets a row write {Qt::Key_4} for a plain key and name modifiers only where they
    // matter.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Keys = QList<Key>;

// Qt marks keys of the numeric pad with KeypadModifier, so code that accepts a digit only without
// modifiers would miss them. Rows built with this cover that case.
Key keypad(int key)
{
    return {key, Qt::KeypadModifier};
}

} // namespace

// Lets a QTest column and QFETCH carry a Keys value. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Keys)

class KeyboardTest : public QObject, ProgramFixture
{
    Q_OBJECT

    // A Medium game (two-digit entry) in the active main window.
    Form1& start()
    {
        // With 0.5 the secret is 50: keysAfterAWonGame() wins with that number, and a guess of 4
        // is answered with "Higher!".
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        Form1& form = test->showMain();
        // A widget has keyboard focus only while its window is active. qFail records the failure
        // but does not leave this function, so the form is returned either way.
        if (!QTest::qWaitForWindowActive(form.window()))
            QTest::qFail("the main window did not become active", __FILE__, __LINE__);
        return form;
    }

    // The control a row names as where the focus is.
    QWidget* focusTarget(Form1& form, const QString& name)
    {
        if (name == u"entry"_s)
            return control<QLineEdit>(form, u"num");
        // Index 7 is the button for the digit 7. No row types a 7 with the focus here, so if a key
        // pressed the focused button by mistake, the extra 7 would show in the entry or the guess.
        if (name == u"digit button"_s)
            return control<QPushButton>(form, u"Num1", 7);
        if (name == u"Clear"_s)
            return control<QPushButton>(form, u"clear1");
        if (name == u"Guess"_s)
            return control<QPushButton>(form, u"guess");
        if (name == u"list"_s)
            return control<QListWidget>(form, u"lstGuesses");
        if (name == u"time-left box"_s)
            return control<QLineEdit>(form, u"timeLeft");
        // Ends the run on a misspelt name in a row, before a null pointer reaches setFocus().
        qFatal("no control is called \"%s\" here", qUtf8Printable(name));
        return nullptr;
    }

    // A failed QVERIFY returns from this helper only: the remaining keys are not sent, but the
    // calling test goes on to its own checks.
    void type(Form1& form, const Keys& keys)
    {
        for (const Key& key : keys)
            QVERIFY(press(form, key.key, key.modifiers));
    }

private Q_SLOTS:
    // QTest runs this after every row, also after a failed one. The program has to go first, or
    // its own windows would count as left over.
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void keysBuildTheEntry_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("entry");

        QTest::newRow("main-row digits") << u"entry"_s << Keys{{Qt::Key_4}, {Qt::Key_2}} << u"42"_s;
        // The entry is text, so the leading zero stays: 0 and 9 give "09", not "9".
        QTest::newRow("keypad digits")
            << u"entry"_s << Keys{keypad(Qt::Key_0), keypad(Qt::Key_9)} << u"09"_s;
        QTest::newRow("a full entry drops the digit")
            << u"entry"_s << Keys{{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}} << u"12"_s;
        QTest::newRow("Backspace takes back the last digit")
            << u"entry"_s << Keys{{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Backspace}} << u"1"_s;
        QTest::newRow("Backspace on an empty entry")
            << u"entry"_s << Keys{{Qt::Key_Backspace}, {Qt::Key_5}} << u"5"_s;
        QTest::newRow("Delete clears")
            << u"entry"_s << Keys{{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Delete}} << u""_s;
        QTest::newRow("keypad Delete clears")
            << u"entry"_s << Keys{{Qt::Key_3}, keypad(Qt::Key_Delete)} << u""_s;
        QTest::newRow("the entry takes no typing")
            << u"entry"_s << Keys{{Qt::Key_A}, {Qt::Key_Minus}, {Qt::Key_Space}} << u""_s;
        // Some layouts need Shift for the digits of the main row, so the key arrives as Key_6 with
        // ShiftModifier and still has to count as 6.
        QTest::newRow("a shifted digit, as some layouts type it")
            << u"entry"_s << Keys{{Qt::Key_6, Qt::ShiftModifier}} << u"6"_s;
        QTest::newRow("Ctrl and Alt with a digit are no digits")
            << u"entry"_s << Keys{{Qt::Key_1, Qt::ControlModifier}, {Qt::Key_2, Qt::AltModifier}}
            << u""_s;
        // The entry goes from "3" to "" to "4".
        QTest::newRow("focus on a digit button")
            << u"digit button"_s << Keys{{Qt::Key_3}, {Qt::Key_Backspace}, {Qt::Key_4}} << u"4"_s;
        QTest::newRow("focus on Clear") << u"Clear"_s << Keys{{Qt::Key_8}} << u"8"_s;
        QTest::newRow("focus on Guess") << u"Guess"_s << Keys{keypad(Qt::Key_8)} << u"8"_s;
        // The entry goes from "1" to "11", to "" and to "2". A list would otherwise take typed
        // characters as a search among its items.
        QTest::newRow("focus on the list")
            << u"list"_s << Keys{{Qt::Key_1}, {Qt::Key_1}, {Qt::Key_Delete}, {Qt::Key_2}} << u"2"_s;
    }
    void keysBuildTheEntry()
    {
        QFETCH(QString, focus);
        QFETCH(Keys, keys);
        QFETCH(QString, entry);
        Form1& form = start();
        QWidget* target = focusTarget(form, focus);
        target->setFocus();
        // Without this check a control that refuses the focus would let the row pass while testing
        // something else.
        QVERIFY(target->hasFocus());
        type(form, keys);
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), entry);
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), 0); // typing guesses nothing
        QVERIFY(target->hasFocus());
    }

    // One press of Enter is one guess, whichever control has the focus, the
    // time-left box too; the keypad's Enter comes with the keypad modifier,
    // some keyboards send Enter without it.
    void enterGuessesOnce_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Keys>("keys");
        for (const char* focus :
             {"entry", "digit button", "Clear", "Guess", "list", "time-left box"}) {
            QTest::addRow("%s, Return", focus)
                << QString::fromLatin1(focus) << Keys{{Qt::Key_Return}};
            QTest::addRow("%s, keypad Enter", focus)
                << QString::fromLatin1(focus) << Keys{keypad(Qt::Key_Enter)};
        }
        QTest::newRow("time-left box, Enter") << u"time-left box"_s << Keys{{Qt::Key_Enter}};
    }
    void enterGuessesOnce()
    {
        QFETCH(QString, focus);
        QFETCH(Keys, keys);
        Form1& form = start();
        // Entered by mouse before the focus moves, so the guess is 4 in every row.
        click(control<QPushButton>(form, u"Num1", 4));
        QWidget* target = focusTarget(form, focus);
        target->setFocus();
        QVERIFY(target->hasFocus());
        type(form, keys);
        // Exactly one item: if the focused button and the window both acted on the same Enter, a
        // second guess or a changed entry would follow.
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), QStringList{u"4"_s});
        // Text1 shows the tries left, five less one. That it equals the guessed number is chance.
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), u"4"_s);
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"Higher!"_s);
    }

    // The pad's own procedure: the digit goes through the same path as a click.
    void digitKeysFollowTheLevelsEntryLength()
    {
        Form1& form = start();
        // A third place shows that the keys follow the box's current limit: the first three nines
        // fit, the fourth is dropped. A fixed limit of two would give "99".
        control<QLineEdit>(form, u"num")->setMaxLength(3);
        type(form, {{Qt::Key_9}, keypad(Qt::Key_9), {Qt::Key_9}, {Qt::Key_9}});
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), u"999"_s);
    }

    void keysGoToTheTimeLeftBoxWhileItHasTheFocus()
    {
        Form1& form = start();
        click(control<QPushButton>(form, u"Num1", 5));
        control<QLineEdit>(form, u"timeLeft")->setFocus();
        // With everything selected the first digit replaces the old time. The text then goes from
        // "2" to "25", to "2" and to "20".
        control<QLineEdit>(form, u"timeLeft")->selectAll();
        type(form, {{Qt::Key_2}, keypad(Qt::Key_5), {Qt::Key_Backspace}, {Qt::Key_0}});
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"20"_s);
        // Puts the cursor before the 2, so that Delete removes just that digit and leaves "0". Had
        // Delete cleared the pad's entry instead, the 5 checked below would be gone.
        control<QLineEdit>(form, u"timeLeft")->home(false);
        QVERIFY(press(form, Qt::Key_Delete));
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"0"_s);
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), u"5"_s);

        // Enter still guesses from there.
        QVERIFY(press(form, Qt::Key_Return));
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), QStringList{u"5"_s});
    }

    // With the menu bar in keyboard mode (Alt alone), its keys are its own.
    void theMenuBarKeepsItsKeys()
    {
        Form1& form = start();
        QVERIFY(press(form, Qt::Key_Alt));
        QVERIFY(control<QMenuBar>(form, u"menuBar")->hasFocus());
        type(form, {{Qt::Key_3}});
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), u""_s);
        // Enter opens the menu it is on, and guesses nothing.
        QTest::keyClick(control<QMenuBar>(form, u"menuBar"), Qt::Key_Return);
        // Polls through the event loop until the popup is up, so the lines after it can rely on
        // one being there.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget(), control<QMenu>(form, u"fileMnu"));
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), 0);
        control<QMenu>(form, u"fileMnu")->close();
    }

    // After a won game, with the dialog put away: the keys still build the
    // entry, which keeps the winning number until then, and Enter guesses
    // nothing.
    void keysAfterAWonGame_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("entry");
        // The entry starts as "50". Whatever the 1 does to it, Delete empties it, so only the 2
        // remains.
        QTest::newRow("digits, Delete")
            << Keys{{Qt::Key_1}, {Qt::Key_Delete}, {Qt::Key_2}} << u"2"_s;
        QTest::newRow("Return") << Keys{{Qt::Key_Return}} << u"50"_s;
        QTest::newRow("keypad Enter") << Keys{keypad(Qt::Key_Enter)} << u"50"_s;
        QTest::newRow("a digit, then Return")
            << Keys{{Qt::Key_Delete}, {Qt::Key_7}, {Qt::Key_Return}} << u"7"_s;
    }
    void keysAfterAWonGame()
    {
        QFETCH(Keys, keys);
        QFETCH(QString, entry);
        Form1& form = start();
        ::guess(form, u"50"_s);
        QVERIFY(!control<QPushButton>(form, u"guess")->isEnabled());
        // Winning has opened the new-number dialog; it is unloaded so that the keys are tried on
        // the main window alone.
        test->program->newNumberDialog().unload();
        type(form, keys);
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), entry);
        // A second guess would show here as 2, and below as another list item or another message.
        QCOMPARE(int(form.g), 1);
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), QStringList{u"50"_s});
        QCOMPARE(test->messages->texts, QStringList{u"Wow, you got it!"_s});
    }
};

NUMBREL_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
