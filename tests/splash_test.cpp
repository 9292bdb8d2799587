// The start-up window: the program starts with it, only its timer closes it,
// and then the main window opens with the first game.

#include "support.h"
#include "windows/splash/frmsplash.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

class SplashTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgram> test;

    frmSplash& splash() { return test->program->splashWindow(); }
    Form1& main() { return test->program->mainWindow(); }

    frmSplash& start()
    {
        test = std::make_unique<TestProgram>();
        test->program->start();
        return splash();
    }

    void verifySplashStaysUp()
    {
        QVERIFY(splash().isLoaded());
        QVERIFY(splash().window()->isVisible());
        QVERIFY(splash().ui->Timer1->isActive());
        QVERIFY(!main().isLoaded());
        QCOMPARE(test->ends, 0);
    }

private slots:
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void programStartsWithTheSplash()
    {
        frmSplash& form = start();
        QVERIFY(form.isLoaded());
        QVERIFY(form.window()->isVisible());
        QCOMPARE(visibleWindows().size(), 1);
        QVERIFY(!main().isLoaded());
        QVERIFY(form.ui->Timer1->isActive());
        QCOMPARE(form.ui->Timer1->interval(), 2000);
        QCOMPARE(form.ui->Label1->text(), "Tamblor");
        QCOMPARE(form.ui->Label2->text(), "Numbrel");
        QVERIFY(form.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void timerOpensTheMainWindow()
    {
        start();
        test->memorySettings->values.insert("Numbrel/Settings/Timer", "off");
        test->memorySettings->values.insert("Numbrel/Settings/List Guesses", "True");
        const QPointer<QTimer> splashTimer = splash().ui->Timer1;
        splash().Timer1_Timer();

        QVERIFY(!splash().isLoaded());
        QVERIFY(splashTimer.isNull() || !splashTimer->isActive());
        QVERIFY(main().isLoaded());
        QVERIFY(main().window()->isVisible());
        QCOMPARE(test->ends, 0);
        QCOMPARE(visibleWindows(), QStringList{"Numbrel"});
        // The options are restored and the first game has started.
        QVERIFY(!main().ui->timerMnu->isChecked());
        QVERIFY(!main().ui->timeLeft->isVisible());
        QVERIFY(!main().ui->listMnu->isChecked());
        QCOMPARE(main().ui->StatusBar1->panelText(1), "Tries: 0/5");
        QCOMPARE(main().ui->Text1->text(), "5");
        QVERIFY(main().ui->guess->isEnabled());
        QCOMPARE(test->random->seedings, 1);
        QVERIFY(main().ui->Timer1->isActive());

        // The program now lives in the main window.
        main().window()->close();
        QCOMPARE(test->ends, 1);
    }

    void playerCannotCloseTheSplash_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Return") << "Return";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("space") << "space";
        QTest::newRow("Alt+F4 key") << "Alt+F4";
        QTest::newRow("close request") << "close";
        QTest::newRow("click on the picture") << "click picture";
        QTest::newRow("click on the title") << "click title";
        QTest::newRow("click on the border") << "click border";
        QTest::newRow("right click") << "right click";
        QTest::newRow("double click") << "double click";
    }
    void playerCannotCloseTheSplash()
    {
        QFETCH(QString, action);
        frmSplash& form = start();
        QWidget* window = form.window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QMap<QString, int> keys = {{"Esc", Qt::Key_Escape},
                                         {"Return", Qt::Key_Return},
                                         {"Enter", Qt::Key_Enter},
                                         {"space", Qt::Key_Space},
                                         {"Alt+F4", Qt::Key_F4}};
        if (keys.contains(action)) {
            press(window, keys[action], action == "Alt+F4" ? Qt::AltModifier : Qt::NoModifier);
        } else if (action == "close") {
            QVERIFY(!window->close());
        } else if (action == "click picture") {
            QTest::mouseClick(form.ui->Picture2, Qt::LeftButton);
        } else if (action == "click title") {
            QTest::mouseClick(form.ui->Label2, Qt::LeftButton);
        } else if (action == "click border") {
            QTest::mouseClick(form.window()->client(), Qt::LeftButton, {}, QPoint(2, 2));
        } else if (action == "right click") {
            QTest::mouseClick(form.ui->Picture1, Qt::RightButton);
        } else {
            QTest::mouseDClick(form.ui->Picture1, Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        verifySplashStaysUp();
        QCOMPARE(visibleWindows().size(), 1);

        // Its timer still brings up the main window.
        form.Timer1_Timer();
        QVERIFY(!splash().isLoaded());
        QVERIFY(main().isLoaded());
    }
};

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
