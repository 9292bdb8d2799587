// The countdown: one tick a second takes a second off the time left, and at
// zero the entry is guessed for the player; the Timer option turns it off.

#include "support.h"
#include "windows/newnumber/newnumber.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

class CountdownTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgram> test;

    // A game whose secret is 50.
    Form1& start()
    {
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        return test->showMain();
    }
    Form1& main() { return test->program->mainWindow(); }
    NewNumber& dialog() { return test->program->newNumberDialog(); }

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            main().Timer1_Timer();
    }

    void guess(const QString& digits) { ::guess(main(), digits); }

    // Replaces the time left as the player would, by typing in its box.
    void typeTimeLeft(const QString& text)
    {
        QLineEdit* box = main().ui->timeLeft;
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QCOMPARE(box->text(), text);
    }

    // Ctrl+T in the main window.
    void toggleTimer()
    {
        QVERIFY(QTest::qWaitForWindowActive(main().window()));
        press(main().window(), Qt::Key_T, Qt::ControlModifier);
    }

private slots:
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void countdownRunsFromTheStart()
    {
        Form1& form = start();
        QVERIFY(form.ui->Timer1->isActive());
        QCOMPARE(form.ui->Timer1->interval(), 1000);
        QVERIFY(form.ui->timerMnu->isChecked());
        QVERIFY(form.ui->timeLeft->isVisible());
        QVERIFY(form.ui->Label5->isVisible());
        QCOMPARE(form.ui->timeLeft->text(), "10");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "Seconds Left:");
    }

    void tickTakesASecondOff_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("whole") << "10"
                               << "9";
        QTest::newRow("one left after the tick") << "2"
                                                 << "1";
        QTest::newRow("tenths, no binary tail") << "8.3"
                                                << "7.3";
        QTest::newRow("halves") << "2.5"
                                << "1.5";
        QTest::newRow("15 significant digits") << "123456789012345678"
                                               << "1.23456789012346e+17";
        QTest::newRow("huge") << "1e300"
                              << "1e+300";
        QTest::newRow("infinite") << "inf"
                                  << "inf";
        QTest::newRow("leading plus") << "+5"
                                      << "4";
    }
    void tickTakesASecondOff()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        Form1& form = start();
        typeTimeLeft(before);
        tick();
        QCOMPARE(form.ui->timeLeft->text(), after);
        QCOMPARE(form.ui->StatusBar1->panelText(2), "Seconds Left: " + after);
        QCOMPARE(int(form.g), 0);
        QCOMPARE(form.ui->lstGuesses->count(), 0);
        QCOMPARE(form.ui->StatusBar1->panelText(1), "Tries: 0/5");
    }

    void textThatIsNotANumberStartsAgainAtTen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("nan") << "nan";
        QTest::newRow("decimal comma") << "8,5";
        QTest::newRow("number then letters") << "5s";
        QTest::newRow("minus alone") << "-";
    }
    void textThatIsNotANumberStartsAgainAtTen()
    {
        QFETCH(QString, text);
        Form1& form = start();
        typeTimeLeft(text);
        tick();
        QCOMPARE(form.ui->timeLeft->text(), "10");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "Seconds Left: 10");
        QCOMPARE(int(form.g), 0);
        QCOMPARE(form.ui->lstGuesses->count(), 0);
        // It counts on from there.
        tick();
        QCOMPARE(form.ui->timeLeft->text(), "9");
    }

    void reachingZeroGuesses_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("one second left") << "1";
        QTest::newRow("half a second left") << "0.5";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-3";
        QTest::newRow("minus infinity") << "-inf";
    }
    void reachingZeroGuesses()
    {
        QFETCH(QString, before);
        Form1& form = start();
        click(form.ui->Num1[3]);
        typeTimeLeft(before);
        tick();
        QCOMPARE(int(form.g), 1);
        QCOMPARE(int(form.y), 3);
        QCOMPARE(items(form.ui->lstGuesses), QStringList{"3"});
        QCOMPARE(form.ui->Label3->text(), "Higher!");
        QCOMPARE(form.ui->Text1->text(), "4");
        QCOMPARE(form.ui->StatusBar1->panelText(1), "Tries: 1/5");
        QCOMPARE(form.ui->num->text(), "");
        QCOMPARE(form.ui->timeLeft->text(), "10");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "Seconds Left: 10");
    }

    void tenTicksAfterAGuessForceTheNext()
    {
        Form1& form = start();
        guess("20");
        QCOMPARE(form.ui->timeLeft->text(), "10");
        for (int left = 9; left >= 1; --left) {
            tick();
            QCOMPARE(form.ui->timeLeft->text(), QString::number(left));
            QCOMPARE(form.ui->StatusBar1->panelText(2), QString("Seconds Left: %1").arg(left));
            QCOMPARE(int(form.g), 1);
        }
        tick();
        QCOMPARE(int(form.g), 2);
        QCOMPARE(items(form.ui->lstGuesses), (QStringList{"20", ""}));
        QCOMPARE(form.ui->timeLeft->text(), "10");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "Seconds Left: 10");
        // And the next ten as well.
        tick(10);
        QCOMPARE(int(form.g), 3);
    }

    void timeOutGuessesTheEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("won");
        QTest::newRow("empty entry counts as 0") << "" << 0 << "Higher!" << false;
        QTest::newRow("one digit typed") << "7" << 7 << "Higher!" << false;
        QTest::newRow("the secret typed") << "50" << 50 << "Wow, you got it!" << true;
    }
    void timeOutGuessesTheEntry()
    {
        QFETCH(QString, entry);
        QFETCH(int, value);
        QFETCH(QString, hint);
        QFETCH(bool, won);
        Form1& form = start();
        for (const QChar digit : entry)
            click(form.ui->Num1[digit.digitValue()]);
        tick(9);
        QCOMPARE(int(form.g), 0);
        tick();
        QCOMPARE(int(form.g), 1);
        QCOMPARE(int(form.y), value);
        QCOMPARE(items(form.ui->lstGuesses), QStringList{entry});
        QCOMPARE(form.ui->Label3->text(), hint);
        QCOMPARE(form.ui->guess->isEnabled(), !won);
        QCOMPARE(dialog().isLoaded(), won);
        QCOMPARE(test->messages->texts, won ? QStringList{hint} : QStringList());
    }

    void timeOutOnTheLastTryLoses()
    {
        Form1& form = start();
        for (const char* number : {"10", "20", "90", "80"})
            guess(number);
        QCOMPARE(form.ui->Label3->text(), "Lower!  Last Guess");
        tick(10);
        const QString loss = "Sorry, the number was 50. Please try again!";
        QCOMPARE(int(form.g), 5);
        QCOMPARE(form.ui->Label3->text(), loss);
        QCOMPARE(test->messages->texts, QStringList{loss});
        QVERIFY(!form.ui->guess->isEnabled());
        QCOMPARE(form.ui->Text1->text(), "0");
        QCOMPARE(form.ui->StatusBar1->panelText(1), "Tries: 5/5");
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
        QVERIFY(dialog().ui->canNum->isHidden());

        // The countdown stands still until the next game.
        tick(25);
        QCOMPARE(form.ui->timeLeft->text(), "10");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "Seconds Left: 10");
        QCOMPARE(int(form.g), 5);
        QCOMPARE(form.ui->lstGuesses->count(), 5);
        QCOMPARE(test->messages->texts, QStringList{loss});
    }

    void countdownStandsStillAfterAWin()
    {
        Form1& form = start();
        guess("50");
        typeTimeLeft("1");
        tick(3);
        QCOMPARE(form.ui->timeLeft->text(), "1");
        QCOMPARE(int(form.g), 1);
        QCOMPARE(test->messages->texts, QStringList{"Wow, you got it!"});
    }

    void timerOptionOffHidesAndStopsTheCountdown()
    {
        Form1& form = start();
        tick(3);
        toggleTimer();
        QVERIFY(!form.ui->timerMnu->isChecked());
        QVERIFY(!form.ui->timeLeft->isVisible());
        QVERIFY(!form.ui->Label5->isVisible());
        QCOMPARE(form.ui->StatusBar1->panelText(2), "N/A");

        typeTimeLeft("1");
        tick(20);
        QCOMPARE(form.ui->timeLeft->text(), "1");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "N/A");
        QCOMPARE(int(form.g), 0);
        QCOMPARE(form.ui->lstGuesses->count(), 0);
        // The timer keeps running; only its ticks do nothing.
        QVERIFY(form.ui->Timer1->isActive());
    }

    void timerOptionOnAgainRestartsAtTen()
    {
        Form1& form = start();
        tick(4);
        QCOMPARE(form.ui->timeLeft->text(), "6");
        toggleTimer();
        toggleTimer();
        QVERIFY(form.ui->timerMnu->isChecked());
        QVERIFY(form.ui->timeLeft->isVisible());
        QVERIFY(form.ui->Label5->isVisible());
        QCOMPARE(form.ui->timeLeft->text(), "10");
        // The panel keeps its N/A until the next tick.
        QCOMPARE(form.ui->StatusBar1->panelText(2), "N/A");
        tick();
        QCOMPARE(form.ui->timeLeft->text(), "9");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "Seconds Left: 9");
        tick(9);
        QCOMPARE(int(form.g), 1);
    }

    void guessWhileTheTimerIsOff()
    {
        Form1& form = start();
        toggleTimer();
        typeTimeLeft("4");
        guess("30");
        QCOMPARE(int(form.g), 1);
        QCOMPARE(form.ui->timeLeft->text(), "10");
        QCOMPARE(form.ui->StatusBar1->panelText(2), "N/A");
        QVERIFY(!form.ui->timeLeft->isVisible());
    }
};

QTEST_MAIN(CountdownTest)
#include "countdown_test.moc"
