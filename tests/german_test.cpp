// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in German, as a player whose system speaks German sees it: the
// main window, the hints, the end of a game, the new-number dialog and the
// About box. The settings store keeps its English keys and values.

#include "app/application.h"
#include "support.h"
#include "windows/about/frmabout.h"
#include "windows/newnumber/newnumber.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

class GermanTest : public QObject, ProgramFixture
{
    Q_OBJECT

    static QString panel(const Form1& form, int index)
    {
        return ui(form).StatusBar1->panelText(index);
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(*qApp, QLocale(QLocale::German, QLocale::Germany)); }
    void cleanupTestCase()
    {
        setUpApplication(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init()
    {
        // The first game's secret is 50, the next one's 250 at Hard.
        test = std::make_unique<TestProgram>(QList<double>{0.5, 0.25});
    }
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void mainWindow()
    {
        Form1& form = test->showMain();
        QCOMPARE(form.window()->windowTitle(), u"Numbrel"_s);
        QCOMPARE(ui(form).fileMnu->title(), u"&Datei"_s);
        QCOMPARE(ui(form).newMnu->text(), u"&Neue Zahl"_s);
        QCOMPARE(ui(form).exitMnu->text(), u"&Beenden"_s);
        QCOMPARE(ui(form).optMnu->title(), u"&Optionen"_s);
        QCOMPARE(ui(form).timerMnu->text(), u"&Zeitlimit"_s);
        QCOMPARE(ui(form).statMnu->text(), u"&Statusleiste"_s);
        QCOMPARE(ui(form).listMnu->text(), u"&Liste der Tipps"_s);
        QCOMPARE(ui(form).helpMnu->title(), u"&Hilfe"_s);
        QCOMPARE(ui(form).aboutMnu->text(), u"&Über..."_s);
        QCOMPARE(ui(form).Label1->text(), u"Rate eine Zahl:"_s);
        QCOMPARE(ui(form).Label2->text(), u"(0-99)"_s);
        QCOMPARE(ui(form).guess->text(), u"Raten"_s);
        QCOMPARE(ui(form).Frame1->title(), u"Hinweis:"_s);
        QCOMPARE(ui(form).Label3->text(), u"Noch kein Hinweis"_s);
        QCOMPARE(ui(form).Label4->text(), u"Versuche:"_s);
        QCOMPARE(ui(form).Label5->text(), u"Restzeit:"_s);
        QCOMPARE(ui(form).clear1->text(), u"Entf"_s);
        QCOMPARE(panel(form, 1), u"Versuche: 0/5"_s);
        QCOMPARE(panel(form, 2), u"Sekunden übrig:"_s);
        // What assistive technology reads out.
        QCOMPARE(ui(form).num->accessibleName(), u"Dein Tipp"_s);
        QCOMPARE(ui(form).lstGuesses->accessibleName(), u"Deine Tipps"_s);
        QCOMPARE(ui(form).Text1->accessibleName(), u"Verbleibende Versuche"_s);
        QCOMPARE(ui(form).timeLeft->accessibleName(), u"Verbleibende Zeit"_s);
        QCOMPARE(ui(form).hintImg->accessibleName(), u"Fragezeichen: noch kein Hinweis"_s);

        ui(form).timerMnu->trigger();
        QCOMPARE(panel(form, 2), u"k. A."_s);
    }

    void hints_data()
    {
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("pictureName");
        const QString up = QStringLiteral("Pfeil nach oben: die Zahl ist höher");
        const QString down = QStringLiteral("Pfeil nach unten: die Zahl ist niedriger");
        QTest::newRow("higher") << QStringList{QStringLiteral("10")} << QStringLiteral("Höher!")
                                << up;
        QTest::newRow("lower") << QStringList{QStringLiteral("90")} << QStringLiteral("Niedriger!")
                               << down;
        QTest::newRow("higher, very close")
            << QStringList{QStringLiteral("41")} << QStringLiteral("Höher, aber ganz nah!") << up;
        QTest::newRow("lower, very close") << QStringList{QStringLiteral("59")}
                                           << QStringLiteral("Niedriger, aber ganz nah!") << down;
        QTest::newRow("last guess") << QStringList{QStringLiteral("10"), QStringLiteral("20"),
                                                   QStringLiteral("30"), QStringLiteral("60")}
                                    << QStringLiteral("Niedriger!  Letzter Tipp") << down;
    }
    void hints()
    {
        QFETCH(QStringList, guesses);
        QFETCH(QString, hint);
        QFETCH(QString, pictureName);
        Form1& form = test->showMain();
        for (const QString& digits : guesses)
            guess(digits);
        QCOMPARE(ui(form).Label3->text(), hint);
        QCOMPARE(ui(form).hintImg->accessibleName(), pictureName);
        QCOMPARE(panel(form, 1), QStringLiteral("Versuche: %1/5").arg(guesses.size()));
        QCOMPARE(panel(form, 2), u"Sekunden übrig: 10"_s);
        QVERIFY(test->messages->texts.isEmpty());
    }

    void endOfAGame_data()
    {
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QString>("message");
        QTest::newRow("loss") << QStringList(5, QStringLiteral("10"))
                              << QStringLiteral("Schade, die Zahl war 50. Versuch es noch einmal!");
        QTest::newRow("win") << QStringList{QStringLiteral("50")}
                             << QStringLiteral("Wow, erraten!");
    }
    void endOfAGame()
    {
        QFETCH(QStringList, guesses);
        QFETCH(QString, message);
        Form1& form = test->showMain();
        for (const QString& digits : guesses)
            guess(digits);
        QCOMPARE(test->messages->texts, QStringList{message});
        QCOMPARE(ui(form).Label3->text(), message);
        QCOMPARE(ui(form).hintImg->accessibleName(), u"Ausrufezeichen: das Spiel ist aus"_s);
        // The dialog that offers the next game.
        QVERIFY(dialog().isLoaded());
        QCOMPARE(ui(dialog()).diffList->currentText(), u"Schwierigkeit"_s);
        QCOMPARE(ui(dialog()).diffList->accessibleName(), u"Schwierigkeit"_s);
        QCOMPARE(ui(dialog()).newNum->text(), u"Neu"_s);
        QCOMPARE(ui(dialog()).canNum->text(), u"Abbrechen"_s);
    }

    // The level is picked by the item texts the player sees; a level's
    // English name is no item here and gives Easy, as any other text.
    void levels_data()
    {
        QTest::addColumn<QString>("comboText");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("secret");
        QTest::newRow("Leicht") << QStringLiteral("Leicht(0-9)") << 3 << QStringLiteral("(0-9)")
                                << 3;
        QTest::newRow("Mittel") << QStringLiteral("Mittel(0-99)") << 5 << QStringLiteral("(0-99)")
                                << 25;
        QTest::newRow("Schwer") << QStringLiteral("Schwer(0-999)") << 10
                                << QStringLiteral("(0-999)") << 250;
        QTest::newRow("English Hard")
            << QStringLiteral("Hard(0-999)") << 3 << QStringLiteral("(0-9)") << 3;
    }
    void levels()
    {
        QFETCH(QString, comboText);
        QFETCH(int, tries);
        QFETCH(QString, range);
        QFETCH(int, secret);
        Form1& form = test->showMain();
        ui(form).newMnu->trigger();
        QComboBox* combo = ui(dialog()).diffList;
        QCOMPARE(combo->itemText(0), u"Leicht(0-9)"_s);
        QCOMPARE(combo->itemText(1), u"Mittel(0-99)"_s);
        QCOMPARE(combo->itemText(2), u"Schwer(0-999)"_s);
        const int item = combo->findText(comboText);
        if (item >= 0)
            combo->setCurrentIndex(item);
        else
            combo->setEditText(comboText);
        click(ui(dialog()).newNum);
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(int(dialog().g1), tries);
        QCOMPARE(int(dialog().x), secret);
        QCOMPARE(ui(form).Label2->text(), range);
        QCOMPARE(ui(form).Label3->text(), u"Noch kein Hinweis"_s);
        QCOMPARE(panel(form, 1), QStringLiteral("Versuche: 0/%1").arg(tries));
    }

    void newWithThePromptDoesNothing()
    {
        ui(test->showMain()).newMnu->trigger();
        QCOMPARE(ui(dialog()).diffList->currentText(), u"Schwierigkeit"_s);
        click(ui(dialog()).newNum);
        QVERIFY(dialog().isLoaded());
        QCOMPARE(int(dialog().g1), 5);
    }

    void aboutBox()
    {
        ui(test->showMain()).aboutMnu->trigger();
        frmAbout& box = test->program->aboutBox();
        QCOMPARE(box.window()->windowTitle(), u"Über Numbrel"_s);
        QCOMPARE(ui(box).lblTitle->text(), u"Numbrel"_s);
        QCOMPARE(ui(box).lblVersion->text(), u"Version 1.2.7"_s);
        QCOMPARE(ui(box).lblDescription->text(), u"Ein Zahlenratespiel."_s);
        QCOMPARE(ui(box).lblDisclaimer->text(), u"Viel Spaß! "_s);
        QCOMPARE(ui(box).cmdOK->text(), u"OK"_s);
        QCOMPARE(ui(box).cmdSysInfo->text(), u"&Systeminfo..."_s);
        QCOMPARE(ui(box).Picture1->accessibleName(), u"Numbrel-Symbol"_s);
        // No tool in the (empty) registry: the lookup's message, in German.
        click(ui(box).cmdSysInfo);
        QCOMPARE(test->messages->texts,
                 QStringList{QStringLiteral("Systeminformationen sind zurzeit nicht verfügbar")});
    }

    // The options are stored under the same keys, with the same values, in
    // any language.
    void settingsStoreKeepsItsWords()
    {
        Form1& form = test->showMain();
        ui(form).timerMnu->trigger();
        ui(form).listMnu->trigger();
        ui(form).exitMnu->trigger();
        using Values = QMap<QString, QString>;
        QCOMPARE(
            test->memorySettings->values,
            (Values{{QStringLiteral("Numbrel/Settings/Timer"), QStringLiteral("off")},
                    {QStringLiteral("Numbrel/Settings/List Guesses"), QStringLiteral("True")}}));

        test = std::make_unique<TestProgram>();
        test->memorySettings->values = {
            {QStringLiteral("Numbrel/Settings/Timer"), QStringLiteral("on")},
            {QStringLiteral("Numbrel/Settings/List Guesses"), QStringLiteral("False")}};
        Form1& again = test->showMain();
        QVERIFY(ui(again).timerMnu->isChecked());
        QVERIFY(ui(again).listMnu->isChecked());
        QVERIFY(ui(again).lstGuesses->isVisible());
    }
};

NUMBREL_TEST_MAIN(GermanTest)
#include "german_test.moc"
