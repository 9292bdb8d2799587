// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "about/frmabout.h"
#include "main/form1.h"
#include "newnumber/newnumber.h"
#include "splash/frmsplash.h"

// Creates each window at its first request and keeps it, so later requests get the same object.
// Closing the main window unloads the others, and formUnloaded reports the end once, when no
// window is loaded any more.
Program::Program(Services services) : services_(std::move(services)) {}

Program::~Program() = default;

void Program::start()
{
    splashWindow().show();
}

Form1& Program::mainWindow()
{
    if (!mainWindow_)
        mainWindow_ = std::make_unique<Form1>(*this);
    return *mainWindow_;
}

GameWindow& Program::gameWindow()
{
    return mainWindow();
}

NewNumber& Program::newNumberDialog()
{
    if (!newNumberDialog_)
        newNumberDialog_ = std::make_unique<NewNumber>(*this);
    return *newNumberDialog_;
}

frmAbout& Program::aboutBox()
{
    if (!aboutBox_)
        aboutBox_ = std::make_unique<frmAbout>(*this);
    return *aboutBox_;
}

frmSplash& Program::splashWindow()
{
    if (!splashWindow_)
        splashWindow_ = std::make_unique<frmSplash>(*this);
    return *splashWindow_;
}

void Program::formUnloaded(Form& form)
{
    // The program lives in its main window: when that closes, the others
    // close with it.
    if (&form == mainWindow_.get()) {
        // Goes by the pointers, since the accessors would create windows that were never asked
        // for; a null one is skipped.
        for (Form* other :
             {static_cast<Form*>(newNumberDialog_.get()), static_cast<Form*>(aboutBox_.get()),
              static_cast<Form*>(splashWindow_.get())}) {
            if (other)
                other->unload();
        }
    }
    // Should an unload above come back into this method, ended_ lets only the first call that
    // finds nothing loaded report the end.
    if (!ended_ && !anyLoaded()) {
        ended_ = true;
        if (onEnd_)
            onEnd_();
    }
}

bool Program::anyLoaded() const
{
    return (mainWindow_ && mainWindow_->isLoaded()) ||
           (newNumberDialog_ && newNumberDialog_->isLoaded()) ||
           (aboutBox_ && aboutBox_->isLoaded()) || (splashWindow_ && splashWindow_->isLoaded());
}
