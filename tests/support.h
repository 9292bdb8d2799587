#pragma once

// A fresh program for each test, with recording and scripted services in
// place of the system's, and helpers that act and look as a player would.

#include "app/program.h"
#include "platform/menuitem.h"
#include "platform/messagebox.h"
#include "platform/randomsource.h"
#include "platform/settingsstore.h"
#include "platform/statusbar.h"
#include "sysinfo/fakes.h"
#include "windows/main/form1.h"
#include "windows/main/hints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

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

// A left-button click in the middle of a control.
inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Presses a key in a window as the player would: it goes to the control
// with the focus, and the window's shortcuts see it first.
inline void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Types a number on the digit pad and presses Guess.
inline void guess(Form1& main, const QString& digits)
{
    for (const QChar digit : digits)
        click(main.ui->Num1[digit.digitValue()]);
    click(main.ui->guess);
}

inline QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Which picture of the image list the hint image shows; 0 when none of them.
inline int shownPicture(const Form1& main)
{
    const QImage shown = main.ui->hintImg->pixmap().toImage();
    for (int index = 1; index <= main.ui->ImgLst1.count(); ++index) {
        if (main.ui->ImgLst1.picture(index).toImage() == shown)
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
