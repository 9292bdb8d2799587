// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"
#include "imagelist.h"
#include "newnumber/newnumber.h"

#include <QObject>
#include <array>
#include <cstdint>

class ListBox;
class MenuItem;
class Notice;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class StatusBar;
class WindowSet;

// The main window's controls, named as the procedures know them.
struct Form1Controls {
    explicit Form1Controls(FormWindow& window);

    QMenuBar* menuBar;
    QMenu* fileMnu;
    MenuItem* newMnu;
    QAction* sepMnu;
    MenuItem* exitMnu;
    QMenu* optMnu;
    MenuItem* timerMnu;
    MenuItem* statMnu;
    MenuItem* listMnu;
    QMenu* helpMnu;
    MenuItem* aboutMnu;

    QLineEdit* num;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* guess;
    QGroupBox* Frame1;
    QLabel* Label3;
    QLabel* hintImg;
    ListBox* lstGuesses;
    QLabel* Label4;
    QLineEdit* Text1;
    std::array<QPushButton*, 10> Num1;
    QPushButton* clear1;
    QLabel* Label5;
    QLineEdit* timeLeft;
    StatusBar* StatusBar1;
    // Speaks what a player who cannot see the window would miss.
    Notice* notice;
    QTimer* Timer1;
    ImageList ImgLst1;
};

// The main window: the digit pad, the entry, the hint area, the tries and the
// time left, the status bar and the menu bar.
class Form1 final : public QObject, public FormWith<Form1Controls>, public GameWindow
{
    Q_OBJECT
public:
    explicit Form1(WindowSet& windows);
    ~Form1() override;

    // Guesses taken in the current game, and the latest guess.
    std::int16_t g = 0;
    std::int16_t y = 0;

    // A game runs while Guess is enabled.
    bool gameRunning() const override;
    // Starts a game at the level: the range, a new secret, no hint, no
    // guesses yet.
    void startGame(const Level& level) override;

    void Num1_Click(std::int16_t Index);
    void clear1_Click();
    void guess_Click();
    void Timer1_Timer();
    void timerMnu_Click();
    void newMnu_Click();
    void exitMnu_Click();
    void statMnu_Click();
    void listMnu_Click();
    void aboutMnu_Click();

protected:
    void connectControls() override;
    void Form_Load() override;
    void Form_Unload() override;
    bool Form_KeyDown(const QKeyEvent& key) override;

private:
    // Shows picture `index` of the image list in the hint image.
    void setHintPicture(int index);
    // Turns the countdown option on, with a full count in the time-left box,
    // or off, with its box and label hidden and "N/A" in the status bar.
    void setTimerOption(bool on);
    // The time left as the status bar shows it and a screen reader hears it.
    QString secondsLeft() const;
    // Shows the end of a game: the game-over picture, no more guesses, the
    // hint text as a message; once the player has dismissed it, the entry
    // cleared where asked and the new-number dialog.
    enum EntryAfterwards { KeepEntry, ClearEntry };
    void endGame(EntryAfterwards entry);
    // Gives the answer to the latest guess to a player with a screen reader:
    // its item in the list carries it, with the tries left while the game
    // runs, and is spoken where the list has the focus; elsewhere the notice
    // speaks it. A game's end is spoken by its message box.
    enum GameAfterwards { GameGoesOn, GameEnded };
    void presentAnswer(GameAfterwards game);

    WindowSet& windows_;
};
