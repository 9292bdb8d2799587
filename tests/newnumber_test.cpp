// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The new-number dialog: the levels, New and Cancel, and the game variables
// it keeps while closed.

#include "support.h"
#include "windows/newnumber/newnumber.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class NewNumberTest : public QObject, ProgramFixture
{
    Q_OBJECT

    // Plays the first game (secret 50) to a loss, which opens the dialog.
    void loseFirstGame()
    {
        for (int i = 0; i < 5; ++i)
            guess(u"10"_s);
        QVERIFY(dialog().isLoaded());
    }

private Q_SLOTS:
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
        QCOMPARE(ui(d).diffList->currentText(), u"Difficulty"_s);
        QCOMPARE(ui(d).diffList->count(), 3);
        QCOMPARE(ui(d).diffList->itemText(0), u"Easy(0-9)"_s);
        QCOMPARE(ui(d).diffList->itemText(1), u"Medium(0-99)"_s);
        QCOMPARE(ui(d).diffList->itemText(2), u"Hard(0-999)"_s);
        QVERIFY(ui(d).diffList->isEditable());
        QCOMPARE(ui(d).newNum->text(), u"New"_s);
        QVERIFY(ui(d).newNum->isVisible());
        QVERIFY(ui(d).canNum->isHidden());
    }

    void newStartsTheChosenLevel_data()
    {
        QTest::addColumn<QString>("comboText");
        QTest::addColumn<int>("secret"); // from the random value 0.25
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("entryLength");
        QTest::addColumn<QString>("rangeLabel");
        QTest::newRow("Hard") << u"Hard(0-999)"_s << 250 << 10 << 3 << u"(0-999)"_s;
        QTest::newRow("Medium") << u"Medium(0-99)"_s << 25 << 5 << 2 << u"(0-99)"_s;
        QTest::newRow("Easy") << u"Easy(0-9)"_s << 3 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("hard in lower case") << u"hard(0-999)"_s << 3 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("bare level name") << u"Medium"_s << 3 << 3 << 1 << u"(0-9)"_s;
        QTest::newRow("any other word") << u"please"_s << 3 << 3 << 1 << u"(0-9)"_s;
    }
    void newStartsTheChosenLevel()
    {
        QFETCH(QString, comboText);
        QFETCH(int, secret);
        QFETCH(int, tries);
        QFETCH(int, entryLength);
        QFETCH(QString, rangeLabel);
        loseFirstGame();
        ui(main()).timeLeft->setText(u"7"_s);

        ui(dialog()).diffList->setEditText(comboText);
        click(ui(dialog()).newNum);

        QVERIFY(!dialog().isLoaded());
        QCOMPARE(int(dialog().x), secret);
        QCOMPARE(int(dialog().g1), tries);
        const MainControls ui(main());
        QCOMPARE(ui.num->maxLength(), entryLength);
        QCOMPARE(ui.num->text(), u""_s);
        QCOMPARE(ui.Label2->text(), rangeLabel);
        QCOMPARE(ui.Label3->text(), u"No Suggestions"_s);
        QCOMPARE(shownPicture(main()), int(NoSuggestion));
        QVERIFY(ui.guess->isEnabled());
        QCOMPARE(ui.Text1->text(), QString::number(tries));
        QCOMPARE(ui.StatusBar1->panelText(1), QString(u"Tries: 0/%1"_s).arg(tries));
        QCOMPARE(int(main().g), 0);
        QCOMPARE(ui.lstGuesses->count(), 0);
        QCOMPARE(ui.timeLeft->text(), u"7"_s); // the countdown goes on from where it was

        // The entry takes as many digits as the level allows.
        for (int digit = 1; digit <= 4; ++digit)
            click(ui.Num1[digit]);
        QCOMPARE(ui.num->text(), QString(u"1234"_s).left(entryLength));
    }

    void pickingAnItemFromTheList()
    {
        loseFirstGame();
        QComboBox* combo = ui(dialog()).diffList;
        combo->setFocus();
        combo->setCurrentIndex(2);
        click(ui(dialog()).newNum);
        QCOMPARE(int(dialog().g1), 10);
        QCOMPARE(ui(main()).Label2->text(), u"(0-999)"_s);
    }

    void newWithThePromptDoesNothing()
    {
        loseFirstGame();
        click(ui(dialog()).newNum);
        QVERIFY(dialog().isLoaded());
        QVERIFY(dialog().window()->isVisible());
        QVERIFY(!ui(main()).guess->isEnabled());
        QCOMPARE(int(dialog().x), 50);
        QCOMPARE(ui(main()).lstGuesses->count(), 5);
    }

    void enterAndEscapePressNeitherButton()
    {
        loseFirstGame();
        ui(dialog()).diffList->setEditText(u"Easy(0-9)"_s);
        QVERIFY(QTest::qWaitForWindowActive(dialog().window()));
        QVERIFY(press(dialog(), Qt::Key_Return));
        QVERIFY(press(dialog(), Qt::Key_Escape));
        QVERIFY(dialog().isLoaded());
        QCOMPARE(int(dialog().g1), 5);
        QCOMPARE(ui(dialog()).diffList->count(), 3); // nothing was added to the list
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
        guess(u"20"_s);
        guess(u"30"_s);
        ui(main()).timeLeft->setText(u"6"_s);
        QVERIFY(press(main(), Qt::Key_F2));
        QVERIFY(dialog().isLoaded());
        QVERIFY(ui(dialog()).canNum->isVisible());

        ui(dialog()).diffList->setEditText(u"Hard(0-999)"_s);
        click(ui(dialog()).canNum);

        QVERIFY(!dialog().isLoaded());
        QCOMPARE(int(dialog().x), 50);
        QCOMPARE(int(dialog().g1), 5);
        QCOMPARE(int(main().g), 2);
        QCOMPARE(items(ui(main()).lstGuesses), (QStringList{u"20"_s, u"30"_s}));
        QCOMPARE(ui(main()).Text1->text(), u"3"_s);
        QCOMPARE(ui(main()).StatusBar1->panelText(1), u"Tries: 2/5"_s);
        QCOMPARE(ui(main()).Label2->text(), u"(0-99)"_s);
        QCOMPARE(ui(main()).timeLeft->text(), u"6"_s);
        QVERIFY(ui(main()).guess->isEnabled());
    }

    void newDuringAGameStartsAgain()
    {
        guess(u"20"_s);
        guess(u"30"_s);
        ui(main()).newMnu->trigger();
        ui(dialog()).diffList->setEditText(u"Medium(0-99)"_s);
        click(ui(dialog()).newNum);
        QCOMPARE(int(main().g), 0);
        QCOMPARE(ui(main()).lstGuesses->count(), 0);
        QCOMPARE(ui(main()).Text1->text(), u"5"_s);
        QCOMPARE(ui(main()).StatusBar1->panelText(1), u"Tries: 0/5"_s);
        QCOMPARE(int(dialog().x), 25);
    }

    void dialogOpenWhenTheGameEndsKeepsCancel()
    {
        ui(main()).newMnu->trigger();
        QVERIFY(ui(dialog()).canNum->isVisible());
        guess(u"50"_s);
        QCOMPARE(test->messages->texts, QStringList{u"Wow, you got it!"_s});
        QVERIFY(ui(dialog()).canNum->isVisible());
        click(ui(dialog()).canNum);
        QVERIFY(!ui(main()).guess->isEnabled());
    }

    void showingItAgainOnlyBringsItForward()
    {
        ui(main()).newMnu->trigger();
        ui(dialog()).diffList->setEditText(u"Hard(0-999)"_s);
        ui(main()).newMnu->trigger();
        QCOMPARE(ui(dialog()).diffList->currentText(), u"Hard(0-999)"_s);
    }

    void reopenedDialogStartsFromItsDesign()
    {
        ui(main()).newMnu->trigger();
        ui(dialog()).diffList->setEditText(u"Hard(0-999)"_s);
        click(ui(dialog()).canNum);
        loseFirstGame();
        QCOMPARE(ui(dialog()).diffList->currentText(), u"Difficulty"_s);
        QVERIFY(ui(dialog()).canNum->isHidden());
    }

    void gameVariablesOutliveTheWindow()
    {
        loseFirstGame();
        ui(dialog()).diffList->setEditText(u"Hard(0-999)"_s);
        click(ui(dialog()).newNum);
        QVERIFY(!dialog().isLoaded());
        QVERIFY(!dialog().window());
        QCOMPARE(int(dialog().x), 250);
        QCOMPARE(int(dialog().g1), 10);
        // The next game is played against the values the closed dialog kept.
        guess(u"250"_s);
        QCOMPARE(test->messages->texts.last(), u"Wow, you got it!"_s);
    }
};

NUMBREL_TEST_MAIN(NewNumberTest)
#include "newnumber_test.moc"
