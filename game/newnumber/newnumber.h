// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"
#include "newnumber/levels.h"

#include <QObject>
#include <cstdint>

class QComboBox;
class QPushButton;
class WindowSet;

// What the dialog asks of the window the game is played in.
class GameWindow
{
public:
    virtual bool gameRunning() const = 0;
    virtual void startGame(const Level& level) = 0;

protected:
    ~GameWindow() = default;
};

struct NewNumberControls {
    explicit NewNumberControls(FormWindow& window);

    QComboBox* diffList;
    QPushButton* newNum;
    QPushButton* canNum;
};

// The borderless dialog in which the player picks a level and starts a game.
// The object keeps the secret and the tries allowed, also while the dialog is
// closed.
class NewNumber final : public QObject, public FormWith<NewNumberControls>
{
    Q_OBJECT
public:
    explicit NewNumber(WindowSet& windows);
    ~NewNumber() override;

    // The secret number and the tries allowed in the current game.
    std::int16_t x = 0;
    std::int16_t g1 = 0;

    void newNum_Click();
    void canNum_Click();

protected:
    void connectControls() override;
    void Form_Load() override;

private:
    WindowSet& windows_;
};
