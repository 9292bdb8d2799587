// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up window: the program starts with it, only its timer closes it,
// and then the main window opens with the first game.

#include "splash/frmsplash.h"
#include "support.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

class SplashTest : public QObject, ProgramFixture
{
    Q_OBJECT

    frmSplash& start()
    {
        test = std::make_unique<TestProgram>();
        test->program->start();
        return splash();
    }

    // Not a slot, so Qt Test does not run it as a test of its own. A failing check here returns
    // from this helper only; the failure is recorded, but the caller goes on.
    void verifySplashStaysUp()
    {
        QVERIFY(splash().isLoaded());
        QVERIFY(splash().window()->isVisible());
        QVERIFY(control<QTimer>(splash(), u"Timer1")->isActive());
        // Asking for the main window must not load it, or this check would fail by itself.
        QVERIFY(!main().isLoaded());
        QCOMPARE(test->ends, 0);
    }

private Q_SLOTS:
    void cleanup()
    {
        // The program has to go first: the check below then sees only windows that outlived it.
        // This also runs after a failed test.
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
        QVERIFY(control<QTimer>(form, u"Timer1")->isActive());
        // In milliseconds, so two seconds.
        QCOMPARE(control<QTimer>(form, u"Timer1")->interval(), 2000);
        QCOMPARE(control<QLabel>(form, u"Label1")->text(), u"Tamblor"_s);
        QCOMPARE(control<QLabel>(form, u"Label2")->text(), u"Numbrel"_s);
        QVERIFY(form.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    // The headings' face may run wider than the design's: each word must
    // still show whole, inside the white panel.
    void headingsShowWhole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("maker") << u"Label1"_s;
        QTest::newRow("title") << u"Label2"_s;
    }
    void headingsShowWhole()
    {
        QFETCH(QString, label);
        frmSplash& form = start();
        const auto* heading = control<QLabel>(form, label);
        QVERIFY(heading);
        // rect() is in the panel's own coordinates and geometry() in those of the label's parent,
        // so the two compare only while the label is a direct child of Picture1.
        const QRect panel = control<QFrame>(form, u"Picture1")->rect();
        QVERIFY(panel.contains(heading->geometry()));
        // The text starts at the label's left edge; its ink must end inside.
        const QRect ink = heading->fontMetrics().tightBoundingRect(heading->text());
        // QRect::right() is the last pixel inside, hence the strict comparison: in a label 100 px
        // wide, ink ending at 99 fits and at 100 does not.
        QVERIFY2(ink.left() >= 0 && ink.right() < heading->width(),
                 qPrintable(u"ink from %1 to %2 px, label %3 px wide"_s.arg(ink.left())
                                .arg(ink.right())
                                .arg(heading->width())));
    }

    void timerOpensTheMainWindow()
    {
        start();
        // Stored before the timer fires, because the main window reads its options when it opens.
        test->memorySettings->values.insert(u"Numbrel/Settings/Timer"_s, u"off"_s);
        test->memorySettings->values.insert(u"Numbrel/Settings/List Guesses"_s, u"True"_s);
        // Taken while the splash is loaded, since control() ends the test program otherwise. The
        // QPointer turns null if the timer is deleted, so the check below accepts a timer that is
        // either gone or stopped.
        const QPointer<QTimer> splashTimer = control<QTimer>(splash(), u"Timer1");
        QVERIFY(fire(control<QTimer>(splash(), u"Timer1")));

        QVERIFY(!splash().isLoaded());
        QVERIFY(splashTimer.isNull() || !splashTimer->isActive());
        QVERIFY(main().isLoaded());
        QVERIFY(main().window()->isVisible());
        QCOMPARE(test->ends, 0);
        QCOMPARE(visibleWindows(), QStringList{u"Numbrel"_s});
        // The options are restored and the first game has started.
        QVERIFY(!control<MenuItem>(main(), u"timerMnu")->isChecked());
        QVERIFY(!control<QLineEdit>(main(), u"timeLeft")->isVisible());
        // Unchecked although the stored value is "True".
        QVERIFY(!control<MenuItem>(main(), u"listMnu")->isChecked());
        // No guess made yet: 0 of 5 tries used here, and 5 left in Text1.
        QCOMPARE(control<StatusBar>(main(), u"StatusBar1")->panelText(1), u"Tries: 0/5"_s);
        QCOMPARE(control<QLineEdit>(main(), u"Text1")->text(), u"5"_s);
        QVERIFY(control<QPushButton>(main(), u"guess")->isEnabled());
        QCOMPARE(test->random->seedings, 1);
        // The main window's own timer, which shares its name with the splash's.
        QVERIFY(control<QTimer>(main(), u"Timer1")->isActive());

        // The program now lives in the main window.
        main().window()->close();
        QCOMPARE(test->ends, 1);
    }

    void playerCannotCloseTheSplash_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Esc") << u"Esc"_s;
        QTest::newRow("Return") << u"Return"_s;
        QTest::newRow("Enter") << u"Enter"_s;
        QTest::newRow("space") << u"space"_s;
        QTest::newRow("Alt+F4 key") << u"Alt+F4"_s;
        QTest::newRow("close request") << u"close"_s;
        QTest::newRow("click on the picture") << u"click picture"_s;
        QTest::newRow("click on the title") << u"click title"_s;
        QTest::newRow("click on the border") << u"click border"_s;
        QTest::newRow("right click") << u"right click"_s;
        QTest::newRow("double click") << u"double click"_s;
    }
    void playerCannotCloseTheSplash()
    {
        QFETCH(QString, action);
        frmSplash& form = start();
        QWidget* window = form.window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Rows found here are key presses; the others are matched by name below. The last branch
        // takes whatever is left, so a new mouse row needs its own branch or it will run as a
        // double click.
        const QMap<QString, int> keys = {{u"Esc"_s, Qt::Key_Escape},
                                         {u"Return"_s, Qt::Key_Return},
                                         {u"Enter"_s, Qt::Key_Enter},
                                         {u"space"_s, Qt::Key_Space},
                                         {u"Alt+F4"_s, Qt::Key_F4}};
        if (keys.contains(action)) {
            QVERIFY(press(form, keys[action],
                          action == u"Alt+F4"_s ? Qt::AltModifier : Qt::NoModifier));
        } else if (action == u"close"_s) {
            // close() returns false when the window refuses the request.
            QVERIFY(!window->close());
        } else if (action == u"click picture"_s) {
            QTest::mouseClick(control<QLabel>(form, u"Picture2"), Qt::LeftButton);
        } else if (action == u"click title"_s) {
            QTest::mouseClick(control<QLabel>(form, u"Label2"), Qt::LeftButton);
        } else if (action == u"click border"_s) {
            // Near the top left corner; without a position the click would land in the middle.
            QTest::mouseClick(form.window()->client(), Qt::LeftButton, {}, QPoint(2, 2));
        } else if (action == u"right click"_s) {
            QTest::mouseClick(control<QFrame>(form, u"Picture1"), Qt::RightButton);
        } else {
            QTest::mouseDClick(control<QFrame>(form, u"Picture1"), Qt::LeftButton);
        }
        // A window closed with a deferred delete would still exist here, so pending deletions are
        // carried out before looking.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        verifySplashStaysUp();
        QCOMPARE(visibleWindows().size(), 1);

        // Its timer still brings up the main window.
        QVERIFY(fire(control<QTimer>(form, u"Timer1")));
        QVERIFY(!splash().isLoaded());
        QVERIFY(main().isLoaded());
    }
};

// Supplies main(), with a US English locale whatever the machine uses. The moc include is needed
// because the Q_OBJECT class is defined in a source file.
NUMBREL_TEST_MAIN(SplashTest)
#include "splash_test.moc"
