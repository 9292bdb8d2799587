// The remembered options: the main window restores the Timer and List Guesses
// options when it opens and stores them when it closes.

#include "support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

namespace
{

const QString timerPath = QStringLiteral("Numbrel/Settings/Timer");
const QString listPath = QStringLiteral("Numbrel/Settings/List Guesses");
// A stored value that is not there at all.
const QString absent = QStringLiteral("<absent>");

} // namespace

class OptionsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgram> test;
    std::unique_ptr<QTemporaryDir> folder;

    Form1& main() { return test->program->mainWindow(); }

    // A program that keeps its options in a settings file in `folder`.
    Form1& startWithFile()
    {
        test = std::make_unique<TestProgram>(QList<double>{0.5},
                                             std::make_unique<IniSettingsStore>(folder->path()));
        return test->showMain();
    }
    QString settingsFolder() const { return folder->filePath("Numbrel"); }
    QString settingsFile() const { return folder->filePath("Numbrel/Numbrel.conf"); }

    void pressInMain(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        if (!QTest::qWaitForWindowActive(main().window()))
            QTest::qFail("the main window did not become active", __FILE__, __LINE__);
        press(main().window(), key, modifiers);
    }

    // What the player sees of the two options.
    void verifyOptions(bool timerOn, bool listShown)
    {
        const Form1::Ui& ui = *main().ui;
        QCOMPARE(ui.timerMnu->isChecked(), timerOn);
        QCOMPARE(ui.timeLeft->isVisible(), timerOn);
        QCOMPARE(ui.Label5->isVisible(), timerOn);
        QCOMPARE(ui.timeLeft->text(), timerOn ? "10" : "");
        QCOMPARE(ui.StatusBar1->panelText(2), timerOn ? "Seconds Left:" : "N/A");
        QCOMPARE(ui.listMnu->isChecked(), listShown);
        QCOMPARE(ui.lstGuesses->isVisible(), listShown);
        QCOMPARE(ui.lstGuesses->count(), 0);
        // Neither option stops the first game.
        QVERIFY(ui.statMnu->isChecked());
        QVERIFY(ui.guess->isEnabled());
        QCOMPARE(ui.StatusBar1->panelText(1), "Tries: 0/5");
        QCOMPARE(ui.Text1->text(), "5");
    }

    // The [Settings] section of the file as key=value lines, and whether
    // the file read without error.
    QStringList fileSettings()
    {
        QSettings file(settingsFile(), QSettings::IniFormat);
        QStringList lines;
        for (const QString& key : file.allKeys())
            lines.append(key + '=' + file.value(key).toString());
        if (file.status() != QSettings::NoError)
            lines.append("read error");
        lines.sort();
        return lines;
    }
    void writeFileSettings(const QString& timer, const QString& list)
    {
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.beginGroup("Settings");
        file.setValue("Timer", timer);
        file.setValue("List Guesses", list);
        file.endGroup();
        file.sync();
        QCOMPARE(file.status(), QSettings::NoError);
    }

private slots:
    void init() { folder = std::make_unique<QTemporaryDir>(); }

    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
        // Let the folder be removed whatever a test did to it.
        QFile::setPermissions(settingsFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        folder.reset();
    }

    void openingRestoresTheOptions_data()
    {
        QTest::addColumn<QString>("storedTimer");
        QTest::addColumn<QString>("storedList");
        QTest::addColumn<bool>("timerOn");
        QTest::addColumn<bool>("listShown");
        QTest::newRow("first run") << absent << absent << true << true;
        QTest::newRow("on, False") << "on"
                                   << "False" << true << true;
        QTest::newRow("off, True") << "off"
                                   << "True" << false << false;
        QTest::newRow("On is not on") << "On" << absent << false << true;
        QTest::newRow("ON is not on") << "ON" << absent << false << true;
        QTest::newRow("on and a space is not on") << "on " << absent << false << true;
        QTest::newRow("empty timer") << "" << absent << false << true;
        QTest::newRow("maybe, maybe") << "maybe"
                                      << "maybe" << false << true;
        QTest::newRow("list true, any case") << absent << "tRUE" << true << false;
        QTest::newRow("list FALSE") << absent << "FALSE" << true << true;
        QTest::newRow("list 1") << absent << "1" << true << false;
        QTest::newRow("list 0") << absent << "0" << true << true;
        QTest::newRow("list -1") << absent << "-1" << true << false;
        QTest::newRow("list 0.5") << absent << "0.5" << true << false;
        QTest::newRow("list 0.0") << absent << "0.0" << true << true;
        QTest::newRow("list empty") << absent << "" << true << true;
    }
    void openingRestoresTheOptions()
    {
        QFETCH(QString, storedTimer);
        QFETCH(QString, storedList);
        QFETCH(bool, timerOn);
        QFETCH(bool, listShown);
        test = std::make_unique<TestProgram>();
        if (storedTimer != absent)
            test->memorySettings->values.insert(timerPath, storedTimer);
        if (storedList != absent)
            test->memorySettings->values.insert(listPath, storedList);
        test->showMain();
        verifyOptions(timerOn, listShown);

        // Closing stores them back in their own words.
        pressInMain(Qt::Key_Q);
        QCOMPARE(test->ends, 1);
        QCOMPARE(test->memorySettings->values,
                 (QMap<QString, QString>{{timerPath, timerOn ? "on" : "off"},
                                         {listPath, listShown ? "False" : "True"}}));
    }

    void closingStoresTheOptions_data()
    {
        QTest::addColumn<bool>("turnTimerOff");
        QTest::addColumn<bool>("hideList");
        QTest::addColumn<bool>("hideStatusBar");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("list");
        QTest::newRow("as they start") << false << false << false << "on"
                                       << "False";
        QTest::newRow("timer off") << true << false << false << "off"
                                   << "False";
        QTest::newRow("list hidden") << false << true << false << "on"
                                     << "True";
        QTest::newRow("both, and no status bar") << true << true << true << "off"
                                                 << "True";
    }
    void closingStoresTheOptions()
    {
        QFETCH(bool, turnTimerOff);
        QFETCH(bool, hideList);
        QFETCH(bool, hideStatusBar);
        QFETCH(QString, timer);
        QFETCH(QString, list);
        test = std::make_unique<TestProgram>();
        test->showMain();
        if (turnTimerOff)
            pressInMain(Qt::Key_T);
        if (hideList)
            pressInMain(Qt::Key_L);
        if (hideStatusBar)
            pressInMain(Qt::Key_S);
        // Nothing is stored until the window closes.
        QVERIFY(test->memorySettings->values.isEmpty());
        main().window()->close();
        QCOMPARE(test->ends, 1);
        QCOMPARE(test->memorySettings->values,
                 (QMap<QString, QString>{{timerPath, timer}, {listPath, list}}));
    }

    void optionsLastFromOneRunToTheNext()
    {
        QVERIFY(folder->isValid());
        startWithFile();
        verifyOptions(true, true);
        pressInMain(Qt::Key_L);
        pressInMain(Qt::Key_T);
        pressInMain(Qt::Key_Q);
        QCOMPARE(test->ends, 1);
        QCOMPARE(fileSettings(), (QStringList{"Settings/List Guesses=True", "Settings/Timer=off"}));

        test.reset();
        startWithFile();
        verifyOptions(false, false);
        pressInMain(Qt::Key_T);
        main().window()->close();
        QCOMPARE(test->ends, 1);
        QCOMPARE(fileSettings(), (QStringList{"Settings/List Guesses=True", "Settings/Timer=on"}));

        test.reset();
        startWithFile();
        verifyOptions(true, false);
    }

    void damagedSettingsFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("timerOnAtStart");
        QTest::addColumn<bool>("listShownAtStart");
        QTest::newRow("random bytes") << "garbage" << true << true;
        QTest::newRow("read-only folder") << "read-only" << false << false;
        QTest::newRow("a folder in the file's place") << "folder" << true << true;
    }
    void damagedSettingsFile()
    {
        QFETCH(QString, damage);
        QFETCH(bool, timerOnAtStart);
        QFETCH(bool, listShownAtStart);
        QVERIFY(folder->isValid());
        QVERIFY(QDir(folder->path()).mkdir("Numbrel"));
        if (damage == "garbage") {
            QRandomGenerator generator(20240601);
            QByteArray bytes(4096, '\0');
            generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        } else if (damage == "read-only") {
            writeFileSettings("off", "True");
            QVERIFY(QFile::setPermissions(settingsFolder(), QFile::ReadOwner | QFile::ExeOwner));
            QFile probe(folder->filePath("Numbrel/probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.close();
                probe.remove();
                QSKIP("This user may write in read-only folders");
            }
        } else {
            QVERIFY(QDir(settingsFolder()).mkdir("Numbrel.conf"));
        }
        QFile before(settingsFile());
        const QByteArray bytesBefore = before.open(QIODevice::ReadOnly) ? before.readAll() : "";

        startWithFile();
        verifyOptions(timerOnAtStart, listShownAtStart);
        pressInMain(Qt::Key_T);
        main().window()->close();
        QCOMPARE(test->ends, 1);

        if (damage == "garbage") {
            // Whatever else the bytes made of it, the file reads and holds both options.
            const QStringList settings = fileSettings();
            QVERIFY2(!settings.contains("read error"), qPrintable(settings.join('\n')));
            QVERIFY(settings.contains("Settings/Timer=off"));
            QVERIFY(settings.contains("Settings/List Guesses=False"));
            test.reset();
            startWithFile();
            verifyOptions(false, true);
        } else if (damage == "read-only") {
            QFile after(settingsFile());
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), bytesBefore);
            QCOMPARE(QDir(settingsFolder()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{"Numbrel.conf"});
        } else {
            QVERIFY(QFileInfo(settingsFile()).isDir());
        }
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
