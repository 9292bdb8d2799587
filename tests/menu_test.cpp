// The menu bar and its shortcuts, pressed as keys in the main window, and
// closing the main window, which closes the program.

#include "support.h"
#include "windows/about/frmabout.h"
#include "windows/newnumber/newnumber.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

class MenuTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgram> test;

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
    Form1& main() { return test->program->mainWindow(); }
    NewNumber& dialog() { return test->program->newNumberDialog(); }
    frmAbout& about() { return test->program->aboutBox(); }

    void guess(const QString& digits) { ::guess(main(), digits); }

    // A shortcut of the main window, pressed as a key.
    void pressInMain(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(main().window(), key, modifiers);
    }

    // The options' menu items, and what each shows and hides.
    MenuItem* optionItem(const QString& name)
    {
        return name == "timer"    ? main().ui->timerMnu
               : name == "status" ? main().ui->statMnu
                                  : main().ui->listMnu;
    }
    QList<QWidget*> optionControls(const QString& name)
    {
        if (name == "timer")
            return {main().ui->timeLeft, main().ui->Label5};
        if (name == "status")
            return {main().ui->StatusBar1};
        return {main().ui->lstGuesses};
    }

    // The state of a game, as far as the player and the dialog can tell.
    QStringList game()
    {
        return {QString("secret %1").arg(dialog().x),
                QString("tries %1 of %2").arg(main().g).arg(dialog().g1),
                "list " + items(main().ui->lstGuesses).join(','),
                "tries left " + main().ui->Text1->text(),
                "hint " + main().ui->Label3->text(),
                "entry " + main().ui->num->text(),
                "panel " + main().ui->StatusBar1->panelText(1),
                main().ui->guess->isEnabled() ? "can guess" : "cannot guess"};
    }

private slots:
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void menusHaveTheirCaptionsAndKeys()
    {
        Form1& form = start();
        const QList<QAction*> menus = form.ui->menuBar->actions();
        QStringList titles;
        for (const QAction* menu : menus)
            titles.append(menu->text());
        QCOMPARE(titles, (QStringList{"&File", "&Options", "&Help"}));

        const QList<QAction*> file = form.ui->fileMnu->actions();
        QCOMPARE(file.size(), 3);
        QCOMPARE(file[0], form.ui->newMnu);
        QVERIFY(file[1]->isSeparator());
        QCOMPARE(file[2], form.ui->exitMnu);
        QCOMPARE(form.ui->optMnu->actions(),
                 (QList<QAction*>{form.ui->timerMnu, form.ui->statMnu, form.ui->listMnu}));
        QCOMPARE(form.ui->helpMnu->actions(), QList<QAction*>{form.ui->aboutMnu});

        const QList<std::pair<MenuItem*, QString>> captions = {
            {form.ui->newMnu, "&New Number"},    {form.ui->exitMnu, "E&xit"},
            {form.ui->timerMnu, "&Timer"},       {form.ui->statMnu, "&Status Bar"},
            {form.ui->listMnu, "&List Guesses"}, {form.ui->aboutMnu, "&About..."}};
        for (const auto& [item, caption] : captions)
            QCOMPARE(item->text(), caption);

        for (MenuItem* option : {form.ui->timerMnu, form.ui->statMnu, form.ui->listMnu}) {
            QVERIFY(option->isCheckable());
            QVERIFY(option->isChecked());
        }
        for (MenuItem* command : {form.ui->newMnu, form.ui->exitMnu, form.ui->aboutMnu})
            QVERIFY(!command->isCheckable());
    }

    void optionKeysHideAndShow_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+T, timer") << "timer" << int(Qt::Key_T);
        QTest::newRow("Ctrl+S, status bar") << "status" << int(Qt::Key_S);
        QTest::newRow("Ctrl+L, list") << "list" << int(Qt::Key_L);
    }
    void optionKeysHideAndShow()
    {
        QFETCH(QString, option);
        QFETCH(int, key);
        start();
        MenuItem* item = optionItem(option);
        const QList<QWidget*> controls = optionControls(option);
        for (const bool on : {false, true, false}) {
            pressInMain(key, Qt::ControlModifier);
            QCOMPARE(item->isChecked(), on);
            for (const QWidget* control : controls)
                QCOMPARE(control->isVisible(), on);
        }
        // The others stay as they were.
        for (const QString& other : {QString("timer"), QString("status"), QString("list")}) {
            if (other != option)
                QVERIFY(optionItem(other)->isChecked());
        }
    }

    void statusBarKeyResizesTheWindow()
    {
        Form1& form = start();
        QCOMPARE(form.window()->client()->size(), QSize(247, 142));
        pressInMain(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(form.window()->client()->size(), QSize(247, 127));
        QVERIFY(form.ui->StatusBar1->isHidden());
        pressInMain(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(form.window()->client()->size(), QSize(247, 142));
        QVERIFY(form.ui->StatusBar1->isVisible());
        QCOMPARE(form.ui->StatusBar1->geometry(), QRect(0, 125, 247, 17));
    }

    void listKeyEmptiesTheList()
    {
        Form1& form = start();
        guess("10");
        guess("20");
        pressInMain(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(form.ui->lstGuesses->count(), 0);
        QCOMPARE(form.ui->Text1->text(), "3");
        QCOMPARE(form.ui->StatusBar1->panelText(1), "Tries: 2/5");
        guess("30");
        QCOMPARE(items(form.ui->lstGuesses), QStringList{"30"});
        pressInMain(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(form.ui->lstGuesses->isVisible());
        QCOMPARE(form.ui->lstGuesses->count(), 0);
        QCOMPARE(form.ui->Text1->text(), "2");
        QCOMPARE(form.ui->StatusBar1->panelText(1), "Tries: 3/5");
        QCOMPARE(int(form.g), 3);
    }

    void f2OpensTheDialogDuringAGame()
    {
        Form1& form = start();
        guess("10");
        form.Timer1_Timer();
        const QStringList before = game();
        pressInMain(Qt::Key_F2);
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
        QVERIFY(dialog().ui->canNum->isVisible());
        QVERIFY(dialog().ui->newNum->isVisible());
        QCOMPARE(game(), before);
        // The countdown goes on behind it.
        form.Timer1_Timer();
        QCOMPARE(form.ui->timeLeft->text(), "8");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "Seconds Left: 8");
    }

    void cancelLeavesTheGameAsItWas()
    {
        Form1& form = start();
        guess("10");
        guess("90");
        click(form.ui->Num1[4]);
        const QStringList before = game();
        pressInMain(Qt::Key_F2);
        click(dialog().ui->canNum);
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(game(), before);
        QVERIFY(form.ui->guess->isEnabled());
        QCOMPARE(test->ends, 0);
        // The game goes on where it was.
        click(form.ui->Num1[8]);
        click(form.ui->guess);
        QCOMPARE(int(form.g), 3);
        QCOMPARE(items(form.ui->lstGuesses), (QStringList{"10", "90", "48"}));
        QCOMPARE(form.ui->Label3->text(), "Higher, but very close!");
    }

    void newStartsANewGame_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("secret");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("range");
        QTest::newRow("easy") << "Easy(0-9)" << 0.0 << 1 << 3 << "(0-9)";
        QTest::newRow("medium") << "Medium(0-99)" << 0.25 << 25 << 5 << "(0-99)";
        QTest::newRow("hard") << "Hard(0-999)" << 0.999999 << 999 << 10 << "(0-999)";
    }
    void newStartsANewGame()
    {
        QFETCH(QString, level);
        QFETCH(double, random);
        QFETCH(int, secret);
        QFETCH(int, tries);
        QFETCH(QString, range);
        Form1& form = start(random);
        guess("10");
        guess("90");
        pressInMain(Qt::Key_F2);
        dialog().ui->diffList->setCurrentIndex(dialog().ui->diffList->findText(level));
        click(dialog().ui->newNum);
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(int(dialog().x), secret);
        QCOMPARE(int(dialog().g1), tries);
        QCOMPARE(int(form.g), 0);
        QCOMPARE(form.ui->lstGuesses->count(), 0);
        QCOMPARE(form.ui->Text1->text(), QString::number(tries));
        QCOMPARE(form.ui->StatusBar1->panelText(1), QString("Tries: 0/%1").arg(tries));
        QCOMPARE(form.ui->Label2->text(), range);
        QCOMPARE(form.ui->Label3->text(), "No Suggestions");
        QCOMPARE(form.ui->num->text(), "");
        QVERIFY(form.ui->guess->isEnabled());
        guess(QString::number(secret));
        QCOMPARE(form.ui->Label3->text(), "Wow, you got it!");
    }

    void aboutItemOpensTheAboutBox()
    {
        Form1& form = start();
        form.ui->aboutMnu->trigger();
        QVERIFY(about().isLoaded());
        QVERIFY(about().window()->isVisible());
        QCOMPARE(int(form.g), 0);
    }

    void closingTheMainWindowEndsTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<bool>("aboutOpen");
        for (const QString how : {"Ctrl+Q", "close box"}) {
            const QByteArray name = how.toUtf8();
            QTest::newRow((name + ", alone").constData()) << how << false << false;
            QTest::newRow((name + ", new-number dialog open").constData()) << how << true << false;
            QTest::newRow((name + ", About box open").constData()) << how << false << true;
            QTest::newRow((name + ", both open").constData()) << how << true << true;
        }
    }
    void closingTheMainWindowEndsTheProgram()
    {
        QFETCH(QString, how);
        QFETCH(bool, dialogOpen);
        QFETCH(bool, aboutOpen);
        Form1& form = start();
        if (dialogOpen)
            pressInMain(Qt::Key_F2);
        if (aboutOpen)
            test->program->aboutBox().show();
        if (how == "Ctrl+Q")
            pressInMain(Qt::Key_Q, Qt::ControlModifier);
        else
            form.window()->close();
        QVERIFY(!form.isLoaded());
        QVERIFY(!dialog().isLoaded());
        QVERIFY(!about().isLoaded());
        QCOMPARE(test->ends, 1);
        QVERIFY(test->program->hasEnded());
        QCOMPARE(test->memorySettings->values,
                 (QMap<QString, QString>{{"Numbrel/Settings/Timer", "on"},
                                         {"Numbrel/Settings/List Guesses", "False"}}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(visibleWindows(), QStringList());
    }

    void countdownTickDueAsTheWindowClosesDoesNothing()
    {
        Form1& form = start();
        const QPointer<QTimer> countdown = form.ui->Timer1;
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
        QTest::newRow("dialog, Cancel") << "Cancel";
        QTest::newRow("About box, OK") << "OK";
        QTest::newRow("About box, close box") << "About close box";
    }
    void closingAnotherWindowAloneLeavesTheProgramRunning()
    {
        QFETCH(QString, how);
        Form1& form = start();
        if (how == "Cancel") {
            pressInMain(Qt::Key_F2);
            click(dialog().ui->canNum);
            QVERIFY(!dialog().isLoaded());
        } else {
            test->program->aboutBox().show();
            if (how == "OK")
                click(about().ui->cmdOK);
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
        guess("50");
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().ui->canNum->isHidden());
        // Only its buttons close the dialog.
        dialog().window()->close();
        QVERIFY(dialog().isLoaded());
        QCOMPARE(test->ends, 0);
        form.window()->close();
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(test->ends, 1);
    }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
