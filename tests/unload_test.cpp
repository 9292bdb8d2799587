// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Once a window has closed, nothing that was already on its way to it may
// reach a procedure: a button released after the close, a key, a shortcut or menu
// command the window system had queued, a timer tick that was due, or a press
// from assistive technology. The window object lives on; its controls do not.

#include "support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcutEvent>

class UnloadTest : public QObject, ProgramFixture
{
    Q_OBJECT

    // The window under test, shown and ready; it is one of the program's four.
    Form& open(const QString& window)
    {
        Form1& main = test->showMain();
        if (window == u"dialog"_s) {
            control<MenuItem>(main, u"newMnu")->trigger();
            return test->program->newNumberDialog();
        }
        if (window == u"about"_s) {
            control<MenuItem>(main, u"aboutMnu")->trigger();
            return test->program->aboutBox();
        }
        if (window == u"splash"_s) {
            frmSplash& splash = test->program->splashWindow();
            splash.show();
            return splash;
        }
        return main;
    }

    // What any procedure of these windows would leave behind.
    QStringList traces()
    {
        const Form1& main = test->program->mainWindow();
        const NewNumber& dialog = test->program->newNumberDialog();
        QStringList seen = test->messages->texts;
        for (const std::string& path : test->launcher->attempts)
            seen.append(u"started "_s + QString::fromStdString(path));
        seen.append(u"g=%1 x=%2 g1=%3"_s.arg(main.g).arg(dialog.x).arg(dialog.g1));
        seen.append(u"ends=%1"_s.arg(test->ends));
        seen.append(u"settings=%1"_s.arg(test->memorySettings->values.size()));
        seen.append(visibleWindows());
        return seen;
    }

    // A mouse event as the window passes it on to the control under the
    // pointer, whether or not the window is still on the screen.
    static void sendMouse(QWidget* control, QEvent::Type type)
    {
        const QPointF centre = QRectF(control->rect()).center();
        QMouseEvent event(type, centre, control->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(control, &event);
    }

private Q_SLOTS:
    void init() { test = std::make_unique<TestProgram>(); }
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void noProcedureRunsAfterUnload_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("control");
        QTest::newRow("main: digit released") << u"main"_s << u"release"_s << u"Num1(5)"_s;
        QTest::newRow("main: Guess released") << u"main"_s << u"release"_s << u"guess"_s;
        QTest::newRow("main: Ctrl+T") << u"main"_s << u"shortcut"_s << u"timerMnu"_s;
        QTest::newRow("main: Options > List Guesses") << u"main"_s << u"menu"_s << u"listMnu"_s;
        QTest::newRow("main: File > New Number") << u"main"_s << u"menu"_s << u"newMnu"_s;
        QTest::newRow("main: countdown tick") << u"main"_s << u"timer"_s << u"Timer1"_s;
        QTest::newRow("main: Clear pressed by a reader")
            << u"main"_s << u"accessibility"_s << u"clear1"_s;
        QTest::newRow("dialog: New released") << u"dialog"_s << u"release"_s << u"newNum"_s;
        QTest::newRow("dialog: New pressed by a reader")
            << u"dialog"_s << u"accessibility"_s << u"newNum"_s;
        QTest::newRow("About: System Info released")
            << u"about"_s << u"release"_s << u"cmdSysInfo"_s;
        QTest::newRow("main: digit key") << u"main"_s << u"key"_s << u"5"_s;
        QTest::newRow("main: Enter") << u"main"_s << u"key"_s << u"Return"_s;
        QTest::newRow("About: Enter") << u"about"_s << u"key"_s << u"Return"_s;
        QTest::newRow("About: System Info pressed by a reader")
            << u"about"_s << u"accessibility"_s << u"cmdSysInfo"_s;
        QTest::newRow("splash: a second tick") << u"splash"_s << u"timer"_s << u"Timer1"_s;
    }
    void noProcedureRunsAfterUnload()
    {
        QFETCH(QString, window);
        QFETCH(QString, source);
        QFETCH(QString, control);
        Form& form = open(window);
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        // A key goes to the window itself; anything else to the named control.
        QPointer<QObject> target = source == u"key"_s ? static_cast<QObject*>(form.window())
                                                      : form.window()->findChild<QObject*>(control);
        QVERIFY2(target, qPrintable(control));
        auto* button = qobject_cast<QAbstractButton*>(target);
        if (source == u"release"_s) {
            QVERIFY(button);
            sendMouse(button, QEvent::MouseButtonPress);
        }

        form.unload();
        QVERIFY(!form.isLoaded());
        const QStringList before = traces();

        // The window is gone from the screen but not yet deleted: what was
        // queued for it arrives now.
        if (source == u"release"_s) {
            sendMouse(button, QEvent::MouseButtonRelease);
        } else if (source == u"shortcut"_s) {
            QShortcutEvent event(qobject_cast<QAction*>(target)->shortcut(), 0);
            QCoreApplication::sendEvent(target, &event);
        } else if (source == u"key"_s) {
            const QKeySequence key = QKeySequence::fromString(control);
            QKeyEvent press(QEvent::KeyPress, key[0].key(), Qt::NoModifier, control);
            QCoreApplication::sendEvent(target, &press);
        } else if (source == u"menu"_s) {
            qobject_cast<QAction*>(target)->activate(QAction::Trigger);
        } else if (source == u"timer"_s) {
            QVERIFY(QMetaObject::invokeMethod(target, "timeout", Qt::DirectConnection));
        } else {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
            QVERIFY(accessible && accessible->actionInterface());
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCoreApplication::processEvents();

        QVERIFY(target); // still there: deleted only later
        QCOMPARE(traces(), before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!target);
    }

    // The win or loss message waits for the player in an event loop of its
    // own, in which the main window may close: by the window manager's close
    // request, or by Ctrl+Q. Once the message is dismissed nothing more
    // happens: no new-number dialog, and the settings were saved once, as the
    // window closed.
    void mainWindowClosedWhileTheEndOfGameMessageIsUp_data()
    {
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QString>("how");
        const QStringList win{u"50"_s};
        const QStringList loss{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
        QTest::newRow("win: close request") << win << u"close request"_s;
        QTest::newRow("win: Ctrl+Q") << win << u"Ctrl+Q"_s;
        QTest::newRow("loss: close request") << loss << u"close request"_s;
        QTest::newRow("loss: Ctrl+Q") << loss << u"Ctrl+Q"_s;
    }
    void mainWindowClosedWhileTheEndOfGameMessageIsUp()
    {
        QFETCH(QStringList, guesses);
        QFETCH(QString, how);
        Form1& main = test->showMain();
        QVERIFY(QTest::qWaitForWindowActive(main.window()));
        QStringList shown;
        test->messages->onShow = [&](const QString& text) {
            shown.append(text);
            if (how == u"Ctrl+Q"_s) {
                QVERIFY(press(main, Qt::Key_Q, Qt::ControlModifier));
            } else {
                // As the window system hands the request on: through the
                // window's handle to the window, which leaves it to the form
                // (and so reports the close as refused).
                main.window()->windowHandle()->close();
            }
            shown.append(main.isLoaded() ? u"still loaded"_s : u"closed"_s);
        };
        for (const QString& number : guesses)
            guess(number);

        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.last(), u"closed"_s);
        QVERIFY(!main.isLoaded());
        QVERIFY(!dialog().isLoaded());
        QCOMPARE(test->ends, 1);
        QCOMPARE(test->memorySettings->written,
                 (QStringList{u"Numbrel/Settings/Timer"_s, u"Numbrel/Settings/List Guesses"_s}));
    }
};

NUMBREL_TEST_MAIN(UnloadTest)
#include "unload_test.moc"
