// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on Windows' own platform, as a Windows player meets it: the
// windows follow the apps' mode, light or dark, and each answer meant for a
// screen reader reaches Qt's UI Automation bridge as a value change carrying
// its text, which the bridge raises as a notification.
//
// Not one of ctest's offscreen suites: tools/windows.sh runs it under wine on
// a private X server, with the apps' mode and the scaling set in its prefix's
// registry, and names what it set: the mode in NUMBREL_APPS_MODE ("light" or
// "dark"), the dots per inch in NUMBREL_DPI. Beside it the contrast and
// text-size suites run there too.

#include "contrast.h"
#include "notice.h"
#include "support.h"

#include <QAccessible>
#include <QStyle>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;

namespace
{

// The value changes the windows sent, in turn: who sent it, and its text.
QList<std::pair<QObject*, QString>> valueChanges;

void keepValueChange(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ValueChanged)
        valueChanges.append({event->object(),
                             static_cast<QAccessibleValueChangeEvent*>(event)->value().toString()});
}

QStringList textsFrom(QObject* sender)
{
    QStringList texts;
    for (const auto& [from, text] : valueChanges)
        if (from == sender)
            texts.append(text);
    return texts;
}

// The mean relative luminance of a window as drawn, most of which is its
// background.
double meanLuminance(QWidget* window)
{
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            sum += relativeLuminance(drawn.pixelColor(x, y));
    return sum / (double(drawn.width()) * drawn.height());
}

} // namespace

class SystemLookTest : public QObject, ProgramFixture
{
    Q_OBJECT

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QVERIFY(fire(control<QTimer>(main(), u"Timer1")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"windows"_s);
        // As when a screen reader has asked for the windows: the bridge
        // passes the windows' changes on, here to the handler.
        QPlatformAccessibility* bridge =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(bridge);
        bridge->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(keepValueChange);
    }
    void init() { valueChanges.clear(); }
    void cleanup() { test.reset(); }

    // Light mode keeps Windows' own style and its light colours; dark mode
    // draws the windows dark, in the Fusion style. (The new-number dialog is
    // its sky picture in either.)
    void appsModeIsFollowed_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : {u"main"_s, u"about"_s})
            QTest::newRow(qPrintable(window)) << window;
    }
    void appsModeIsFollowed()
    {
        QFETCH(QString, window);
        const QString mode = qEnvironmentVariable("NUMBREL_APPS_MODE");
        QVERIFY2(mode == u"light"_s || mode == u"dark"_s,
                 "NUMBREL_APPS_MODE names no mode: tools/windows.sh sets it");
        const bool dark = mode == u"dark"_s;
        QCOMPARE(QApplication::style()->name(), dark ? u"fusion"_s : u"windowsvista"_s);

        test = std::make_unique<TestProgram>(QList<double>{0.5});
        Form1& form = test->showMain();
        QWidget* shown = form.window();
        if (window == u"about"_s) {
            control<MenuItem>(form, u"aboutMnu")->trigger();
            shown = about().window();
        }
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const double luminance = meanLuminance(shown);
        qInfo("%s in %s mode: mean luminance %.2f", qPrintable(window), qPrintable(mode),
              luminance);
        if (dark)
            QVERIFY2(luminance < 0.2, qPrintable(u"%1 is not dark"_s.arg(luminance)));
        else
            QVERIFY2(luminance > 0.6, qPrintable(u"%1 is not light"_s.arg(luminance)));
    }

    // Qt scales the windows as Windows does: by the dots per inch over 96,
    // 1.25 at 120, with the program's own DPI awareness.
    void scalesAsWindowsDoes()
    {
        bool known = false;
        const int dpi = qEnvironmentVariableIntValue("NUMBREL_DPI", &known);
        QVERIFY2(known, "NUMBREL_DPI names no dots per inch: tools/windows.sh sets it");
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        Form1& form = test->showMain();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        QCOMPARE(form.window()->devicePixelRatioF(), dpi / 96.0);
    }

    // With the list hidden, each answer; the countdown's warning, with the
    // list shown or hidden. (With the list shown, the answer is the name of
    // the list's new item, which takes the focus: UI Automation tells a
    // focus change.)
    void answersReachUiAutomation_data()
    {
        QTest::addColumn<bool>("listShown");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("a guess") << false << QStringList{u"25"_s} << 0
                                 << QStringList{u"25: Higher!, tries left: 4"_s};
        QTest::newRow("the last try")
            << false << QStringList{u"10"_s, u"20"_s, u"30"_s, u"60"_s} << 0
            << QStringList{u"10: Higher!, tries left: 4"_s, u"20: Higher!, tries left: 3"_s,
                           u"30: Higher!, tries left: 2"_s,
                           u"60: Lower!  Last Guess, tries left: 1"_s};
        QTest::newRow("the countdown, list hidden")
            << false << QStringList{u"20"_s} << 5
            << QStringList{u"20: Higher!, tries left: 4"_s, u"Seconds Left: 5"_s};
        QTest::newRow("the countdown, list shown")
            << true << QStringList{u"20"_s} << 5 << QStringList{u"Seconds Left: 5"_s};
    }
    void answersReachUiAutomation()
    {
        QFETCH(bool, listShown);
        QFETCH(QStringList, guesses);
        QFETCH(int, ticks);
        QFETCH(QStringList, announced);
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        Form1& form = test->showMain();
        if (!listShown)
            control<MenuItem>(form, u"listMnu")->trigger();
        for (const QString& digits : guesses)
            guess(digits);
        tick(ticks);
        QCOMPARE(textsFrom(control<Notice>(form, u"notice")), announced);
    }
};

NUMBREL_TEST_MAIN(SystemLookTest)
#include "systemlook_test.moc"
