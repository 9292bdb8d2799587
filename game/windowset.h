// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"

class Form1;
class GameWindow;
class NewNumber;
class frmAbout;
struct Services;

// What a window reaches beyond itself: the program's other windows, each a
// single instance created on first use, and the system's services.
class WindowSet : public FormHost
{
public:
    virtual Form1& mainWindow() = 0;
    // The main window, as the new-number dialog sees it.
    virtual GameWindow& gameWindow() = 0;
    virtual NewNumber& newNumberDialog() = 0;
    virtual frmAbout& aboutBox() = 0;
    virtual Services& services() = 0;

protected:
    ~WindowSet() = default;
};
