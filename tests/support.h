// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fixture every suite shares: a fresh program for each test, with
// recording and scripted services in place of the system's, and helpers that
// act and look as a player would. Controls are found by their names, as the
// procedures know them; a test never reaches into a window.

#include "about/frmabout.h"
#include "application.h"
#include "doubles.h"
#include "imagelist.h"
#include "line.h"
#include "main/form1.h"
#include "main/hints.h"
#include "menuitem.h"
#include "newnumber/newnumber.h"
#include "program.h"
#include "splash/frmsplash.h"
#include "statusbar.h"
#include "sysinfo/fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

// A control of a loaded window, found by the name the procedures know it by
// (its object name, see named() in toolkit/form.h) and of the given type:
//     control<QPushButton>(main(), u"guess")
//     control<QPushButton>(main(), u"Num1", 5)   // element 5 of Num1
// A window that is not loaded, or has no such control, ends the test program
// with a message that names what was missing.
template <typename Control> Control* control(const Form& form, QStringView name)
{
    const QString wanted = name.toString();
    if (!form.window())
        qFatal("control \"%s\": its window is not loaded", qUtf8Printable(wanted));
    auto* found = form.window()->findChild<Control*>(wanted);
    if (!found)
        qFatal("no %s named \"%s\" in the window \"%s\"", Control::staticMetaObject.className(),
               qUtf8Printable(wanted), qUtf8Printable(form.window()->windowTitle()));
    return found;
}
template <typename Control> Control* control(const Form& form, QStringView array, int index)
{
    return control<Control>(form, controlName(array, index));
}

// The colours a picture uses.
inline QSet<QRgb> colours(const QImage& image)
{
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found.insert(image.pixel(x, y));
    return found;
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
    // The state of a game, as far as the player and the dialog can tell.
    QStringList game() const;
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
    // The window itself must have the focus. QWindow::isActive() also holds
    // while a window it owns has it, which on the offscreen platform is
    // still the case after that window was hidden: the key would then reach
    // no window's shortcuts.
    if (!QTest::qWaitFor(
            [window] { return QGuiApplication::focusWindow() == window->windowHandle(); })) {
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
    for (const QChar digit : digits)
        click(control<QPushButton>(main, u"Num1", digit.digitValue()));
    click(control<QPushButton>(main, u"guess"));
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

inline QStringList ProgramFixture::game() const
{
    return {QString(u"secret %1"_s).arg(dialog().x),
            QString(u"tries %1 of %2"_s).arg(main().g).arg(dialog().g1),
            u"list "_s + items(control<QListWidget>(main(), u"lstGuesses")).join(u','),
            u"tries left "_s + control<QLineEdit>(main(), u"Text1")->text(),
            u"range "_s + control<QLabel>(main(), u"Label2")->text(),
            u"hint "_s + control<QLabel>(main(), u"Label3")->text(),
            u"entry "_s + control<QLineEdit>(main(), u"num")->text(),
            u"time left "_s + control<QLineEdit>(main(), u"timeLeft")->text(),
            u"panel "_s + control<StatusBar>(main(), u"StatusBar1")->panelText(1),
            control<QPushButton>(main(), u"guess")->isEnabled() ? u"can guess"_s
                                                                : u"cannot guess"_s};
}

// The hint pictures by their index in the main window's image list, which
// shownPicture() gives: a question mark before the first hint, an up arrow
// when the number is higher, a down arrow when it is lower, an exclamation
// mark when the game is over.
namespace hintPicture
{
constexpr int questionMark = 1;
constexpr int upArrow = 2;
constexpr int downArrow = 3;
constexpr int exclamationMark = 4;
} // namespace hintPicture

// Which of the four hint pictures the hint image shows; 0 when none of them.
inline int shownPicture(const Form1& main)
{
    const auto* hintImg = control<QLabel>(main, u"hintImg");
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
        const std::unique_ptr<QApplication> app = openDisplay(argc, argv);                         \
        setUpApplication(*app, QLocale(QLocale::English, QLocale::UnitedStates));                  \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
