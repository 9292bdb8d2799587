// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in German, as a player whose system speaks German sees it: the
// main window, the hints, the end of a game, the new-number dialog and the
// About box; and as a screen reader speaks it: the answer to a guess and the
// countdown's warning. The settings store keeps its English keys and values.

#include "about/frmabout.h"
#include "application.h"
#include "newnumber/newnumber.h"
#include "notice.h"
#include "support.h"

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
        return control<StatusBar>(form, u"StatusBar1")->panelText(index);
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
        QCOMPARE(control<QMenu>(form, u"fileMnu")->title(), u"&Datei"_s);
        QCOMPARE(control<MenuItem>(form, u"newMnu")->text(), u"&Neue Zahl"_s);
        QCOMPARE(control<MenuItem>(form, u"exitMnu")->text(), u"&Beenden"_s);
        QCOMPARE(control<QMenu>(form, u"optMnu")->title(), u"&Optionen"_s);
        QCOMPARE(control<MenuItem>(form, u"timerMnu")->text(), u"&Zeitlimit"_s);
        QCOMPARE(control<MenuItem>(form, u"statMnu")->text(), u"&Statusleiste"_s);
        QCOMPARE(control<MenuItem>(form, u"listMnu")->text(), u"&Liste der Tipps"_s);
        QCOMPARE(control<QMenu>(form, u"helpMnu")->title(), u"&Hilfe"_s);
        QCOMPARE(control<MenuItem>(form, u"aboutMnu")->text(), u"&Über..."_s);
        QCOMPARE(control<QLabel>(form, u"Label1")->text(), u"Rate eine Zahl:"_s);
        QCOMPARE(control<QLabel>(form, u"Label2")->text(), u"(0-99)"_s);
        QCOMPARE(control<QPushButton>(form, u"guess")->text(), u"Raten"_s);
        QCOMPARE(control<QGroupBox>(form, u"Frame1")->title(), u"Hinweis:"_s);
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"Noch kein Hinweis"_s);
        QCOMPARE(control<QLabel>(form, u"Label4")->text(), u"Versuche:"_s);
        QCOMPARE(control<QLabel>(form, u"Label5")->text(), u"Restzeit:"_s);
        QCOMPARE(control<QPushButton>(form, u"clear1")->text(), u"Entf"_s);
        QCOMPARE(panel(form, 1), u"Versuche: 0/5"_s);
        QCOMPARE(panel(form, 2), u"Sekunden übrig:"_s);
        // What assistive technology reads out.
        QCOMPARE(control<QLineEdit>(form, u"num")->accessibleName(), u"Dein Tipp"_s);
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->accessibleName(), u"Deine Tipps"_s);
        QCOMPARE(control<QLineEdit>(form, u"Text1")->accessibleName(), u"Verbleibende Versuche"_s);
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->accessibleName(), u"Verbleibende Zeit"_s);
        QCOMPARE(control<QLabel>(form, u"hintImg")->accessibleName(),
                 u"Fragezeichen: noch kein Hinweis"_s);

        control<MenuItem>(form, u"timerMnu")->trigger();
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
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), hint);
        QCOMPARE(control<QLabel>(form, u"hintImg")->accessibleName(), pictureName);
        QCOMPARE(panel(form, 1), QStringLiteral("Versuche: %1/5").arg(guesses.size()));
        QCOMPARE(panel(form, 2), u"Sekunden übrig: 10"_s);
        QVERIFY(test->messages->texts.isEmpty());
    }

    void endOfAGame_data()
    {
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QString>("message");
        QTest::newRow("loss") << QStringList(5, QStringLiteral("10"))
                              << QStringLiteral("Schade, die Zahl war 50. Noch einmal!");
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
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), message);
        QCOMPARE(control<QLabel>(form, u"hintImg")->accessibleName(),
                 u"Ausrufezeichen: das Spiel ist aus"_s);
        // The dialog that offers the next game.
        QVERIFY(dialog().isLoaded());
        QCOMPARE(control<QComboBox>(dialog(), u"diffList")->currentText(), u"Schwierigkeit"_s);
        QCOMPARE(dialog().window()->accessibleName(), u"Neue Zahl"_s);
        QCOMPARE(control<QComboBox>(dialog(), u"diffList")->accessibleName(), u"Schwierigkeit"_s);
        QCOMPARE(control<QPushButton>(dialog(), u"newNum")->text(), u"Neu"_s);
        QCOMPARE(control<QPushButton>(dialog(), u"canNum")->text(), u"Abbrechen"_s);
    }

    // The answer to a guess as a screen reader speaks it: from its item in
    // the list, or from the notice where the list is hidden.
    void spokenAnswers_data()
    {
        QTest::addColumn<bool>("listShown");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("announced");
        const QString higher = QStringLiteral("10: Höher!, verbleibende Versuche: 4");
        QTest::newRow("list shown")
            << true << QStringList{QStringLiteral("10")} << higher << QString();
        QTest::newRow("list hidden")
            << false << QStringList{QStringLiteral("10")} << higher << higher;
        const QString last =
            QStringLiteral("60: Niedriger!  Letzter Tipp, verbleibende Versuche: 1");
        QTest::newRow("last guess") << false
                                    << QStringList{QStringLiteral("10"), QStringLiteral("20"),
                                                   QStringLiteral("30"), QStringLiteral("60")}
                                    << last << last;
        // The message box speaks the end of the game.
        QTest::newRow("won") << false << QStringList{QStringLiteral("50")}
                             << QStringLiteral("50: Wow, erraten!") << QString();
    }
    void spokenAnswers()
    {
        QFETCH(bool, listShown);
        QFETCH(QStringList, guesses);
        QFETCH(QString, spoken);
        QFETCH(QString, announced);
        Form1& form = test->showMain();
        if (!listShown)
            control<MenuItem>(form, u"listMnu")->trigger();
        form.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        for (const QString& digits : guesses)
            guess(digits);
        auto* list = control<QListWidget>(form, u"lstGuesses");
        QCOMPARE(list->item(list->count() - 1)->text(), guesses.last());
        QCOMPARE(list->item(list->count() - 1)->data(Qt::AccessibleTextRole).toString(), spoken);
        QCOMPARE(control<Notice>(form, u"notice")->accessibleName(), announced);
    }

    void countdownWarning()
    {
        Form1& form = test->showMain();
        for (int i = 0; i < 5; ++i)
            QVERIFY(fire(control<QTimer>(form, u"Timer1")));
        QCOMPARE(control<Notice>(form, u"notice")->accessibleName(), u"Sekunden übrig: 5"_s);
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
        control<MenuItem>(form, u"newMnu")->trigger();
        QComboBox* combo = control<QComboBox>(dialog(), u"diffList");
        QCOMPARE(combo->itemText(0), u"Leicht(0-9)"_s);
        QCOMPARE(combo->itemText(1), u"Mittel(0-99)"_s);
        QCOMPARE(combo->itemText(2), u"Schwer(0-999)"_s);
        const int item = combo->findText(comboText);
        if (item >= 0)
            combo->setCurrentIndex(item);
        else
            combo->setEditText(comboText);
        click(control<QPushButton>(dialog(), u"newNum"));
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(int(dialog().g1), tries);
        QCOMPARE(int(dialog().x), secret);
        QCOMPARE(control<QLabel>(form, u"Label2")->text(), range);
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), u"Noch kein Hinweis"_s);
        QCOMPARE(panel(form, 1), QStringLiteral("Versuche: 0/%1").arg(tries));
    }

    void newWithThePromptDoesNothing()
    {
        control<MenuItem>(test->showMain(), u"newMnu")->trigger();
        QCOMPARE(control<QComboBox>(dialog(), u"diffList")->currentText(), u"Schwierigkeit"_s);
        click(control<QPushButton>(dialog(), u"newNum"));
        QVERIFY(dialog().isLoaded());
        QCOMPARE(int(dialog().g1), 5);
    }

    void aboutBox()
    {
        control<MenuItem>(test->showMain(), u"aboutMnu")->trigger();
        frmAbout& box = test->program->aboutBox();
        QCOMPARE(box.window()->windowTitle(), u"Über Numbrel"_s);
        QCOMPARE(control<QLabel>(box, u"lblTitle")->text(), u"Numbrel"_s);
        QCOMPARE(control<QLabel>(box, u"lblVersion")->text(), u"Version 1.2.7"_s);
        QCOMPARE(control<QLabel>(box, u"lblVersion")->accessibleName(), u"Numbrel Version 1.2.7"_s);
        QCOMPARE(control<QLabel>(box, u"lblDescription")->text(), u"Ein Zahlenratespiel."_s);
        QCOMPARE(control<QLabel>(box, u"lblDisclaimer")->text(), u"Viel Spaß! "_s);
        QCOMPARE(control<QPushButton>(box, u"cmdOK")->text(), u"OK"_s);
        QCOMPARE(control<QPushButton>(box, u"cmdSysInfo")->text(), u"&Systeminfo..."_s);
        QCOMPARE(control<QLabel>(box, u"Picture1")->accessibleName(), u"Numbrel-Symbol"_s);
        // No tool in the (empty) registry: the lookup's message, in German.
        click(control<QPushButton>(box, u"cmdSysInfo"));
        QCOMPARE(test->messages->texts,
                 QStringList{QStringLiteral("Systeminformationen sind zurzeit nicht verfügbar")});
    }

    // The options are stored under the same keys, with the same values, in
    // any language.
    void settingsStoreKeepsItsWords()
    {
        Form1& form = test->showMain();
        control<MenuItem>(form, u"timerMnu")->trigger();
        control<MenuItem>(form, u"listMnu")->trigger();
        control<MenuItem>(form, u"exitMnu")->trigger();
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
        QVERIFY(control<MenuItem>(again, u"timerMnu")->isChecked());
        QVERIFY(control<MenuItem>(again, u"listMnu")->isChecked());
        QVERIFY(control<QListWidget>(again, u"lstGuesses")->isVisible());
    }
};

NUMBREL_TEST_MAIN(GermanTest)
#include "german_test.moc"
