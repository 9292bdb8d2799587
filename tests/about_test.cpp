// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: its texts and buttons, and starting the system's
// information tool from it.

#include "about/frmabout.h"
#include "line.h"
#include "support.h"

#include <QPushButton>

namespace
{

// Under the first key the value PATH holds the tool's whole path; under the second, MSINFO holds
// only the folder it lies in.
const std::string msinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string locationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QString unavailable = u"System Information Is Unavailable At This Time"_s;

} // namespace

// Each test function, and each data row of one, gets a new TestProgram, so registry values, listed
// files, launch attempts and messages never carry over. A test sets these up first, then opens the
// box through the main window's menu and reads back what the program did.
class AboutTest : public QObject, ProgramFixture
{
    Q_OBJECT

    frmAbout& openFromTheMenu()
    {
        // Triggering the menu item, not calling its handler, also tests that the two are
        // connected.
        Form1& main = test->showMain();
        control<MenuItem>(main, u"aboutMnu")->trigger();
        return about();
    }

private Q_SLOTS:
    void init() { test = std::make_unique<TestProgram>(); }
    void cleanup()
    {
        // The program must be gone before the check, which is then about windows that outlived it.
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void showsTitleVersionAndDescription()
    {
        frmAbout& box = openFromTheMenu();
        QVERIFY(box.isLoaded());
        QVERIFY(box.window()->isVisible());
        QCOMPARE(box.window()->windowTitle(), u"About Numbrel"_s);
        QCOMPARE(control<QLabel>(box, u"lblTitle")->text(), u"Numbrel"_s);
        QCOMPARE(control<QLabel>(box, u"lblVersion")->text(), u"Version 1.2.7"_s);
        // Read out with the program's name: a screen reader passes over a
        // label of two words when the box opens.
        QCOMPARE(control<QLabel>(box, u"lblVersion")->accessibleName(), u"Numbrel version 1.2.7"_s);
        QCOMPARE(control<QLabel>(box, u"lblDescription")->text(), u"A number guessing game."_s);
        // The blank at the end is part of the text and is compared too.
        QCOMPARE(control<QLabel>(box, u"lblDisclaimer")->text(), u"Please have fun! "_s);
        QCOMPARE(control<QPushButton>(box, u"cmdOK")->text(), u"OK"_s);
        QCOMPARE(control<QPushButton>(box, u"cmdSysInfo")->text(), u"&System Info..."_s);
        QVERIFY(!control<QLabel>(box, u"Picture1")->pixmap().isNull());
        QCOMPARE(box.window()->client()->size(), QSize(382, 237));
        QCOMPARE(box.window()->geometry().topLeft(), QPoint(156, 129));
        // An etched rule: grey with white just below it.
        QCOMPARE(control<Line>(box, u"Line1", 1)->colour(), QColor(128, 128, 128));
        QCOMPARE(control<Line>(box, u"Line1", 0)->colour(), QColor(Qt::white));
        // Index 0 is the white line and index 1 the grey one; y grows downwards, so white lies one
        // pixel below.
        QCOMPARE(control<Line>(box, u"Line1", 0)->y(), control<Line>(box, u"Line1", 1)->y() + 1);
        // The main window stays usable meanwhile.
        QVERIFY(!box.window()->isModal());
        QVERIFY(control<QPushButton>(test->program->mainWindow(), u"guess")->isEnabled());
    }

    void okClosesIt_data()
    {
        QTest::addColumn<int>("key"); // 0 for a click
        QTest::newRow("click") << 0;
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void okClosesIt()
    {
        QFETCH(int, key);
        frmAbout& box = openFromTheMenu();
        if (key == 0) {
            click(control<QPushButton>(box, u"cmdOK"));
        } else {
            // Keys are meant for the active window, so the box must have become active before the
            // press.
            QVERIFY(QTest::qWaitForWindowActive(box.window()));
            QVERIFY(press(box, key));
        }
        // Only the box goes: the main window stays loaded and the program has not ended.
        QVERIFY(!box.isLoaded());
        QVERIFY(test->program->mainWindow().isLoaded());
        QCOMPARE(test->ends, 0);
    }

    void systemInfo_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("launched");
        // The launched column lists attempts, whether or not the program started; messages lists
        // the message boxes expected after the click.
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("tool path in the registry")
            << u"path"_s << QStringList{u"C:\\Tools\\msinfo32.exe"_s} << QStringList();
        // The registry gives only C:\Shared here; the program appends \MSINFO32.EXE to get the
        // path it starts.
        QTest::newRow("tool folder in the registry")
            << u"folder"_s << QStringList{u"C:\\Shared\\MSINFO32.EXE"_s} << QStringList();
        QTest::newRow("nothing in the registry")
            << u"none"_s << QStringList() << QStringList{unavailable};
        // A failed start leaves both traces, the attempt and the message, where an empty registry
        // leaves the message alone.
        QTest::newRow("tool does not start")
            << u"fails"_s << QStringList{u"C:\\Tools\\msinfo32.exe"_s} << QStringList{unavailable};
    }
    void systemInfo()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, launched);
        QFETCH(QStringList, messages);
        if (setup == u"path"_s || setup == u"fails"_s)
            test->registry->setText(msinfoKey, "PATH", "C:\\Tools\\msinfo32.exe");
        // This row also needs the file listed, under the exact path the program puts together from
        // the folder.
        if (setup == u"folder"_s) {
            test->registry->setText(locationKey, "MSINFO", "C:\\Shared");
            test->files->files = {"C:\\Shared\\MSINFO32.EXE"};
        }
        // Set before the click, which makes the attempt; true in the "fails" row only.
        test->launcher->fail = setup == u"fails"_s;

        frmAbout& box = openFromTheMenu();
        click(control<QPushButton>(box, u"cmdSysInfo"));

        QStringList attempts;
        for (const std::string& path : test->launcher->attempts)
            attempts.append(QString::fromStdString(path));
        QCOMPARE(attempts, launched);
        QCOMPARE(test->messages->texts, messages);
        // Whether the tool started or not, the box stays open.
        QVERIFY(box.isLoaded());
        QVERIFY(box.window()->isVisible());
    }

    void systemInfoByItsAccessKey()
    {
        frmAbout& box = openFromTheMenu();
        QVERIFY(QTest::qWaitForWindowActive(box.window()));
        // Alt+S comes from the ampersand in "&System Info...". The registry is left empty, so the
        // message shows that the button was pressed.
        QVERIFY(press(box, Qt::Key_S, Qt::AltModifier));
        // At once, as Enter presses the default button.
        QCOMPARE(test->messages->texts, QStringList{unavailable});
    }
};

NUMBREL_TEST_MAIN(AboutTest)
#include "about_test.moc"
