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
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

class MenuTest : public QObject, ProgramFixture
{
    Q_OBJECT

    // A game whose secret is 50, in the active main window; later games
    // draw `next`.
    Form1& start(double next = 0.5)
    {
        test = std::make_unique<TestProgram>(QList<double>{0.5, next});
        Form1& form = test->showMain();
        if (!QTest::qWaitForWindowActive(form.window()))
            QTest::qFail("the main window did not become active", __FILE__, __LINE__);
        return form;
    }

    // The options' menu items, and what each shows and hides.
    MenuItem* optionItem(const QString& name)
    {
        return name == u"timer"_s    ? control<MenuItem>(main(), u"timerMnu")
               : name == u"status"_s ? control<MenuItem>(main(), u"statMnu")
                                     : control<MenuItem>(main(), u"listMnu");
    }
    QList<QWidget*> optionControls(const QString& name)
    {
        if (name == u"timer"_s)
            return {control<QLineEdit>(main(), u"timeLeft"), control<QLabel>(main(), u"Label5")};
        if (name == u"status"_s)
            return {control<StatusBar>(main(), u"StatusBar1")};
        return {control<QListWidget>(main(), u"lstGuesses")};
    }

    // The state of a game, as far as the player and the dialog can tell.
    QStringList game()
    {
        return {QString(u"secret %1"_s).arg(dialog().x),
                QString(u"tries %1 of %2"_s).arg(main().g).arg(dialog().g1),
                u"list "_s + items(control<QListWidget>(main(), u"lstGuesses")).join(u','),
                u"tries left "_s + control<QLineEdit>(main(), u"Text1")->text(),
                u"hint "_s + control<QLabel>(main(), u"Label3")->text(),
                u"entry "_s + control<QLineEdit>(main(), u"num")->text(),
                u"panel "_s + control<StatusBar>(main(), u"StatusBar1")->panelText(1),
                control<QPushButton>(main(), u"guess")->isEnabled() ? u"can guess"_s
                                                                    : u"cannot guess"_s};
    }

private Q_SLOTS:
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
        for (const QAction* menu : menus)
            titles.append(menu->text());
        QCOMPARE(titles, (QStringList{u"&File"_s, u"&Options"_s, u"&Help"_s}));

        const QList<QAction*> file = control<QMenu>(form, u"fileMnu")->actions();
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
        QTest::newRow("Ctrl+T, timer") << u"timer"_s << int(Qt::Key_T);
        QTest::newRow("Ctrl+S, status bar") << u"status"_s << int(Qt::Key_S);
        QTest::newRow("Ctrl+L, list") << u"list"_s << int(Qt::Key_L);
    }
    void optionKeysHideAndShow()
    {
        QFETCH(QString, option);
        QFETCH(int, key);
        start();
        MenuItem* item = optionItem(option);
        const QList<QWidget*> controls = optionControls(option);
        for (const bool on : {false, true, false}) {
            QVERIFY(press(main(), key, Qt::ControlModifier));
            QCOMPARE(item->isChecked(), on);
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
        QCOMPARE(form.window()->client()->size(), QSize(247, 127));
        QVERIFY(control<StatusBar>(form, u"StatusBar1")->isHidden());
        QVERIFY(press(main(), Qt::Key_S, Qt::ControlModifier));
        QCOMPARE(form.window()->client()->size(), QSize(247, 142));
        QVERIFY(control<StatusBar>(form, u"StatusBar1")->isVisible());
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->geometry(), QRect(0, 125, 247, 17));
    }

    void listKeyEmptiesTheList()
    {
        Form1& form = start();
        guess(u"10"_s);
        guess(u"20"_s);
        QVERIFY(press(main(), Qt::Key_L, Qt::ControlModifier));
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), 0);
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), u"3"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1), u"Tries: 2/5"_s);
        guess(u"30"_s);
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), QStringList{u"30"_s});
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
        QVERIFY(fire(control<QTimer>(form, u"Timer1")));
        const QStringList before = game();
        QVERIFY(press(main(), Qt::Key_F2));
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isVisible());
        QVERIFY(control<QPushButton>(dialog(), u"newNum")->isVisible());
        QCOMPARE(game(), before);
        // The countdown goes on behind it.
        QVERIFY(fire(control<QTimer>(form, u"Timer1")));
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->text(), u"8"_s);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(2), u"Seconds Left: 8"_s);
    }

    void cancelLeavesTheGameAsItWas()
    {
        Form1& form = start();
        guess(u"10"_s);
        guess(u"90"_s);
        click(control<QPushButton>(form, u"Num1", 4));
        const QStringList before = game();
        QVERIFY(press(main(), Qt::Key_F2));
        click(control<QPushButton>(dialog(), u"canNum"));
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(game(), before);
        QVERIFY(control<QPushButton>(form, u"guess")->isEnabled());
        QCOMPARE(test->ends, 0);
        // The game goes on where it was.
        click(control<QPushButton>(form, u"Num1", 8));
        click(control<QPushButton>(form, u"guess"));
        QCOMPARE(int(form.g), 3);
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")),
                 (QStringList{u"10"_s, u"90"_s, u"48"_s}));
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"Higher, but very close!"_s);
    }

    void newStartsANewGame_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("secret");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("range");
        QTest::newRow("easy") << u"Easy(0-9)"_s << 0.0 << 1 << 3 << u"(0-9)"_s;
        QTest::newRow("medium") << u"Medium(0-99)"_s << 0.25 << 25 << 5 << u"(0-99)"_s;
        QTest::newRow("hard") << u"Hard(0-999)"_s << 0.999999 << 999 << 10 << u"(0-999)"_s;
    }
    void newStartsANewGame()
    {
        QFETCH(QString, level);
        QFETCH(double, random);
        QFETCH(int, secret);
        QFETCH(int, tries);
        QFETCH(QString, range);
        Form1& form = start(random);
        guess(u"10"_s);
        guess(u"90"_s);
        QVERIFY(press(main(), Qt::Key_F2));
        control<QComboBox>(dialog(), u"diffList")
            ->setCurrentIndex(control<QComboBox>(dialog(), u"diffList")->findText(level));
        click(control<QPushButton>(dialog(), u"newNum"));
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(int(dialog().x), secret);
        QCOMPARE(int(dialog().g1), tries);
        QCOMPARE(int(form.g), 0);
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->count(), 0);
        QCOMPARE(control<QLineEdit>(form, u"Text1")->text(), QString::number(tries));
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1),
                 QString(u"Tries: 0/%1"_s).arg(tries));
        QCOMPARE(control<QLabel>(form, u"Label2")->text(), range);
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"No Suggestions"_s);
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), u""_s);
        QVERIFY(control<QPushButton>(form, u"guess")->isEnabled());
        guess(QString::number(secret));
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"Wow, you got it!"_s);
    }

    void aboutItemOpensTheAboutBox()
    {
        Form1& form = start();
        control<MenuItem>(form, u"aboutMnu")->trigger();
        QVERIFY(about().isLoaded());
        QVERIFY(about().window()->isVisible());
        QCOMPARE(int(form.g), 0);
    }

    void closingTheMainWindowEndsTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<bool>("aboutOpen");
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
        QVERIFY(!form.isLoaded());
        QVERIFY(!dialog().isLoaded());
        QVERIFY(!about().isLoaded());
        QCOMPARE(test->ends, 1);
        QVERIFY(test->program->hasEnded());
        QCOMPARE(test->memorySettings->values,
                 (QMap<QString, QString>{{u"Numbrel/Settings/Timer"_s, u"on"_s},
                                         {u"Numbrel/Settings/List Guesses"_s, u"False"_s}}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(visibleWindows(), QStringList());
    }

    void countdownTickDueAsTheWindowClosesDoesNothing()
    {
        Form1& form = start();
        const QPointer<QTimer> countdown = control<QTimer>(form, u"Timer1");
        form.window()->close();
        // The closed window is deleted later; a tick that was due by then
        // still reaches the countdown's timer.
        if (countdown && countdown->isActive()) {
            QTimerEvent due(countdown->timerId());
            QCoreApplication::sendEvent(countdown, &due);
        }
        QVERIFY(!form.isLoaded());
        QCOMPARE(test->ends, 1);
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
        QVERIFY(test->memorySettings->values.isEmpty());
        // Closing the main window later still ends it, once.
        form.window()->close();
        QCOMPARE(test->ends, 1);
    }

    void gameOverDialogClosesWithTheMainWindow()
    {
        Form1& form = start();
        guess(u"50"_s);
        QVERIFY(dialog().isLoaded());
        QVERIFY(control<QPushButton>(dialog(), u"canNum")->isHidden());
        // Only its buttons close the dialog.
        dialog().window()->close();
        QVERIFY(dialog().isLoaded());
        QCOMPARE(test->ends, 0);
        form.window()->close();
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(test->ends, 1);
    }
};

NUMBREL_TEST_MAIN(MenuTest)
#include "menu_test.moc"
