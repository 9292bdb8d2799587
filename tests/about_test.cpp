// The About box: its texts and buttons, and starting the system's
// information tool from it.

#include "platform/line.h"
#include "support.h"
#include "windows/about/frmabout.h"
#include "windows/about/sysinfo.h"

#include <QPushButton>

namespace
{

const std::string msinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string locationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

} // namespace

class AboutTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgram> test;

    frmAbout& about() { return test->program->aboutBox(); }

    frmAbout& openFromTheMenu()
    {
        Form1& main = test->showMain();
        main.ui->aboutMnu->trigger();
        return about();
    }

private slots:
    void init() { test = std::make_unique<TestProgram>(); }
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void showsTitleVersionAndDescription()
    {
        frmAbout& box = openFromTheMenu();
        QVERIFY(box.isLoaded());
        QVERIFY(box.window()->isVisible());
        QCOMPARE(box.window()->windowTitle(), "About Numbrel");
        QCOMPARE(box.ui->lblTitle->text(), "Numbrel");
        QCOMPARE(box.ui->lblVersion->text(), "Version 1.2.7");
        QCOMPARE(box.ui->lblDescription->text(), "A number guessing game.");
        QCOMPARE(box.ui->lblDisclaimer->text(), "Please have fun! ");
        QCOMPARE(box.ui->cmdOK->text(), "OK");
        QCOMPARE(box.ui->cmdSysInfo->text(), "&System Info...");
        QVERIFY(!box.ui->Picture1->pixmap().isNull());
        QCOMPARE(box.window()->client()->size(), QSize(382, 237));
        QCOMPARE(box.window()->geometry().topLeft(), QPoint(156, 129));
        // An etched rule: grey with white just below it.
        QCOMPARE(box.ui->Line1[1]->colour(), QColor(128, 128, 128));
        QCOMPARE(box.ui->Line1[0]->colour(), QColor(Qt::white));
        QCOMPARE(box.ui->Line1[0]->y(), box.ui->Line1[1]->y() + 1);
        // The main window stays usable meanwhile.
        QVERIFY(!box.window()->isModal());
        QVERIFY(test->program->mainWindow().ui->guess->isEnabled());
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
            click(box.ui->cmdOK);
        } else {
            QVERIFY(QTest::qWaitForWindowActive(box.window()));
            press(box.window(), key);
        }
        QVERIFY(!box.isLoaded());
        QVERIFY(test->program->mainWindow().isLoaded());
        QCOMPARE(test->ends, 0);
    }

    void showingItAgainOnlyBringsItForward()
    {
        frmAbout& box = openFromTheMenu();
        box.ui->lblVersion->setText("changed");
        test->program->mainWindow().aboutMnu_Click();
        QCOMPARE(box.ui->lblVersion->text(), "changed");
        click(box.ui->cmdOK);
        test->program->mainWindow().aboutMnu_Click();
        QCOMPARE(box.ui->lblVersion->text(), "Version 1.2.7");
    }

    void systemInfo_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("launched");
        QTest::addColumn<QStringList>("messages");
        const QStringList unavailable{QString::fromLatin1(sysinfo::UnavailableMessage)};
        QTest::newRow("tool path in the registry")
            << "path" << QStringList{"C:\\Tools\\msinfo32.exe"} << QStringList();
        QTest::newRow("tool folder in the registry")
            << "folder" << QStringList{"C:\\Shared\\MSINFO32.EXE"} << QStringList();
        QTest::newRow("nothing in the registry") << "none" << QStringList() << unavailable;
        QTest::newRow("tool does not start")
            << "fails" << QStringList{"C:\\Tools\\msinfo32.exe"} << unavailable;
    }
    void systemInfo()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, launched);
        QFETCH(QStringList, messages);
        if (setup == "path" || setup == "fails")
            test->registry->setText(msinfoKey, "PATH", "C:\\Tools\\msinfo32.exe");
        if (setup == "folder") {
            test->registry->setText(locationKey, "MSINFO", "C:\\Shared");
            test->files->files = {"C:\\Shared\\MSINFO32.EXE"};
        }
        test->launcher->fail = setup == "fails";

        frmAbout& box = openFromTheMenu();
        click(box.ui->cmdSysInfo);

        QStringList attempts;
        for (const std::string& path : test->launcher->attempts)
            attempts.append(QString::fromStdString(path));
        QCOMPARE(attempts, launched);
        QCOMPARE(test->messages->texts, messages);
        QVERIFY(box.isLoaded());
        QVERIFY(box.window()->isVisible());
    }

    void systemInfoByItsAccessKey()
    {
        frmAbout& box = openFromTheMenu();
        QVERIFY(QTest::qWaitForWindowActive(box.window()));
        press(box.window(), Qt::Key_S, Qt::AltModifier);
        // An access key presses its button the way a click looks: briefly down, then up.
        QTRY_COMPARE(test->messages->texts,
                     QStringList{QString::fromLatin1(sysinfo::UnavailableMessage)});
    }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
