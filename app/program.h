// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"
#include "windowset.h"

#include <functional>
#include <memory>

class frmSplash;

// The running program: owns the platform services and the one instance of
// each window, created on first use.
class Program final : public WindowSet
{
public:
    explicit Program(Services services);
    ~Program();

    // Starts the program with the splash window.
    void start();
    // Called once when the program has closed its last window.
    void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
    bool hasEnded() const { return ended_; }

    Form1& mainWindow() override;
    GameWindow& gameWindow() override;
    NewNumber& newNumberDialog() override;
    frmAbout& aboutBox() override;
    frmSplash& splashWindow();
    Services& services() override { return services_; }

    void formUnloaded(Form& form) override;

private:
    bool anyLoaded() const;

    Services services_;
    std::unique_ptr<Form1> mainWindow_;
    std::unique_ptr<NewNumber> newNumberDialog_;
    std::unique_ptr<frmAbout> aboutBox_;
    std::unique_ptr<frmSplash> splashWindow_;
    std::function<void()> onEnd_;
    bool ended_ = false;
};
