// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar and its shortcuts, pressed as keys in the main window, and
// closing the main window, which closes the program.

#include "about/frmabout.h"
#include "newnumber/newnumber.h"
#include "support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

// Works the program through its menus, shortcuts and close boxes and checks what changes: the
// options' controls, the game's state, which windows are open, the saved settings and how often
// the program has ended. Each test calls start() first, because the helpers that reach the main
// window, the dialog and the About box act on the program it creates. Timer ticks are fired by
// hand and settings are read from memory, so the tests need neither real seconds nor stored
// settings. cleanup() destroys the program after each row and checks that no window outlives it.
class MenuTest : public QObject, ProgramFixture
{
    Q_OBJECT

    // A game whose secret is 50, in the active main window.
    Form1& start()
    {
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        Form1& form = test->showMain();
        // Shortcuts reach only the active window, so the tests wait for it. qFail records a
        // failure but does not leave the function; the form is still returned.
        if (!QTest::qWaitForWindowActive(form.window()))
            QTest::qFail("the main window did not become active", __FILE__, __LINE__);
        return form;
    }

    // The options' menu items, and what each shows and hides.
    MenuItem* optionItem(const QString& name)
    {
        // Any name other than "timer" and "status" stands for the list, so a misspelt name is not
        // noticed here.
        return name == u"timer"_s    ? control<MenuItem>(main(), u"timerMnu")
               : name == u"status"_s ? control<MenuItem>(main(), u"statMnu")
                                     : control<MenuItem>(main(), u"listMnu");
    }
    QList<QWidget*> optionControls(const QString& name)
    {
        // The timer option governs two controls, the box and its label, and both have to follow
        // it.
        if (name == u"timer"_s)
            return {control<QLineEdit>(main(), u"timeLeft"), control<QLabel>(main(), u"Label5")};
        if (name == u"status"_s)
            return {control<StatusBar>(main(), u"StatusBar1")};
        return {control<QListWidget>(main(), u"lstGuesses")};
    }

private Q_SLOTS:
    // Runs after every row, failed ones included. The program is destroyed first, so that the
    // check finds only windows that should have gone with it.
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void menusHaveTheirCaptionsAndKeys()
    {
        Form1& form = start();
        const QList<QAction*> menus = control<QMenuBar>(form, u"menuBar")->actions();
        QStringList titles;
        // The text keeps its "&", so the comparison below covers the access keys as well as the
        // words.
        for (const QAction* menu : menus)
            titles.append(menu->text());
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(titles, (QStringList{u"&File"_s, u"&Options"_s, u"&Help"_s}));

        const QList<QAction*> file = control<QMenu>(form, u"fileMnu")->actions();
        // QCOMPARE leaves the test on a mismatch, so the indexing below stays within the list. The
        // separator is an action of its own and counts as one of the three.
        QCOMPARE(file.size(), 3);
        QCOMPARE(file[0], control<MenuItem>(form, u"newMnu"));
        QVERIFY(file[1]->isSeparator());
        QCOMPARE(file[2], control<MenuItem>(form, u"exitMnu"));
        QCOMPARE(control<QMenu>(form, u"optMnu")->actions(),
                 (QList<QAction*>{control<MenuItem>(form, u"timerMnu"),
                                  control<MenuItem>(form, u"statMnu"),
                                  control<MenuItem>(form, u"listMnu")}));
        QCOMPARE(control<QMenu>(form, u"helpMnu")->actions(),
                 QList<QAction*>{control<MenuItem>(form, u"aboutMnu")});

        const QList<std::pair<MenuItem*, QString>> captions = {
            {control<MenuItem>(form, u"newMnu"), u"&New Number"_s},
            {control<MenuItem>(form, u"exitMnu"), u"E&xit"_s},
            {control<MenuItem>(form, u"timerMnu"), u"&Timer"_s},
            {control<MenuItem>(form, u"statMnu"), u"&Status Bar"_s},
            {control<MenuItem>(form, u"listMnu"), u"&List Guesses"_s},
            {control<MenuItem>(form, u"aboutMnu"), u"&About..."_s}};
        for (const auto& [item, caption] : captions)
            QCOMPARE(item->text(), caption);

        for (MenuItem* option :
             {control<MenuItem>(form, u"timerMnu"), control<MenuItem>(form, u"statMnu"),
              control<MenuItem>(form, u"listMnu")}) {
            QVERIFY(option->isCheckable());
            // The options start switched on; optionKeysHideAndShow() relies on this when it
            // expects the first key press to switch one off.
            QVERIFY(option->isChecked());
        }
        for (MenuItem* command :
             {control<MenuItem>(form, u"newMnu"), control<MenuItem>(form, u"exitMnu"),
              control<MenuItem>(form, u"aboutMnu")})
            QVERIFY(!command->isCheckable());
    }

    void optionKeysHideAndShow_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("key");
        // The column is declared as int, so the key is cast to match: QTest checks the type of
        // each value put into a row.
        QTest::newRow("Ctrl+T, timer") << u"timer"_s << int(Qt::Key_T);
        QTest::newRow("Ctrl+S, status bar") << u"status"_s << int(Qt::Key_S);
        QTest::newRow("Ctrl+L, list") << u"list"_s << int(Qt::Key_L);
    }
    void optionKeysHideAndShow()
    {
        QFETCH(QString, option);
        QFETCH(int, key);
        // The returned form is not needed, since the helpers below reach it through main().
        start();
        MenuItem* item = optionItem(option);
        const QList<QWidget*> controls = optionControls(option);
        // Three presses from the checked state: off, on, off. The third shows that the way back
        // works more than once, and leaves this option off for the check of the others.
        for (const bool on : {false, true, false}) {
            QVERIFY(press(main(), key, Qt::ControlModifier));
            QCOMPARE(item->isChecked(), on);
            // isVisible() is true only if the parents are shown too, so this looks at what the
            // player sees, not just at the control's own flag.
            for (const QWidget* control : controls)
                QCOMPARE(control->isVisible(), on);
        }
        // The others stay as they were.
        for (const QString& other :
             {QString(u"timer"_s), QString(u"status"_s), QString(u"list"_s)}) {
            if (other != option)
                QVERIFY(optionItem(other)->isChecked());
        }
    }

    void statusBarKeyResizesTheWindow()
    {
        Form1& form = start();
        QCOMPARE(form.window()->client()->size(), QSize(247, 142));
        QVERIFY(press(main(), Qt::Key_S, Qt::ControlModifier));
        // The window loses 15 pixels, 142 to 127, although the bar is 17 high: the bar starts at
        // 125, so it reaches 2 pixels into the area that remains.
        QCOMPARE(form.window()->client()->size(), QSize(247, 127));
        QVERIFY(control<StatusBar>(form, u"StatusBar1")->isHidden());
        QVERIFY(press(main(), Qt::Key_S, Qt::ControlModifier));
        QCOMPARE(form.window()->client()->size(), QSize(247, 142));
        QVERIFY(control<StatusBar>(form, u"StatusBar1")->isVisible());
        // The bar is back on the bottom edge: 125 plus its height of 17 is the full 142.
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->geometry(), QRect(0, 125, 247, 17));
    }

    void listKeyEmptiesTheList()
    {
        Form1& form = start();
        guess(u"10"_s);
        guess(u"20"_s);
        // Hiding the list empties it, but the two guesses still count: three of five tries are
        // left.
        QVERIFY(press(main(), Qt::Key_L, Qt::ControlModifier));
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), 0);
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), u"3"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1), u"Tries: 2/5"_s);
        // A guess made while the list is hidden is still added to it.
        guess(u"30"_s);
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), QStringList{u"30"_s});
        // Showing the list empties it as well, so the 30 added while it was hidden is gone. Only
        // the list is affected: three guesses are used and two tries are left.
        QVERIFY(press(main(), Qt::Key_L, Qt::ControlModifier));
        QVERIFY(control<QListWidget>(form, u"lstGuesses")->isVisible());
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), 0);
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), u"2"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1), u"Tries: 3/5"_s);
        QCOMPARE(int(form.g), 3);
    }

    void f2OpensTheDialogDuringAGame()
    {
        Form1& form = start();
        guess(u"10"_s);
        // Fires the timer by hand instead of waiting a second. This tick takes the time left to 9,
        // and the one after the dialog opens takes it to 8.
        QVERIFY(fire(control<QTimer>(form, u"Timer1")));
        // Taken after a guess and a tick, so that a restart caused by opening the dialog would
        // differ from it.
        const QStringList before = game();
        QVERIFY(press(main(), Qt::Key_F2));
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
        // During a game the dialog can be cancelled; after a finished one this button is hidden,
        // as gameOverDialogClosesWithTheMainWindow() checks.
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isVisible());
        QVERIFY(control<QPushButton>(dialog(), u"newNum")->isVisible());
        QCOMPARE(game(), before);
        // The countdown goes on behind it.
        QVERIFY(fire(control<QTimer>(form, u"Timer1")));
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"8"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"Seconds Left: 8"_s);
    }

    // Each window's menu item, while the window is open, only brings it
    // forward, as the player left it; once closed, it opens from its design.
    void openWindowsItemBringsItForward_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("design");  // what it shows as it opens
        QTest::addColumn<QString>("changed"); // what it shows once changed
        QTest::newRow("new-number dialog, its level typed in")
            << u"dialog"_s << u"Difficulty"_s << u"Hard(0-999)"_s;
        QTest::newRow("About box, its version label")
            << u"About box"_s << u"Version 1.2.7"_s << u"changed"_s;
    }
    void openWindowsItemBringsItForward()
    {
        QFETCH(QString, window);
        QFETCH(QString, design);
        QFETCH(QString, changed);
        start();
        // The two rows share one test; this flag picks the window, its menu item and the control
        // to look at.
        const bool isDialog = window == u"dialog"_s;
        MenuItem* item = control<MenuItem>(main(), isDialog ? u"newMnu" : u"aboutMnu");
        // What the row looks at, and a change the player (or the test) made.
        const auto shown = [this, isDialog] {
            return isDialog ? control<QComboBox>(dialog(), u"diffList")->currentText()
                            : control<QLabel>(about(), u"lblVersion")->text();
        };
        // Alters something that a newly opened window would show from its design, so that a reload
        // can be told from a mere bringing forward.
        const auto change = [this, isDialog](const QString& text) {
            if (isDialog)
                control<QComboBox>(dialog(), u"diffList")->setEditText(text);
            else
                control<QLabel>(about(), u"lblVersion")->setText(text);
        };
        const auto close = [this, isDialog] {
            click(isDialog ? control<QPushButton>(dialog(), u"canNum")
                           : control<QPushButton>(about(), u"cmdOK"));
        };

        item->trigger();
        QCOMPARE(shown(), design);
        change(changed);
        // The second trigger has to keep the changed text. Loading the window again would bring
        // the design's text back.
        item->trigger();
        QCOMPARE(shown(), changed);
        // The main window and this one: the second trigger opened no further copy.
        QCOMPARE(visibleWindows().size(), 2);
        close();
        QVERIFY(!(isDialog ? dialog().isLoaded() : about().isLoaded()));
        // After a real close the change must not survive, so the design's text is expected again.
        item->trigger();
        QCOMPARE(shown(), design);
    }

    void aboutItemOpensTheAboutBox()
    {
        Form1& form = start();
        control<MenuItem>(form, u"aboutMnu")->trigger();
        QVERIFY(about().isLoaded());
        QVERIFY(about().window()->isVisible());
        // Opening the About box uses up no guess.
        QCOMPARE(int(form.g), 0);
    }

    void closingTheMainWindowEndsTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<bool>("aboutOpen");
        // Two ways of closing, each with four combinations of open windows, make eight rows.
        for (const QString& how : {u"Ctrl+Q"_s, u"close box"_s}) {
            QTest::addRow("%s, alone", qPrintable(how)) << how << false << false;
            QTest::addRow("%s, new-number dialog open", qPrintable(how)) << how << true << false;
            QTest::addRow("%s, About box open", qPrintable(how)) << how << false << true;
            QTest::addRow("%s, both open", qPrintable(how)) << how << true << true;
        }
    }
    void closingTheMainWindowEndsTheProgram()
    {
        QFETCH(QString, how);
        QFETCH(bool, dialogOpen);
        QFETCH(bool, aboutOpen);
        Form1& form = start();
        if (dialogOpen)
            QVERIFY(press(main(), Qt::Key_F2));
        if (aboutOpen)
            test->program->aboutBox().show();
        if (how == u"Ctrl+Q"_s)
            QVERIFY(press(main(), Qt::Key_Q, Qt::ControlModifier));
        else
            form.window()->close();
        // The Form1 object outlives its window, so the reference can still be asked after the
        // close.
        QVERIFY(!form.isLoaded());
        QVERIFY(!dialog().isLoaded());
        QVERIFY(!about().isLoaded());
        // The end is counted once, even when the dialog and the About box close along with the
        // main window.
        QCOMPARE(test->ends, 1);
        QVERIFY(test->program->hasEnded());
        // The whole map is compared, so a missing setting and an additional one both fail.
        QCOMPARE(test->memorySettings->values,
                 (QMap<QString, QString>{{u"Numbrel/Settings/Timer"_s, u"on"_s},
                                         {u"Numbrel/Settings/List Guesses"_s, u"False"_s}}));
        // Closed windows are deleted later, through the event loop. Sending the deferred deletes
        // here carries them out before the windows are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(visibleWindows(), QStringList());
    }

    // A tick that was already on its way as the window closed: with one
    // second left and the secret in the entry, it would guess and win.
    void countdownTickDueAsTheWindowClosesDoesNothing()
    {
        Form1& form = start();
        // Makes the game one guess old, so that a further guess by the tick would show as 2 in the
        // check of g.
        guess(u"10"_s);
        // Enters 50, the secret, without guessing it. Together with the one second set below, the
        // next tick would have a winning guess to make.
        click(control<QPushButton>(form, u"Num1", 5));
        click(control<QPushButton>(form, u"Num1", 0));
        control<QLineEdit>(form, u"timeLeft")->setText(u"1"_s);
        // A QPointer turns null when its object is deleted, so the check after the close shows
        // whether the timer still exists before it is used.
        const QPointer<QTimer> countdown = control<QTimer>(form, u"Timer1");
        form.window()->close();
        QCOMPARE(test->ends, 1);
        // Copied after the close has saved its settings, to show that the late tick writes nothing
        // more.
        const QMap<QString, QString> saved = test->memorySettings->values;

        // The closed window is deleted later: until then its timer is there,
        // and the tick arrives as its timeout, however the timer stands.
        QVERIFY(countdown);
        // timeout is a private signal of QTimer and cannot be emitted from here, so it is invoked
        // by name. The direct connection runs its slots before the call returns, so the checks
        // below already see their effect.
        QVERIFY(QMetaObject::invokeMethod(countdown, "timeout", Qt::DirectConnection));
        QVERIFY(!form.isLoaded());
        QVERIFY(!dialog().isLoaded());
        // A win would have shown a message, raised g to 2 and loaded the dialog.
        QCOMPARE(test->messages->texts, QStringList());
        QCOMPARE(int(form.g), 1);
        QCOMPARE(test->ends, 1);
        QCOMPARE(test->memorySettings->values, saved);
        VERIFY_NO_WINDOWS_LEFT();
    }

    void closingAnotherWindowAloneLeavesTheProgramRunning_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("dialog, Cancel") << u"Cancel"_s;
        QTest::newRow("About box, OK") << u"OK"_s;
        QTest::newRow("About box, close box") << u"About close box"_s;
    }
    void closingAnotherWindowAloneLeavesTheProgramRunning()
    {
        QFETCH(QString, how);
        Form1& form = start();
        if (how == u"Cancel"_s) {
            QVERIFY(press(main(), Qt::Key_F2));
            click(control<QPushButton>(dialog(), u"canNum"));
            QVERIFY(!dialog().isLoaded());
        } else {
            // Both About box rows come through here and differ only in how the box is closed.
            test->program->aboutBox().show();
            if (how == u"OK"_s)
                click(control<QPushButton>(about(), u"cmdOK"));
            else
                about().window()->close();
            QVERIFY(!about().isLoaded());
        }
        QCOMPARE(test->ends, 0);
        QVERIFY(!test->program->hasEnded());
        QVERIFY(form.isLoaded());
        QVERIFY(form.window()->isVisible());
        // Nothing has been saved at this point: closing another window must not run the saving
        // that goes with the program's end.
        QVERIFY(test->memorySettings->values.isEmpty());
        // Closing the main window later still ends it, once.
        form.window()->close();
        QCOMPARE(test->ends, 1);
    }

    void gameOverDialogClosesWithTheMainWindow()
    {
        Form1& form = start();
        // The winning guess ends the game and opens the dialog by itself, this time without its
        // Cancel button.
        guess(u"50"_s);
        QVERIFY(dialog().isLoaded());
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isHidden());
        // Only its buttons close the dialog.
        dialog().window()->close();
        // The close request was refused: the dialog is still loaded and the program has not ended.
        QVERIFY(dialog().isLoaded());
        QCOMPARE(test->ends, 0);
        // The main window's close must get past that refusal; otherwise the dialog would stay open
        // after the program has ended.
        form.window()->close();
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(test->ends, 1);
    }
};

NUMBREL_TEST_MAIN(MenuTest)
#include "menu_test.moc"
