// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "program.h"
#include "runningmark.h"

#include <QApplication>
#include <QLocale>

// Opens the display, sets up the application and answers the command line, then runs the windows
// in the event loop.
int main(int argc, char* argv[])
{
    const std::shared_ptr<void> running = holdRunningMark();
    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    setUpApplication(*app, QLocale::system());
    readCommandLine(*app);

    Program program(Services::system());
    // Qt's own quitting on the last closed window is off, so this callback ends exec().
    program.setOnEnd([] { QApplication::quit(); });
    program.start();
    return QApplication::exec();
}
