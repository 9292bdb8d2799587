// The new-number dialog: the levels, New and Cancel, and the game variables
// it keeps while closed.

#include "support.h"
#include "windows/newnumber/newnumber.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class NewNumberTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgram> test;

    Form1& main() { return test->program->mainWindow(); }
    NewNumber& dialog() { return test->program->newNumberDialog(); }

    void guess(const QString& digits) { ::guess(main(), digits); }

    // Plays the first game (secret 50) to a loss, which opens the dialog.
    void loseFirstGame()
    {
        for (int i = 0; i < 5; ++i)
            guess("10");
        QVERIFY(dialog().isLoaded());
    }

private slots:
    void init()
    {
        // First game's secret, then the next one's.
        test = std::make_unique<TestProgram>(QList<double>{0.5, 0.25});
        test->showMain();
    }
    void cleanup()
    {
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
        QCOMPARE(d.ui->diffList->currentText(), "Difficulty");
        QCOMPARE(d.ui->diffList->count(), 3);
        QCOMPARE(d.ui->diffList->itemText(0), "Easy(0-9)");
        QCOMPARE(d.ui->diffList->itemText(1), "Medium(0-99)");
        QCOMPARE(d.ui->diffList->itemText(2), "Hard(0-999)");
        QVERIFY(d.ui->diffList->isEditable());
        QCOMPARE(d.ui->newNum->text(), "New");
        QVERIFY(d.ui->newNum->isVisible());
        QVERIFY(d.ui->canNum->isHidden());
    }

    void newStartsTheChosenLevel_data()
    {
        QTest::addColumn<QString>("comboText");
        QTest::addColumn<int>("secret"); // from the random value 0.25
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("entryLength");
        QTest::addColumn<QString>("rangeLabel");
        QTest::newRow("Hard") << "Hard(0-999)" << 250 << 10 << 3 << "(0-999)";
        QTest::newRow("Medium") << "Medium(0-99)" << 25 << 5 << 2 << "(0-99)";
        QTest::newRow("Easy") << "Easy(0-9)" << 3 << 3 << 1 << "(0-9)";
        QTest::newRow("hard in lower case") << "hard(0-999)" << 3 << 3 << 1 << "(0-9)";
        QTest::newRow("bare level name") << "Medium" << 3 << 3 << 1 << "(0-9)";
        QTest::newRow("any other word") << "please" << 3 << 3 << 1 << "(0-9)";
    }
    void newStartsTheChosenLevel()
    {
        QFETCH(QString, comboText);
        QFETCH(int, secret);
        QFETCH(int, tries);
        QFETCH(int, entryLength);
        QFETCH(QString, rangeLabel);
        loseFirstGame();
        main().ui->timeLeft->setText("7");

        dialog().ui->diffList->setEditText(comboText);
        click(dialog().ui->newNum);

        QVERIFY(!dialog().isLoaded());
        QCOMPARE(int(dialog().x), secret);
        QCOMPARE(int(dialog().g1), tries);
        const Form1::Ui& ui = *main().ui;
        QCOMPARE(ui.num->maxLength(), entryLength);
        QCOMPARE(ui.num->text(), "");
        QCOMPARE(ui.Label2->text(), rangeLabel);
        QCOMPARE(ui.Label3->text(), "No Suggestions");
        QCOMPARE(shownPicture(main()), int(NoSuggestion));
        QVERIFY(ui.guess->isEnabled());
        QCOMPARE(ui.Text1->text(), QString::number(tries));
        QCOMPARE(ui.StatusBar1->panelText(1), QString("Tries: 0/%1").arg(tries));
        QCOMPARE(int(main().g), 0);
        QCOMPARE(ui.lstGuesses->count(), 0);
        QCOMPARE(ui.timeLeft->text(), "7"); // the countdown goes on from where it was

        // The entry takes as many digits as the level allows.
        for (int digit = 1; digit <= 4; ++digit)
            click(ui.Num1[digit]);
        QCOMPARE(ui.num->text(), QString("1234").left(entryLength));
    }

    void pickingAnItemFromTheList()
    {
        loseFirstGame();
        QComboBox* combo = dialog().ui->diffList;
        combo->setFocus();
        combo->setCurrentIndex(2);
        click(dialog().ui->newNum);
        QCOMPARE(int(dialog().g1), 10);
        QCOMPARE(main().ui->Label2->text(), "(0-999)");
    }

    void newWithThePromptDoesNothing()
    {
        loseFirstGame();
        click(dialog().ui->newNum);
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
        QVERIFY(!main().ui->guess->isEnabled());
        QCOMPARE(int(dialog().x), 50);
        QCOMPARE(main().ui->lstGuesses->count(), 5);
    }

    void enterAndEscapePressNeitherButton()
    {
        loseFirstGame();
        dialog().ui->diffList->setEditText("Easy(0-9)");
        QVERIFY(QTest::qWaitForWindowActive(dialog().window()));
        press(dialog().window(), Qt::Key_Return);
        press(dialog().window(), Qt::Key_Escape);
        QVERIFY(dialog().isLoaded());
        QCOMPARE(int(dialog().g1), 5);
        QCOMPARE(dialog().ui->diffList->count(), 3); // nothing was added to the list
    }

    void playerCannotCloseItOtherwise()
    {
        loseFirstGame();
        QVERIFY(!dialog().window()->close());
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
    }

    void cancelDuringAGameLeavesItUntouched()
    {
        guess("20");
        guess("30");
        main().ui->timeLeft->setText("6");
        press(main().window(), Qt::Key_F2);
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().ui->canNum->isVisible());

        dialog().ui->diffList->setEditText("Hard(0-999)");
        click(dialog().ui->canNum);

        QVERIFY(!dialog().isLoaded());
        QCOMPARE(int(dialog().x), 50);
        QCOMPARE(int(dialog().g1), 5);
        QCOMPARE(int(main().g), 2);
        QCOMPARE(items(main().ui->lstGuesses), (QStringList{"20", "30"}));
        QCOMPARE(main().ui->Text1->text(), "3");
        QCOMPARE(main().ui->StatusBar1->panelText(1), "Tries: 2/5");
        QCOMPARE(main().ui->Label2->text(), "(0-99)");
        QCOMPARE(main().ui->timeLeft->text(), "6");
        QVERIFY(main().ui->guess->isEnabled());
    }

    void newDuringAGameStartsAgain()
    {
        guess("20");
        guess("30");
        main().newMnu_Click();
        dialog().ui->diffList->setEditText("Medium(0-99)");
        click(dialog().ui->newNum);
        QCOMPARE(int(main().g), 0);
        QCOMPARE(main().ui->lstGuesses->count(), 0);
        QCOMPARE(main().ui->Text1->text(), "5");
        QCOMPARE(main().ui->StatusBar1->panelText(1), "Tries: 0/5");
        QCOMPARE(int(dialog().x), 25);
    }

    void dialogOpenWhenTheGameEndsKeepsCancel()
    {
        main().newMnu_Click();
        QVERIFY(dialog().ui->canNum->isVisible());
        guess("50");
        QCOMPARE(test->messages->texts, QStringList{"Wow, you got it!"});
        QVERIFY(dialog().ui->canNum->isVisible());
        click(dialog().ui->canNum);
        QVERIFY(!main().ui->guess->isEnabled());
    }

    void showingItAgainOnlyBringsItForward()
    {
        main().newMnu_Click();
        dialog().ui->diffList->setEditText("Hard(0-999)");
        main().newMnu_Click();
        QCOMPARE(dialog().ui->diffList->currentText(), "Hard(0-999)");
    }

    void reopenedDialogStartsFromItsDesign()
    {
        main().newMnu_Click();
        dialog().ui->diffList->setEditText("Hard(0-999)");
        click(dialog().ui->canNum);
        loseFirstGame();
        QCOMPARE(dialog().ui->diffList->currentText(), "Difficulty");
        QVERIFY(dialog().ui->canNum->isHidden());
    }

    void gameVariablesOutliveTheWindow()
    {
        loseFirstGame();
        dialog().ui->diffList->setEditText("Hard(0-999)");
        click(dialog().ui->newNum);
        QVERIFY(!dialog().isLoaded());
        QVERIFY(!dialog().ui);
        QCOMPARE(int(dialog().x), 250);
        QCOMPARE(int(dialog().g1), 10);
        // The next game is played against the values the closed dialog kept.
        guess("250");
        QCOMPARE(test->messages->texts.last(), "Wow, you got it!");
    }
};

QTEST_MAIN(NewNumberTest)
#include "newnumber_test.moc"
