// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The remembered options: the main window restores the Timer and List Guesses
// options when it opens and stores them when it closes.

#include "linux/inisettingsstore.h"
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

// Starts the program on stored option values, works its menus by keyboard, closes it and compares
// what was stored. Some tests use a store in memory that they fill and read directly; the others
// use an INI file in a temporary folder, for runs that follow one another or meet a damaged file.
// The stored words run in opposite directions: Timer holds on when the timer runs, while List
// Guesses holds True when the list is hidden. Options are loaded in showMain() and saved on
// closing, so stored values must be in place before the one and are compared after the other.
const QString timerPath = QStringLiteral("Numbrel/Settings/Timer");
const QString listPath = QStringLiteral("Numbrel/Settings/List Guesses");
// A stored value that is not there at all.
const QString absent = QStringLiteral("<absent>");

} // namespace

// QObject has to stay the first base, as moc requires. Tests of the file call startWithFile(); the
// others build a TestProgram themselves and reach its store through memorySettings.
class OptionsTest : public QObject, ProgramFixture
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder;

    // A program that keeps its options in a settings file in `folder`.
    Form1& startWithFile()
    {
        // The new program is built before the assignment destroys an old one, so a test that
        // starts a second run calls test.reset() first. Otherwise two programs would share the
        // file for a moment.
        test = std::make_unique<TestProgram>(QList<double>{0.5},
                                             std::make_unique<IniSettingsStore>(folder->path()));
        return test->showMain();
    }
    QString settingsFolder() const { return folder->filePath(u"Numbrel"_s); }
    // The memory store's key Numbrel/Settings/Timer corresponds here to the key Timer in section
    // Settings of this file.
    QString settingsFile() const { return folder->filePath(u"Numbrel/Numbrel.conf"_s); }

    // What the player sees of the two options.
    void verifyOptions(bool timerOn, bool listShown)
    {
        QCOMPARE(control<MenuItem>(main(), u"timerMnu")->isChecked(), timerOn);
        QCOMPARE(control<QLineEdit>(main(), u"timeLeft")->isVisible(), timerOn);
        QCOMPARE(control<QLabel>(main(), u"Label5")->isVisible(), timerOn);
        // 10 is where the countdown starts; with the timer off the box is empty as well as hidden.
        QCOMPARE(control<QLineEdit>(main(), u"timeLeft")->text(), timerOn ? u"10"_s : u""_s);
        QCOMPARE(control<StatusBar>(main(), u"StatusBar1")->panelText(2),
                 timerOn ? u"Seconds Left:"_s : u"N/A"_s);
        QCOMPARE(control<MenuItem>(main(), u"listMnu")->isChecked(), listShown);
        QCOMPARE(control<QListWidget>(main(), u"lstGuesses")->isVisible(), listShown);
        QCOMPARE(control<QListWidget>(main(), u"lstGuesses")->count(), 0);
        // Neither option stops the first game.
        QVERIFY(control<MenuItem>(main(), u"statMnu")->isChecked());
        QVERIFY(control<QPushButton>(main(), u"guess")->isEnabled());
        QCOMPARE(control<StatusBar>(main(), u"StatusBar1")->panelText(1), u"Tries: 0/5"_s);
        QCOMPARE(control<QLineEdit>(main(), u"Text1")->text(), u"5"_s);
    }

    // The [Settings] section of the file as key=value lines, and whether
    // the file read without error.
    QStringList fileSettings()
    {
        // Reading through QSettings instead of as plain text undoes the INI escaping of the space
        // in List Guesses.
        QSettings file(settingsFile(), QSettings::IniFormat);
        QStringList lines;
        for (const QString& key : file.allKeys())
            lines.append(key + u'=' + file.value(key).toString());
        // A read error becomes a line of its own, so comparing the list checks the contents and
        // the status together.
        if (file.status() != QSettings::NoError)
            lines.append(u"read error"_s);
        // Sorting gives the comparisons a fixed order: List Guesses comes before Timer.
        lines.sort();
        return lines;
    }
    void writeFileSettings(const QString& timer, const QString& list)
    {
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.beginGroup(u"Settings"_s);
        file.setValue(u"Timer"_s, timer);
        file.setValue(u"List Guesses"_s, list);
        file.endGroup();
        // Writes the values out now, so that the status below covers the writing and the file
        // exists before a caller takes away write permission.
        file.sync();
        QCOMPARE(file.status(), QSettings::NoError);
    }

private Q_SLOTS:
    // No program is started here, because the tests differ in the store they use and in what it
    // must hold beforehand.
    void init() { folder = std::make_unique<QTemporaryDir>(); }

    void cleanup()
    {
        // The program goes before the window check and before the folder that its settings file
        // lies in.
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
        // With nothing stored, both options take their defaults: timer on and list shown.
        QTest::newRow("first run") << absent << absent << true << true;
        QTest::newRow("on, False") << u"on"_s << u"False"_s << true << true;
        QTest::newRow("off, True") << u"off"_s << u"True"_s << false << false;
        // Timer is compared exactly. A different case, a trailing space or an empty text turns it
        // off, unlike a missing value.
        QTest::newRow("On is not on") << u"On"_s << absent << false << true;
        QTest::newRow("ON is not on") << u"ON"_s << absent << false << true;
        QTest::newRow("on and a space is not on") << u"on "_s << absent << false << true;
        QTest::newRow("empty timer") << u""_s << absent << false << true;
        QTest::newRow("maybe, maybe") << u"maybe"_s << u"maybe"_s << false << true;
        // True in any case hides the list, and so does a number other than zero. Text that is
        // neither, such as maybe or an empty value, shows it.
        QTest::newRow("list true, any case") << absent << u"tRUE"_s << true << false;
        QTest::newRow("list FALSE") << absent << u"FALSE"_s << true << true;
        QTest::newRow("list 1") << absent << u"1"_s << true << false;
        QTest::newRow("list 0") << absent << u"0"_s << true << true;
        QTest::newRow("list -1") << absent << u"-1"_s << true << false;
        // The fraction counts as non-zero: cutting 0.5 to an integer first would give 0 and show
        // the list.
        QTest::newRow("list 0.5") << absent << u"0.5"_s << true << false;
        QTest::newRow("list 0.0") << absent << u"0.0"_s << true << true;
        QTest::newRow("list empty") << absent << u""_s << true << true;
    }
    void openingRestoresTheOptions()
    {
        QFETCH(QString, storedTimer);
        QFETCH(QString, storedList);
        QFETCH(bool, timerOn);
        QFETCH(bool, listShown);
        test = std::make_unique<TestProgram>();
        // A missing value is left out of the map instead of stored as empty, since the two give
        // different results for the timer.
        if (storedTimer != absent)
            test->memorySettings->values.insert(timerPath, storedTimer);
        if (storedList != absent)
            test->memorySettings->values.insert(listPath, storedList);
        test->showMain();
        verifyOptions(timerOn, listShown);

        // Closing stores them back in their own words.
        QVERIFY(press(main(), Qt::Key_Q, Qt::ControlModifier));
        QCOMPARE(test->ends, 1);
        // Odd values come back normalised: a stored -1 hides the list and is saved as True, and
        // maybe for the timer is saved as off. The parentheses around the map keep the macro from
        // splitting it at its commas.
        QCOMPARE(test->memorySettings->values,
                 (QMap<QString, QString>{{timerPath, timerOn ? u"on"_s : u"off"_s},
                                         {listPath, listShown ? u"False"_s : u"True"_s}}));
    }

    void closingStoresTheOptions_data()
    {
        QTest::addColumn<bool>("turnTimerOff");
        QTest::addColumn<bool>("hideList");
        QTest::addColumn<bool>("hideStatusBar");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("list");
        QTest::newRow("as they start") << false << false << false << u"on"_s << u"False"_s;
        QTest::newRow("timer off") << true << false << false << u"off"_s << u"False"_s;
        QTest::newRow("list hidden") << false << true << false << u"on"_s << u"True"_s;
        // The status bar is hidden as well to show that this choice is not stored: the map must
        // hold the two options and nothing else.
        QTest::newRow("both, and no status bar") << true << true << true << u"off"_s << u"True"_s;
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
            QVERIFY(press(main(), Qt::Key_T, Qt::ControlModifier));
        if (hideList)
            QVERIFY(press(main(), Qt::Key_L, Qt::ControlModifier));
        if (hideStatusBar)
            QVERIFY(press(main(), Qt::Key_S, Qt::ControlModifier));
        // Nothing is stored until the window closes.
        QVERIFY(test->memorySettings->values.isEmpty());
        // Closes the window directly, where the test above uses Ctrl+Q; both ways must store the
        // options and end the program once.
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
        // Both options start on, so these keys switch them off, and the file must then hold True
        // for the hidden list and off for the timer.
        QVERIFY(press(main(), Qt::Key_L, Qt::ControlModifier));
        QVERIFY(press(main(), Qt::Key_T, Qt::ControlModifier));
        QVERIFY(press(main(), Qt::Key_Q, Qt::ControlModifier));
        QCOMPARE(test->ends, 1);
        QCOMPARE(fileSettings(),
                 (QStringList{u"Settings/List Guesses=True"_s, u"Settings/Timer=off"_s}));

        test.reset();
        startWithFile();
        verifyOptions(false, false);
        // Changes one option of the two, so the third run shows that the timer's new value and the
        // list's old one both last.
        QVERIFY(press(main(), Qt::Key_T, Qt::ControlModifier));
        main().window()->close();
        // The count is 1 again because this run has a TestProgram of its own.
        QCOMPARE(test->ends, 1);
        QCOMPARE(fileSettings(),
                 (QStringList{u"Settings/List Guesses=True"_s, u"Settings/Timer=on"_s}));

        test.reset();
        startWithFile();
        verifyOptions(true, false);
    }

    void damagedSettingsFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("timerOnAtStart");
        QTest::addColumn<bool>("listShownAtStart");
        QTest::newRow("random bytes") << u"garbage"_s << true << true;
        // Reading still works in this row, so the program starts with the stored off and True
        // instead of the defaults.
        QTest::newRow("read-only folder") << u"read-only"_s << false << false;
        QTest::newRow("a folder in the file's place") << u"folder"_s << true << true;
    }
    void damagedSettingsFile()
    {
        QFETCH(QString, damage);
        QFETCH(bool, timerOnAtStart);
        QFETCH(bool, listShownAtStart);
        QVERIFY(folder->isValid());
        // Made by hand because neither opening a QFile nor mkdir() creates missing parent folders.
        QVERIFY(QDir(folder->path()).mkdir(u"Numbrel"_s));
        if (damage == u"garbage"_s) {
            // The fixed seed gives the same bytes on each run, so a failure can be repeated.
            QRandomGenerator generator(20240601);
            QByteArray bytes(4096, '\0');
            // fillRange() counts in 32-bit numbers: 4096 bytes are 1024 of them.
            generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        } else if (damage == u"read-only"_s) {
            // The file has to be written before the folder loses its write permission on the next
            // line.
            writeFileSettings(u"off"_s, u"True"_s);
            QVERIFY(QFile::setPermissions(settingsFolder(), QFile::ReadOwner | QFile::ExeOwner));
            QFile probe(folder->filePath(u"Numbrel/probe"_s));
            // Some users, such as root on Unix, may write in spite of the permissions. The row
            // would then prove nothing, so it is skipped after the probe is removed.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.close();
                probe.remove();
                QSKIP("This user may write in read-only folders");
            }
        } else {
            QVERIFY(QDir(settingsFolder()).mkdir(u"Numbrel.conf"_s));
        }
        QFile before(settingsFile());
        // Opening fails when a folder has the file's name, which leaves this empty; the read-only
        // row is the one that compares it.
        const QByteArray bytesBefore =
            before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();

        startWithFile();
        verifyOptions(timerOnAtStart, listShownAtStart);
        // Changes an option so that closing has something new to save: the timer goes off in the
        // first and last rows and on in the read-only one.
        QVERIFY(press(main(), Qt::Key_T, Qt::ControlModifier));
        main().window()->close();
        // The program must end normally even where its options cannot be saved.
        QCOMPARE(test->ends, 1);

        if (damage == u"garbage"_s) {
            // Whatever else the bytes made of it, the file reads and holds both options.
            const QStringList settings = fileSettings();
            QVERIFY2(!settings.contains(u"read error"_s), qPrintable(settings.join(u'\n')));
            // contains() is used because the random bytes may also parse as keys of their own.
            QVERIFY(settings.contains(u"Settings/Timer=off"_s));
            QVERIFY(settings.contains(u"Settings/List Guesses=False"_s));
            test.reset();
            startWithFile();
            verifyOptions(false, true);
        } else if (damage == u"read-only"_s) {
            QFile after(settingsFile());
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), bytesBefore);
            // Hidden files are listed too, so a lock or temporary file left by a failed save would
            // show.
            QCOMPARE(QDir(settingsFolder()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{u"Numbrel.conf"_s});
        } else {
            // The save must not have replaced the folder with a file.
            QVERIFY(QFileInfo(settingsFile()).isDir());
        }
    }
};

NUMBREL_TEST_MAIN(OptionsTest)
#include "options_test.moc"
