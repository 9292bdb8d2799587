// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"

#include <QObject>
#include <array>

class Line;
class QLabel;
class QPushButton;
class WindowSet;

struct frmAboutControls {
    explicit frmAboutControls(FormWindow& window);

    QLabel* Picture1;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    std::array<Line*, 2> Line1;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};

// The About box: title, version, a short description, and a button that
// starts the system's information tool.
class frmAbout final : public QObject, public FormWith<frmAboutControls>
{
    Q_OBJECT
public:
    explicit frmAbout(WindowSet& windows);
    ~frmAbout() override;

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Finds the system-information tool and starts it, or says it is unavailable.
    void StartSysInfo();

protected:
    void connectControls() override;
    void Form_Load() override;

private:
    WindowSet& windows_;
};
