// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// A player who does anything at all, in any order: thousands of random
// clicks, keys, menu commands, countdown ticks, dialog choices and closed
// windows, with the invariants a player relies on checked after every step.
//
// Each run is drawn from a seed and prints it; to replay a run, set
// NUMBREL_PLAY_SEED (and NUMBREL_PLAY_STEPS) and run this test alone.

#include "support.h"

#include <QRandomGenerator>
#include <random>

namespace
{

// Texts a player might leave in the countdown's box or the dialog's combo.
const QStringList timeTexts = {u"10"_s,    u"1"_s,   u"0"_s,   u"-3"_s,  u"0.5"_s,
                               u"2.5"_s,   u""_s,    u"abc"_s, u"nan"_s, u"inf"_s,
                               u"1e309"_s, u"8,5"_s, u" 7 "_s, u"+4"_s,  u"99999"_s};
// Only the first three are spelled exactly like a level. Texts that differ in case, lack the range
// or end in a blank are read as the easy level, as the level rows in tests/rules_test.cpp pin
// down.
const QStringList levelTexts = {u"Easy(0-9)"_s,  u"Medium(0-99)"_s,  u"Hard(0-999)"_s,
                                u"Difficulty"_s, u"hard(0-999)"_s,   u"Hard"_s,
                                u""_s,           u"Medium(0-99) "_s, u"\u00e9\u00e8"_s};

// Works back from the range shown on the main window to the digits an entry may have: (0-999)
// gives 3, (0-99) gives 2, any other text 1. broken() holds the entry to it, so a new range needs
// a case here.
int entryLengthFor(const QString& rangeLabel)
{
    return rangeLabel == u"(0-999)"_s ? 3 : rangeLabel == u"(0-99)"_s ? 2 : 1;
}

} // namespace

// Plays the program and keeps a small model beside it: step() acts, anythingThePlayerDoes()
// updates expectedList from what changed, and broken() compares the model with the windows. The
// fields outlive a data row, so each run resets them before its first step.
class PlayTest : public QObject, ProgramFixture
{
    Q_OBJECT

    std::mt19937_64 rng;
    QStringList expectedList; // the guesses since the list was last emptied
    QStringList log;          // the latest steps, for the failure message
    int programs = 0;         // how much of the game a run reached, for its report
    // Taken from the size of the message list, so a System Info message adds to it just as a
    // finished game does.
    int gamesEnded = 0;

    // Gives 0 to n - 1; n must be at least 1. The choices of a run all come from rng, so adding,
    // dropping or reordering a draw changes what a known seed does from there on.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // The list must not be empty, and it has to outlive the result, which refers into it.
    template <typename T> const T& pick(const QList<T>& from)
    {
        return from.at(below(from.size()));
    }

    void newProgram()
    {
        // Drawn from rng like the steps, so that replaying a seed brings back the same secrets
        // too.
        QList<double> secrets;
        for (int i = 0; i < 200; ++i)
            secrets.append(std::uniform_real_distribution<double>(0.0, 1.0)(rng));
        // Counted before test points to the new program, when the old messages are out of reach.
        // The first call of a run finds no old program, as cleanup() has reset it.
        if (test)
            gamesEnded += int(test->messages->texts.size());
        test = std::make_unique<TestProgram>(secrets);
        ++programs;
        expectedList.clear();
        if (below(4) == 0) {
            // Now and then by way of the splash window, as the program starts.
            test->program->start();
            QVERIFY(fire(control<QTimer>(test->program->splashWindow(), u"Timer1")));
        } else {
            test->showMain();
        }
        log.append(u"-- a fresh program"_s);
    }

    // A key as the player presses it in the window; false when the window
    // could not be activated, which is itself a failure.
    bool key(const Form& form, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return press(form, k, modifiers);
    }

    // One random step. Returns false when a step could not be carried out
    // as a player would; sets `cleared` when the step empties the list.
    bool step(bool& cleared, bool& closed)
    {
        // One draw from 0 to 99 is held against rising bounds, so the gap between two bounds is a
        // share in 100: 35 to 39 clicks Clear, 5 steps in 100. A loaded dialog first takes 0 to
        // 11, a loaded About box what is left below 18. Other draws go to the main window even
        // while those are open.
        const int choice = below(100);
        if (dialog().isLoaded() && choice < 12) {
            const QString text = pick(levelTexts);
            control<QComboBox>(dialog(), u"diffList")->setEditText(text);
            // Cancel is pressed only where the player could see it, then one time in three. The
            // combo's text has already been changed, so this also covers a choice typed and then
            // abandoned.
            if (control<QPushButton>(dialog(), u"canNum")->isVisible() && below(3) == 0) {
                log.append(u"dialog: Cancel"_s);
                click(control<QPushButton>(dialog(), u"canNum"));
            } else {
                log.append(u"dialog: New with \"%1\""_s.arg(text));
                click(control<QPushButton>(dialog(), u"newNum"));
                // The list should be empty only if the click closed the dialog. If the dialog
                // stays, broken() expects the earlier guesses still in place.
                cleared = !dialog().isLoaded();
            }
            return true;
        }
        if (about().isLoaded() && choice < 18) {
            switch (below(4)) {
            case 0:
                log.append(u"About: OK"_s);
                click(control<QPushButton>(about(), u"cmdOK"));
                return true;
            case 1:
                log.append(u"About: Esc"_s);
                return key(about(), Qt::Key_Escape);
            case 2:
                log.append(u"About: System Info"_s);
                click(control<QPushButton>(about(), u"cmdSysInfo"));
                return true;
            default:
                log.append(u"About: close box"_s);
                about().window()->close();
                return true;
            }
        }
        if (choice < 35) {
            const int digit = below(10);
            log.append(u"click %1"_s.arg(digit));
            click(control<QPushButton>(main(), u"Num1", digit));
        } else if (choice < 40) {
            log.append(u"click Clear"_s);
            click(control<QPushButton>(main(), u"clear1"));
        } else if (choice < 50) {
            log.append(u"click Guess"_s);
            click(control<QPushButton>(main(), u"guess"));
        } else if (choice < 55) {
            const int k = below(2) ? Qt::Key_Return : Qt::Key_Enter;
            log.append(u"Enter"_s);
            return key(main(), k);
        } else if (choice < 60) {
            const int digit = below(10);
            log.append(u"type %1"_s.arg(digit));
            return key(main(), Qt::Key_0 + digit, below(2) ? Qt::KeypadModifier : Qt::NoModifier);
        } else if (choice < 62) {
            log.append(u"Backspace"_s);
            return key(main(), Qt::Key_Backspace);
        } else if (choice < 63) {
            log.append(u"Delete"_s);
            return key(main(), Qt::Key_Delete);
        } else if (choice < 67) {
            // below(10) is drawn while the array is built, whether or not a digit button is picked
            // afterwards, so this step takes two further draws. The 6 in below(6) is the number of
            // places and has to follow the array.
            QWidget* const places[] = {control<QLineEdit>(main(), u"num"),
                                       control<QPushButton>(main(), u"guess"),
                                       control<QPushButton>(main(), u"Num1", below(10)),
                                       control<QPushButton>(main(), u"clear1"),
                                       control<QLineEdit>(main(), u"timeLeft"),
                                       control<QListWidget>(main(), u"lstGuesses")};
            QWidget* place = places[below(6)];
            log.append(u"focus on %1"_s.arg(place->objectName()));
            place->setFocus();
        } else if (choice < 80) {
            // One tick in three first finds a new text in the countdown's box, number or not; the
            // others go on from what is already there.
            if (below(3) == 0) {
                const QString text = pick(timeTexts);
                log.append(u"time left \"%1\""_s.arg(text));
                control<QLineEdit>(main(), u"timeLeft")->setText(text);
            }
            log.append(u"tick"_s);
            return fire(control<QTimer>(main(), u"Timer1"));
        } else if (choice < 92) {
            // A menu command, from the menu or by its shortcut.
            struct Command {
                MenuItem* item;
                // 0 stands for a command without a shortcut, which is then run only from the menu.
                int key;
                Qt::KeyboardModifiers modifiers;
            };
            // Built afresh at each such step, because the items belong to the current program and
            // newProgram() replaces it.
            const QList<Command> commands = {
                {control<MenuItem>(main(), u"newMnu"), Qt::Key_F2, Qt::NoModifier},
                {control<MenuItem>(main(), u"timerMnu"), Qt::Key_T, Qt::ControlModifier},
                {control<MenuItem>(main(), u"statMnu"), Qt::Key_S, Qt::ControlModifier},
                {control<MenuItem>(main(), u"listMnu"), Qt::Key_L, Qt::ControlModifier},
                {control<MenuItem>(main(), u"aboutMnu"), 0, Qt::NoModifier}};
            const Command& command = pick(commands);
            // Holds for the menu and the shortcut alike. newMnu does not count as clearing: the
            // guesses must stay listed until New closes the dialog.
            cleared = command.item == control<MenuItem>(main(), u"listMnu");
            if (command.key != 0 && below(2)) {
                log.append(command.item->objectName() + u" by its shortcut"_s);
                return key(main(), command.key, command.modifiers);
            }
            log.append(command.item->objectName() + u" from the menu"_s);
            command.item->trigger();
        } else if (choice < 94) {
            // Makes the loop check that the program has ended instead of what its windows show.
            // The dialog and the About box may still be open here and have to go as well.
            closed = true;
            switch (below(3)) {
            case 0:
                log.append(u"File > Exit"_s);
                control<MenuItem>(main(), u"exitMnu")->trigger();
                return true;
            case 1:
                log.append(u"Ctrl+Q"_s);
                return key(main(), Qt::Key_Q, Qt::ControlModifier);
            default:
                log.append(u"close box"_s);
                main().window()->close();
                return true;
            }
        } else {
            log.append(u"nothing"_s);
        }
        return true;
    }

    // What the player relies on, whatever happened before. Empty when all holds.
    QString broken()
    {
        const NewNumber& d = dialog();
        const Form1& f = main();
        const auto* Text1 = control<QLineEdit>(f, u"Text1");
        const auto* StatusBar1 = control<StatusBar>(f, u"StatusBar1");
        const auto* guess = control<QPushButton>(f, u"guess");
        const auto* Label2 = control<QLabel>(f, u"Label2");
        const auto* num = control<QLineEdit>(f, u"num");
        const auto* lstGuesses = control<QListWidget>(f, u"lstGuesses");
        // Comes first because the next two texts are worked out from these numbers. With g1 = 5
        // and g = 2 the box must show 3 and the status bar "Tries: 2/5".
        if (f.g < 0 || f.g > d.g1)
            return u"g=%1 outside 0..g1=%2"_s.arg(f.g).arg(d.g1);
        if (Text1->text() != QString::number(d.g1 - f.g))
            return u"tries left shows %1, g1-g is %2"_s.arg(Text1->text()).arg(d.g1 - f.g);
        if (StatusBar1->panelText(1) != u"Tries: %1/%2"_s.arg(f.g).arg(d.g1))
            return u"panel 1 shows \"%1\""_s.arg(StatusBar1->panelText(1));
        // Without f.g > 0, a game with no guess yet would count as won whenever y happened to
        // equal x, and Guess would be expected disabled. A game also stops when g reaches g1, won
        // or not.
        const bool won = f.g > 0 && f.y == d.x;
        const bool running = f.g < d.g1 && !won;
        if (guess->isEnabled() != running)
            return u"Guess is %1 while a game %2"_s.arg(guess->isEnabled() ? u"enabled"_s
                                                                           : u"disabled"_s,
                                                        running ? u"runs"_s : u"does not run"_s);
        const int limit = entryLengthFor(Label2->text());
        if (num->maxLength() != limit || num->text().size() > limit)
            return u"entry \"%1\" with limit %2 at range %3"_s.arg(num->text())
                .arg(num->maxLength())
                .arg(Label2->text());
        // Whole lists are compared, so the order of the guesses and repeated ones count too.
        if (items(lstGuesses) != expectedList)
            return u"list holds [%1], guesses since it was emptied [%2]"_s.arg(
                items(lstGuesses).join(u','), expectedList.join(u','));
        if (!num->isReadOnly())
            return u"the entry takes typing"_s;
        for (const QString& title : visibleWindows()) {
            if (title != u"Numbrel"_s && title != u"About Numbrel"_s && title != u"New"_s)
                return u"unexpected window \"%1\""_s.arg(title);
        }
        if (!f.window()->isVisible())
            return u"the main window is loaded but not shown"_s;
        return {};
    }

    QString failure(quint64 seed, int at, const QString& what)
    {
        // The numbers go in first and the two texts together in one arg() call, so a percent sign
        // in a text is not taken for a place marker. Of 40 log lines those from index 15 on are
        // shown; with fewer than 25, std::max keeps the start at 0.
        return u"seed %1, step %2: %3\nlatest steps:\n  %4"_s.arg(seed).arg(at).arg(
            what, log.mid(std::max<qsizetype>(0, log.size() - 25)).join(u"\n  "_s));
    }

private Q_SLOTS:
    // Qt Test runs this after each data row, failed ones included. The program goes first, or its
    // own windows would count as left over.
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void anythingThePlayerDoes_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("steps");
        const int steps = qEnvironmentVariableIsSet("NUMBREL_PLAY_STEPS")
                              ? qEnvironmentVariableIntValue("NUMBREL_PLAY_STEPS")
                              : 2000;
        if (qEnvironmentVariableIsSet("NUMBREL_PLAY_SEED")) {
            // Read as text because a seed may need all 64 bits, while the helper used for the
            // steps returns an int.
            const quint64 seed = qEnvironmentVariable("NUMBREL_PLAY_SEED").toULongLong();
            QTest::addRow("seed %llu", seed) << seed << steps;
            return;
        }
        // Seeds that once found a fault stay here for good.
        for (const quint64 seed : {quint64(1), quint64(4236779181329541261)})
            QTest::addRow("seed %llu", seed) << seed << steps;
        const quint64 fresh = QRandomGenerator::system()->generate64();
        QTest::addRow("fresh seed %llu", fresh) << fresh << steps;
    }
    void anythingThePlayerDoes()
    {
        QFETCH(quint64, seed);
        QFETCH(int, steps);
        qInfo("seed %llu, %d steps (replay with NUMBREL_PLAY_SEED=%llu)", seed, steps, seed);
        // Has to come before newProgram(), which already draws the secrets and the way of
        // starting.
        rng.seed(seed);
        log.clear();
        programs = 0;
        gamesEnded = 0;
        newProgram();
        for (int at = 1; at <= steps; ++at) {
            const int gBefore = main().g;
            const QString entryBefore = control<QLineEdit>(main(), u"num")->text();
            bool cleared = false;
            bool closed = false;
            const bool done = step(cleared, closed);
            QVERIFY2(done, qPrintable(failure(seed, at, u"the step could not be done"_s)));

            if (closed) {
                // Objects handed to deleteLater() stay until their event is delivered. Without
                // this call, closed windows might still be found by the check below.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY2(test->ends == 1 && visibleWindows().isEmpty() && !main().isLoaded() &&
                             !dialog().isLoaded() && !about().isLoaded(),
                         qPrintable(failure(seed, at,
                                            u"windows left after the end: [%1], ends %2"_s
                                                .arg(visibleWindows().join(u','))
                                                .arg(test->ends))));
                // The count and entry read before the step belong to the old program, so the rest
                // of the loop is skipped.
                newProgram();
                continue;
            }
            if (cleared)
                expectedList.clear();
            // Goes by the count and not by the kind of step, so a guess is caught however it was
            // made, also one forced by the countdown. If g goes from 2 to 3 with 07 in the entry,
            // 07 is added as text. The entry was read before the step, since a guess may change
            // it.
            if (main().g == gBefore + 1)
                expectedList.append(entryBefore);
            const QString what = broken();
            QVERIFY2(what.isEmpty(), qPrintable(failure(seed, at, what)));
        }
        // newProgram() counts messages only when it replaces a program, so those of the last one
        // are added here.
        gamesEnded += int(test->messages->texts.size());
        qInfo("%d programs started, %d end-of-game or System Info messages", programs, gamesEnded);
    }
};

NUMBREL_TEST_MAIN(PlayTest)
#include "play_test.moc"
