// Playing a game in the main window: the digit pad, Clear, the Guess button
// and Enter, hints and pictures, the tries, the end of a game.

#include "support.h"
#include "windows/newnumber/newnumber.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>

class GameTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgram> test;

    Form1& start(double random)
    {
        test = std::make_unique<TestProgram>(QList<double>{random});
        return test->showMain();
    }
    Form1& main() { return test->program->mainWindow(); }
    NewNumber& dialog() { return test->program->newNumberDialog(); }

    void guess(const QString& digits) { ::guess(main(), digits); }

private slots:
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void firstGameStartsAtMediumLevel()
    {
        Form1& form = start(0.5);
        QCOMPARE(int(dialog().x), 50); // 1 + floor(0.5 * 99)
        QCOMPARE(int(dialog().g1), 5);
        QCOMPARE(int(form.g), 0);
        QCOMPARE(test->random->seedings, 1);
        QCOMPARE(form.ui->Text1->text(), "5");
        QCOMPARE(form.ui->StatusBar1->panelText(1), "Tries: 0/5");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "Seconds Left:");
        QCOMPARE(form.ui->Label2->text(), "(0-99)");
        QCOMPARE(form.ui->Label3->text(), "No Suggestions");
        QCOMPARE(shownPicture(form), int(NoSuggestion));
        QCOMPARE(form.ui->num->text(), "");
        QCOMPARE(form.ui->num->maxLength(), 2);
        QVERIFY(form.ui->guess->isEnabled());
        QVERIFY(form.ui->lstGuesses->isVisible());
        QCOMPARE(form.ui->lstGuesses->count(), 0);
        QVERIFY(form.ui->timerMnu->isChecked());
        QVERIFY(form.ui->statMnu->isChecked());
        QVERIFY(form.ui->listMnu->isChecked());
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(form.window()->windowTitle(), "Numbrel");
    }

    void secretSpansOneTo99_data()
    {
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("secret");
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
        QCOMPARE(form.window()->client()->size(), QSize(247, 142));
        QCOMPARE(form.ui->Num1[5]->geometry(), QRect(200, 18, 17, 17));
        QCOMPARE(form.ui->Num1[0]->geometry(), QRect(200, 50, 17, 17));
        QCOMPARE(form.ui->guess->geometry(), QRect(176, 100, 65, 25));
        QCOMPARE(form.ui->StatusBar1->geometry(), QRect(0, 125, 247, 17));
    }

    void digitPadBuildsTheEntry_data()
    {
        QTest::addColumn<QString>("presses"); // digits, and C for Clear
        QTest::addColumn<QString>("entry");
        QTest::newRow("one digit") << "4"
                                   << "4";
        QTest::newRow("two digits, right to left") << "42"
                                                   << "42";
        QTest::newRow("zero first") << "07"
                                    << "07";
        QTest::newRow("full entry drops a third digit") << "123"
                                                        << "12";
        QTest::newRow("clear") << "12C"
                               << "";
        QTest::newRow("clear then type") << "9C3"
                                         << "3";
    }
    void digitPadBuildsTheEntry()
    {
        QFETCH(QString, presses);
        QFETCH(QString, entry);
        Form1& form = start(0.5);
        for (const QChar key : presses)
            click(key == QLatin1Char('C') ? form.ui->clear1 : form.ui->Num1[key.digitValue()]);
        QCOMPARE(form.ui->num->text(), entry);
    }

    void missShowsHint_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("value");
        // The secret is 50.
        QTest::newRow("9 above") << "59"
                                 << "Lower, but very close!" << int(SecretIsLower) << 59;
        QTest::newRow("10 above") << "60"
                                  << "Lower!" << int(SecretIsLower) << 60;
        QTest::newRow("9 below") << "41"
                                 << "Higher, but very close!" << int(SecretIsHigher) << 41;
        QTest::newRow("10 below") << "40"
                                  << "Higher!" << int(SecretIsHigher) << 40;
        QTest::newRow("empty entry") << ""
                                     << "Higher!" << int(SecretIsHigher) << 0;
        QTest::newRow("0 then 7") << "07"
                                  << "Higher!" << int(SecretIsHigher) << 7;
    }
    void missShowsHint()
    {
        QFETCH(QString, entry);
        QFETCH(QString, hint);
        QFETCH(int, picture);
        QFETCH(int, value);
        Form1& form = start(0.5);
        guess(entry);
        QCOMPARE(form.ui->Label3->text(), hint);
        QCOMPARE(shownPicture(form), picture);
        QCOMPARE(int(form.y), value);
        QCOMPARE(int(form.g), 1);
        QCOMPARE(form.ui->Text1->text(), "4");
        QCOMPARE(form.ui->StatusBar1->panelText(1), "Tries: 1/5");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "Seconds Left: 10");
        QCOMPARE(form.ui->timeLeft->text(), "10");
        QCOMPARE(items(form.ui->lstGuesses), QStringList{entry});
        QCOMPARE(form.ui->lstGuesses->currentRow(), 0);
        QCOMPARE(form.ui->num->text(), "");
        QVERIFY(form.ui->guess->isEnabled());
        QCOMPARE(test->messages->texts, QStringList());
        QVERIFY(!dialog().isLoaded());
    }

    void enterPressesGuessWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("entry, Return") << "num" << int(Qt::Key_Return);
        QTest::newRow("digit button, Return") << "Num1" << int(Qt::Key_Return);
        QTest::newRow("time left box, Enter") << "timeLeft" << int(Qt::Key_Enter);
        QTest::newRow("list, Return") << "lstGuesses" << int(Qt::Key_Return);
    }
    void enterPressesGuessWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        Form1& form = start(0.5);
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        QWidget* target = focus == "num"        ? static_cast<QWidget*>(form.ui->num)
                          : focus == "Num1"     ? form.ui->Num1[3]
                          : focus == "timeLeft" ? static_cast<QWidget*>(form.ui->timeLeft)
                                                : form.ui->lstGuesses;
        target->setFocus();
        click(form.ui->Num1[6]);
        target->setFocus();
        press(form.window(), key);
        QCOMPARE(items(form.ui->lstGuesses), QStringList{"6"});
        QCOMPARE(form.ui->Label3->text(), "Higher!");
    }

    void enterDoesNothingOnceTheGameIsOver()
    {
        Form1& form = start(0.5);
        guess("50");
        QVERIFY(!form.ui->guess->isEnabled());
        test->program->newNumberDialog().unload();
        press(form.window(), Qt::Key_Return);
        QCOMPARE(int(form.g), 1);
        QCOMPARE(items(form.ui->lstGuesses), QStringList{"50"});
    }

    void fourthGuessIsTheLastAndFifthLoses()
    {
        Form1& form = start(0.5);
        const QStringList hints = {"Higher!", "Higher!", "Lower!", "Lower!  Last Guess"};
        const QStringList guesses = {"10", "20", "90", "80"};
        for (int i = 0; i < 4; ++i) {
            guess(guesses[i]);
            QCOMPARE(form.ui->Label3->text(), hints[i]);
            QCOMPARE(form.ui->Text1->text(), QString::number(4 - i));
        }
        QVERIFY(!dialog().isLoaded());

        guess("55");
        const QString loss = "Sorry, the number was 50. Please try again!";
        QCOMPARE(form.ui->Label3->text(), loss);
        QCOMPARE(shownPicture(form), int(GameOver));
        QCOMPARE(test->messages->texts, QStringList{loss});
        QVERIFY(!form.ui->guess->isEnabled());
        QCOMPARE(form.ui->num->text(), "");
        QCOMPARE(form.ui->Text1->text(), "0");
        QCOMPARE(form.ui->StatusBar1->panelText(1), "Tries: 5/5");
        QCOMPARE(items(form.ui->lstGuesses), (QStringList{"10", "20", "90", "80", "55"}));
        QCOMPARE(form.ui->lstGuesses->currentRow(), 4);
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
        QVERIFY(dialog().ui->canNum->isHidden());
    }

    void win_data()
    {
        QTest::addColumn<int>("missesFirst");
        QTest::newRow("first try") << 0;
        QTest::newRow("last try") << 4;
    }
    void win()
    {
        QFETCH(int, missesFirst);
        Form1& form = start(0.5);
        for (int i = 0; i < missesFirst; ++i)
            guess("10");
        guess("50");
        QCOMPARE(form.ui->Label3->text(), "Wow, you got it!");
        QCOMPARE(shownPicture(form), int(GameOver));
        QCOMPARE(test->messages->texts, QStringList{"Wow, you got it!"});
        QVERIFY(!form.ui->guess->isEnabled());
        QCOMPARE(form.ui->num->text(), "50"); // the winning number stays
        QCOMPARE(form.ui->Text1->text(), QString::number(4 - missesFirst));
        QCOMPARE(form.ui->StatusBar1->panelText(1), QString("Tries: %1/5").arg(missesFirst + 1));
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().ui->canNum->isHidden());
    }

    void listHiddenStillRecordsTheGuess()
    {
        Form1& form = start(0.5);
        form.ui->listMnu->trigger();
        QVERIFY(!form.ui->lstGuesses->isVisible());
        form.ui->num->setFocus();
        guess("45");
        QCOMPARE(items(form.ui->lstGuesses), QStringList{"45"});
        QCOMPARE(form.ui->lstGuesses->currentRow(), 0);
        QCOMPARE(form.ui->Label3->text(), "Higher, but very close!");
        QVERIFY(!form.ui->lstGuesses->hasFocus());
    }

    void shownListTakesTheFocus()
    {
        Form1& form = start(0.5);
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        guess("45");
        QVERIFY(form.ui->lstGuesses->hasFocus());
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
        QCOMPARE(name(form.ui->hintImg), "Question mark: no suggestion yet");
        guess("20");
        QCOMPARE(name(form.ui->hintImg), "Up arrow: the number is higher");
        guess("90");
        QCOMPARE(name(form.ui->hintImg), "Down arrow: the number is lower");
        guess("60");
        guess("40");
        guess("45");
        QCOMPARE(name(form.ui->hintImg), "Exclamation mark: the game is over");

        QCOMPARE(name(form.ui->num), "Your guess");
        QCOMPARE(name(form.ui->Text1), "Tries left");
        QCOMPARE(value(form.ui->Text1), "0");
        QCOMPARE(name(form.ui->timeLeft), "Time left");
        QCOMPARE(value(form.ui->timeLeft), "10");
        QCOMPARE(name(form.ui->Label3), form.ui->Label3->text());
        QCOMPARE(name(form.ui->Num1[7]), "7");
    }

    void tabOrderFollowsTheDesign()
    {
        Form1& form = start(0.5);
        QList<QWidget*> expected = {form.ui->num, form.ui->guess, form.ui->Text1};
        for (int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
            expected.append(form.ui->Num1[digit]);
        expected += {form.ui->clear1, form.ui->timeLeft, form.ui->lstGuesses};
        QWidget* widget = form.ui->num;
        for (QWidget* next : expected.mid(1)) {
            widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus)
                widget = widget->nextInFocusChain();
            QCOMPARE(widget, next);
        }
    }
};

QTEST_MAIN(GameTest)
#include "game_test.moc"
