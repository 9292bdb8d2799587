// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"

#include <QObject>

class QFrame;
class QLabel;
class QTimer;
class WindowSet;

struct frmSplashControls {
    explicit frmSplashControls(FormWindow& window);

    QFrame* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Picture2;
    QTimer* Timer1;
};

// The start-up window: the maker's name and the program's title, for two
// seconds, then the main window.
class frmSplash final : public QObject, public FormWith<frmSplashControls>
{
    Q_OBJECT
public:
    explicit frmSplash(WindowSet& windows);
    ~frmSplash() override;

    void Timer1_Timer();

protected:
    void connectControls() override;

private:
    WindowSet& windows_;
};
