// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fixture every suite shares: a fresh program for each test, with
// recording and scripted services in place of the system's, and helpers that
// act and look as a player would. Controls are found by their names, as the
// procedures know them; a test never reaches into a window.

#include "app/application.h"
#include "app/program.h"
#include "doubles.h"
#include "platform/imagelist.h"
#include "platform/line.h"
#include "platform/menuitem.h"
#include "platform/statusbar.h"
#include "sysinfo/fakes.h"
#include "windows/about/frmabout.h"
#include "windows/main/form1.h"
#include "windows/main/hints.h"
#include "windows/newnumber/newnumber.h"
#include "windows/splash/frmsplash.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;

// The named control of a loaded window; a test that asks for one that is not
// there fails on the null pointer it gets.
template <typename Control> Control* control(const Form& form, const QString& name)
{
    if (!form.window())
        return nullptr;
    return form.window()->findChild<Control*>(name);
}

// The main window's controls, as a player sees them.
struct MainControls {
    explicit MainControls(const Form1& form)
    {
        const auto find = [&form]<typename C>(C*& into, const QString& name) {
            into = control<C>(form, name);
        };
        find(menuBar, u"menuBar"_s);
        find(fileMnu, u"fileMnu"_s);
        find(newMnu, u"newMnu"_s);
        find(exitMnu, u"exitMnu"_s);
        find(optMnu, u"optMnu"_s);
        find(timerMnu, u"timerMnu"_s);
        find(statMnu, u"statMnu"_s);
        find(listMnu, u"listMnu"_s);
        find(helpMnu, u"helpMnu"_s);
        find(aboutMnu, u"aboutMnu"_s);
        find(num, u"num"_s);
        find(Label1, u"Label1"_s);
        find(Label2, u"Label2"_s);
        find(guess, u"guess"_s);
        find(Frame1, u"Frame1"_s);
        find(Label3, u"Label3"_s);
        find(hintImg, u"hintImg"_s);
        find(lstGuesses, u"lstGuesses"_s);
        find(Label4, u"Label4"_s);
        find(Text1, u"Text1"_s);
        for (int digit = 0; digit < 10; ++digit)
            find(Num1[digit], u"Num1(%1)"_s.arg(digit));
        find(clear1, u"clear1"_s);
        find(Label5, u"Label5"_s);
        find(timeLeft, u"timeLeft"_s);
        find(StatusBar1, u"StatusBar1"_s);
        find(Timer1, u"Timer1"_s);
    }

    QMenuBar* menuBar = nullptr;
    QMenu* fileMnu = nullptr;
    MenuItem* newMnu = nullptr;
    MenuItem* exitMnu = nullptr;
    QMenu* optMnu = nullptr;
    MenuItem* timerMnu = nullptr;
    MenuItem* statMnu = nullptr;
    MenuItem* listMnu = nullptr;
    QMenu* helpMnu = nullptr;
    MenuItem* aboutMnu = nullptr;
    QLineEdit* num = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* guess = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* hintImg = nullptr;
    QListWidget* lstGuesses = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QPushButton*, 10> Num1{};
    QPushButton* clear1 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* timeLeft = nullptr;
    StatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
};

struct NewNumberControls_ {
    explicit NewNumberControls_(const NewNumber& form)
        : diffList(control<QComboBox>(form, u"diffList"_s)),
          newNum(control<QPushButton>(form, u"newNum"_s)),
          canNum(control<QPushButton>(form, u"canNum"_s))
    {
    }
    QComboBox* diffList;
    QPushButton* newNum;
    QPushButton* canNum;
};

struct AboutControls {
    explicit AboutControls(const frmAbout& form)
        : Picture1(control<QLabel>(form, u"Picture1"_s)),
          lblTitle(control<QLabel>(form, u"lblTitle"_s)),
          lblVersion(control<QLabel>(form, u"lblVersion"_s)),
          lblDescription(control<QLabel>(form, u"lblDescription"_s)),
          Line1{control<Line>(form, u"Line1(0)"_s), control<Line>(form, u"Line1(1)"_s)},
          lblDisclaimer(control<QLabel>(form, u"lblDisclaimer"_s)),
          cmdOK(control<QPushButton>(form, u"cmdOK"_s)),
          cmdSysInfo(control<QPushButton>(form, u"cmdSysInfo"_s))
    {
    }
    QLabel* Picture1;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    std::array<Line*, 2> Line1;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};

struct SplashControls {
    explicit SplashControls(const frmSplash& form)
        : Picture1(control<QFrame>(form, u"Picture1"_s)),
          Label1(control<QLabel>(form, u"Label1"_s)), Label2(control<QLabel>(form, u"Label2"_s)),
          Picture2(control<QLabel>(form, u"Picture2"_s)), Timer1(control<QTimer>(form, u"Timer1"_s))
    {
    }
    QFrame* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Picture2;
    QTimer* Timer1;
};

inline MainControls ui(const Form1& form)
{
    return MainControls(form);
}
inline NewNumberControls_ ui(const NewNumber& form)
{
    return NewNumberControls_(form);
}
inline AboutControls ui(const frmAbout& form)
{
    return AboutControls(form);
}
inline SplashControls ui(const frmSplash& form)
{
    return SplashControls(form);
}

struct TestProgram {
    // Random values are handed out in turn, the last one repeating; the
    // settings store is a memory one and the message box a recording one
    // unless others are given.
    explicit TestProgram(QList<double> randomValues = {0.5},
                         std::unique_ptr<SettingsStore> store = nullptr,
                         std::unique_ptr<MessageBox> messageBox = nullptr)
    {
        Services services;
        if (!messageBox) {
            auto recording = std::make_unique<RecordingMessageBox>();
            messages = recording.get();
            messageBox = std::move(recording);
        }
        services.messageBox = std::move(messageBox);
        auto scripted = std::make_unique<ScriptedRandomSource>(std::move(randomValues));
        random = scripted.get();
        services.random = std::move(scripted);
        if (!store) {
            auto memory = std::make_unique<MemorySettingsStore>();
            memorySettings = memory.get();
            store = std::move(memory);
        }
        services.settings = std::move(store);
        auto fakeRegistry = std::make_unique<sysinfo::fakes::FakeRegistry>();
        registry = fakeRegistry.get();
        services.registry = std::move(fakeRegistry);
        auto fakeLauncher = std::make_unique<sysinfo::fakes::FakeLauncher>();
        launcher = fakeLauncher.get();
        services.launcher = std::move(fakeLauncher);
        auto fakeFiles = std::make_unique<sysinfo::fakes::FakeFileTest>();
        files = fakeFiles.get();
        services.fileTest = std::move(fakeFiles);
        program = std::make_unique<Program>(std::move(services));
        program->setOnEnd([this] { ++ends; });
    }

    // Shows the main window, which loads it and starts the first game.
    Form1& showMain()
    {
        Form1& main = program->mainWindow();
        main.show();
        return main;
    }

    RecordingMessageBox* messages = nullptr; // null when another box was given
    ScriptedRandomSource* random = nullptr;
    MemorySettingsStore* memorySettings = nullptr; // null when another store was given
    sysinfo::fakes::FakeRegistry* registry = nullptr;
    sysinfo::fakes::FakeLauncher* launcher = nullptr;
    sysinfo::fakes::FakeFileTest* files = nullptr;
    std::unique_ptr<Program> program;
    int ends = 0;
};

// What every suite of the program's windows starts from: a fresh program per
// test in `test`, and its windows.
struct ProgramFixture {
    std::unique_ptr<TestProgram> test;

    Form1& main() const { return test->program->mainWindow(); }
    NewNumber& dialog() const { return test->program->newNumberDialog(); }
    frmAbout& about() const { return test->program->aboutBox(); }
    frmSplash& splash() const { return test->program->splashWindow(); }
    // Types a number on the main window's digit pad and presses Guess.
    void guess(const QString& digits) const;
};

// A left-button click in the middle of a control.
inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Presses a key in a loaded window as the player would: the window is made
// active first, the key goes to the control with the focus, and the window's
// shortcuts see it first. False, with the reason logged, when the window
// never became active; use as QVERIFY(press(...)).
[[nodiscard]] inline bool press(const Form& form, int key,
                                Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* window = form.window();
    if (!window || !window->isVisible()) {
        qWarning("press: the window is not shown");
        return false;
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("press: the window never became active");
        return false;
    }
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    return true;
}

// Lets a running timer fire once through its own signal, as its interval
// ending would, without waiting for it. False when the timer is not running.
[[nodiscard]] inline bool fire(QTimer* timer)
{
    if (!timer || !timer->isActive())
        return false;
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    return true;
}

// Types a number on the digit pad and presses Guess.
inline void guess(const Form1& main, const QString& digits)
{
    const MainControls controls(main);
    for (const QChar digit : digits)
        click(controls.Num1[digit.digitValue()]);
    click(controls.guess);
}

inline void ProgramFixture::guess(const QString& digits) const
{
    ::guess(main(), digits);
}

inline QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Which of the four hint pictures the hint image shows; 0 when none of them.
inline int shownPicture(const Form1& main)
{
    const QLabel* hintImg = MainControls(main).hintImg;
    const ImageList pictures({u"hint1.png"_s, u"hint2.png"_s, u"hint3.png"_s, u"hint4.png"_s},
                             hintImg->devicePixelRatioF());
    const QImage shown = hintImg->pixmap().toImage();
    for (int index = 1; index <= pictures.count(); ++index) {
        if (pictures.picture(index).toImage() == shown)
            return index;
    }
    return 0;
}

// The windows a player would see on the screen.
inline QStringList visibleWindows()
{
    QStringList titles;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            titles.append(widget->windowTitle().isEmpty()
                              ? QString::fromLatin1(widget->metaObject()->className())
                              : widget->windowTitle());
    }
    return titles;
}

// Deletes what the program closed and checks that no window was left open.
#define VERIFY_NO_WINDOWS_LEFT()                                                                   \
    do {                                                                                           \
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);                       \
        QCOMPARE(visibleWindows(), QStringList());                                                 \
    } while (false)

// Each test program's main(): the application set up as the program's own.
#define NUMBREL_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        setUpApplication(app, QLocale(QLocale::English, QLocale::UnitedStates));                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
