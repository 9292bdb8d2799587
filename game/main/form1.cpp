// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/form1.h"

#include "about/frmabout.h"
#include "contrast.h"
#include "listbox.h"
#include "main/countdown.h"
#include "main/entryvalue.h"
#include "main/hints.h"
#include "main/truthvalue.h"
#include "menuitem.h"
#include "messagebox.h"
#include "notice.h"
#include "randomsource.h"
#include "services.h"
#include "settingsstore.h"
#include "statusbar.h"
#include "title.h"
#include "twips.h"
#include "windowset.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <optional>

namespace
{

// Outer heights of the window with the status bar hidden and shown.
constexpr int heightWithoutStatusBar = 2580;
constexpr int heightWithStatusBar = 2805;

FormDesign windowDesign()
{
    FormDesign d;
    d.caption = programTitle();
    d.clientTwips = QSize(3705, 2130);
    d.flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    d.outerHeightTwips = heightWithStatusBar;
    return d;
}

// The seconds each guess starts with, as the time-left box shows them.
const QString fullCountdown = QStringLiteral("10");

const QString settingsSection = QStringLiteral("Settings");
const QString timerKey = QStringLiteral("Timer");
const QString listKey = QStringLiteral("List Guesses");

// Digit pad: left and top of each digit's button, and the area of them all.
// In a right-to-left language the pad moves to the other side and keeps its
// order, 1 2 3 from the left, as a telephone's keypad and a calculator do.
constexpr QPoint padPlace[10] = {{3000, 750}, {2760, 30},  {3000, 30},  {3240, 30},  {2760, 270},
                                 {3000, 270}, {3240, 270}, {2760, 510}, {3000, 510}, {3240, 510}};
constexpr int padKey = 255;
constexpr twips::Area padArea = {2760, 30, 3240 + padKey - 2760, 750 + padKey - 30};

QLabel* label(QWidget* parent, const QString& text, twips::Area where)
{
    auto* control = twips::place(new QLabel(text, parent), where);
    control->setTextFormat(Qt::PlainText);
    return control;
}

QLineEdit* textBox(QWidget* parent, const QString& text, twips::Area where,
                   const QString& accessibleName)
{
    auto* control = twips::place(new QLineEdit(text, parent), where);
    control->setAccessibleName(accessibleName);
    control->setTextMargins(0, 0, 0, 0);
    return control;
}

// A button of a group that keeps its order gives the group (see
// twips::visualPlace).
QPushButton* button(QWidget* parent, const QString& text, twips::Area where,
                    std::optional<twips::Area> group = std::nullopt)
{
    auto* control = twips::place(new QPushButton(text, parent), where, group.value_or(where));
    control->setAutoDefault(false);
    return control;
}

MenuItem* menuItem(QWidget& window, const QString& caption, const QKeySequence& shortcut,
                   std::optional<bool> checked = std::nullopt)
{
    return new MenuItem(caption, shortcut, &window, checked);
}

} // namespace

Form1Controls::Form1Controls(FormWindow& window)
    : ImgLst1({QStringLiteral("hint1.png"), QStringLiteral("hint2.png"),
               QStringLiteral("hint3.png"), QStringLiteral("hint4.png")},
              window.devicePixelRatioF())
{
    menuBar = named(new QMenuBar(&window), u"menuBar");
    fileMnu = named(menuBar->addMenu(Form1::tr("&File")), u"fileMnu");
    newMnu = named(menuItem(window, Form1::tr("&New Number"), QKeySequence(Qt::Key_F2)), u"newMnu");
    fileMnu->addAction(newMnu);
    sepMnu = named(fileMnu->addSeparator(), u"sepMnu");
    exitMnu =
        named(menuItem(window, Form1::tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q)), u"exitMnu");
    fileMnu->addAction(exitMnu);
    optMnu = named(menuBar->addMenu(Form1::tr("&Options")), u"optMnu");
    timerMnu =
        named(menuItem(window, Form1::tr("&Timer"), QKeySequence(Qt::CTRL | Qt::Key_T), true),
              u"timerMnu");
    statMnu =
        named(menuItem(window, Form1::tr("&Status Bar"), QKeySequence(Qt::CTRL | Qt::Key_S), true),
              u"statMnu");
    listMnu = named(
        menuItem(window, Form1::tr("&List Guesses"), QKeySequence(Qt::CTRL | Qt::Key_L), true),
        u"listMnu");
    optMnu->addActions({timerMnu, statMnu, listMnu});
    helpMnu = named(menuBar->addMenu(Form1::tr("&Help")), u"helpMnu");
    aboutMnu = named(menuItem(window, Form1::tr("&About..."), QKeySequence()), u"aboutMnu");
    helpMnu->addAction(aboutMnu);
    // Shortcuts work while the menus are closed.
    window.addActions({newMnu, exitMnu, timerMnu, statMnu, listMnu, aboutMnu});
    window.setMenuBar(menuBar);

    QWidget* client = window.client();
    // Wide enough that "999" at Hard, and the cursor after it, stay in the
    // room a text box keeps for its text, also inside Windows' classic
    // frame of two pixels. At 25 pixels that room was 17, a pixel less than
    // the advance of "999": the box scrolled it into its margin, and at
    // 125 %, its glyphs standing at fractions of a pixel, its ink overran
    // the room by a tenth of one.
    num = named(textBox(client, QString(), {1515, 30, 405, 285}, Form1::tr("Your guess")), u"num");
    num->setMaxLength(2);
    num->setReadOnly(true);
    Label1 = named(label(client, Form1::tr("Guess A Number:"), {90, 30, 1335, 255}), u"Label1");
    // The range label reaches to the digit pad, so that "(0-999)" still fits
    // where the system's face is wider than the design's.
    Label2 =
        named(label(client, QStringLiteral("(0-99)"), {2010, 30, 2760 - 2010, 255}), u"Label2");
    // Beside the entry in every language, whatever the direction of its digits.
    Label2->setAlignment(twips::readingStart(*client) | Qt::AlignVCenter);
    guess = named(button(client, Form1::tr("Guess"), {2640, 1500, 975, 375}), u"guess");

    Frame1 = named(twips::place(new QGroupBox(Form1::tr("Hint:"), client), {60, 360, 2655, 1095}),
                   u"Frame1");
    Label3 = named(label(Frame1, Form1::tr("No Suggestions"), {120, 240, 1875, 495}), u"Label3");
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setWordWrap(true);
    hintImg = named(twips::place(new QLabel(Frame1), {1980, 240, 615, 765}), u"hintImg");
    hintImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lstGuesses = named(twips::place(new ListBox(Frame1), {1230, 480, 675, 450}), u"lstGuesses");
    lstGuesses->setAccessibleName(Form1::tr("Your guesses"));
    // The latest guess is selected: its text must stand out from the
    // selection's colour, which some palettes make too light for white.
    QPalette selection = lstGuesses->palette();
    setReadableText(selection, QPalette::HighlightedText, QPalette::Highlight);
    lstGuesses->setPalette(selection);

    Label4 = named(label(client, Form1::tr("Tries Left:"), {90, 1560, 735, 255}), u"Label4");
    Text1 =
        named(textBox(client, QStringLiteral("10"), {810, 1560, 375, 255}, Form1::tr("Tries left")),
              u"Text1");
    Text1->setReadOnly(true);
    Label4->setBuddy(Text1);
    for (int digit = 0; digit < 10; ++digit) {
        const QPoint at = padPlace[digit];
        Num1[digit] =
            named(button(client, QString::number(digit), {at.x(), at.y(), padKey, padKey}, padArea),
                  u"Num1", digit);
    }
    // Windows' themed buttons keep four pixels free around their label (one
    // of frame, three of margin), and draw no more of it than fits inside:
    // the label needs the height of its letters in any script, and more
    // than the width of "Clear".
    clear1 = named(button(client, Form1::tr("Clear"), {2895, 1050, 525, 300}), u"clear1");
    Label5 = named(label(client, Form1::tr("Time Left:"), {1440, 1560, 735, 255}), u"Label5");
    timeLeft = named(textBox(client, QString(), {2160, 1530, 375, 285}, Form1::tr("Time left")),
                     u"timeLeft");
    Label5->setBuddy(timeLeft);
    StatusBar1 = named(twips::place(new StatusBar(client, {1852, 1852}), {0, 1875, 3705, 255}),
                       u"StatusBar1");
    StatusBar1->setPanelText(1, Form1::tr("Tries: "));
    StatusBar1->setPanelText(2, Form1::tr("Seconds Left:"));

    QWidget::setTabOrder(num, guess);
    QWidget::setTabOrder(guess, Text1);
    QWidget::setTabOrder(Text1, Num1[1]);
    for (int digit = 1; digit < 9; ++digit)
        QWidget::setTabOrder(Num1[digit], Num1[digit + 1]);
    QWidget::setTabOrder(Num1[9], Num1[0]);
    QWidget::setTabOrder(Num1[0], clear1);
    QWidget::setTabOrder(clear1, timeLeft);
    QWidget::setTabOrder(timeLeft, lstGuesses);

    notice = named(new Notice(client), u"notice");

    Timer1 = named(new QTimer(&window), u"Timer1");
    Timer1->setInterval(1000);
}

Form1::Form1(WindowSet& windows) : FormWith(windows, windowDesign()), windows_(windows) {}

Form1::~Form1() = default;

void Form1::connectControls()
{
    setHintPicture(NoSuggestion);
    setDefaultButton(ui->guess);

    connect(ui->newMnu, &QAction::triggered, this, &Form1::newMnu_Click);
    connect(ui->exitMnu, &QAction::triggered, this, &Form1::exitMnu_Click);
    connect(ui->timerMnu, &QAction::triggered, this, &Form1::timerMnu_Click);
    connect(ui->statMnu, &QAction::triggered, this, &Form1::statMnu_Click);
    connect(ui->listMnu, &QAction::triggered, this, &Form1::listMnu_Click);
    connect(ui->aboutMnu, &QAction::triggered, this, &Form1::aboutMnu_Click);
    for (int digit = 0; digit < 10; ++digit)
        connect(ui->Num1[digit], &QPushButton::clicked, this,
                [this, digit] { Num1_Click(static_cast<std::int16_t>(digit)); });
    connect(ui->clear1, &QPushButton::clicked, this, &Form1::clear1_Click);
    connect(ui->guess, &QPushButton::clicked, this, &Form1::guess_Click);
    connect(ui->Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    ui->Timer1->start();
}

void Form1::setHintPicture(int index)
{
    ui->ImgLst1.show(index, *ui->hintImg);
    ui->hintImg->setAccessibleName(hintPictureName(index));
}

void Form1::Form_Load()
{
    Services& services = windows_.services();

    services.random->randomize(secondsSinceMidnight());

    // The countdown option, on unless stored otherwise.
    setTimerOption(services.settings->read(programTitle(), settingsSection, timerKey,
                                           QStringLiteral("on")) == QLatin1String("on"));
    // The store keeps the opposite of the list option, which listMnu_Click inverts.
    ui->listMnu->setChecked(truthValue(services.settings->read(programTitle(), settingsSection,
                                                               listKey, QStringLiteral("False"))));
    listMnu_Click();

    startGame(firstLevel());
}

bool Form1::gameRunning() const
{
    return isLoaded() && ui->guess->isEnabled();
}

void Form1::startGame(const Level& level)
{
    // The dialog closes with this window: without it there is no game to start.
    if (!isLoaded())
        return;
    NewNumber& dialog = windows_.newNumberDialog();

    dialog.g1 = level.tries;
    ui->num->setMaxLength(level.entryLength);
    ui->Label2->setText(level.rangeLabel);
    ui->Label3->setText(tr("No Suggestions"));
    setHintPicture(NoSuggestion);
    ui->guess->setEnabled(true);
    dialog.x = static_cast<std::int16_t>(
        1 + std::floor(windows_.services().random->next() * level.upperBound));
    ui->num->setText(QString());
    ui->Text1->setText(QString::number(dialog.g1));
    ui->StatusBar1->setPanelText(1, tr("Tries: 0/%1").arg(dialog.g1));
    g = 0;
    ui->lstGuesses->clear();
}

void Form1::Form_Unload()
{
    SettingsStore& settings = *windows_.services().settings;
    settings.write(programTitle(), settingsSection, timerKey,
                   ui->timerMnu->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    settings.write(programTitle(), settingsSection, listKey,
                   ui->listMnu->isChecked() ? QStringLiteral("False") : QStringLiteral("True"));
}

// Keyboard play: the digit keys, on the main row and the keypad, press the
// pad's buttons; Backspace takes back the last digit; Delete presses Clear.
// The time-left box, which the player may edit, keeps its keys while it has
// the focus.
bool Form1::Form_KeyDown(const QKeyEvent& key)
{
    if (ui->timeLeft->hasFocus() ||
        (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) {
        ui->Num1[key.key() - Qt::Key_0]->click();
        return true;
    }
    if (key.key() == Qt::Key_Backspace) {
        QString entry = ui->num->text();
        entry.chop(1);
        ui->num->setText(entry);
        return true;
    }
    if (key.key() == Qt::Key_Delete) {
        ui->clear1->click();
        return true;
    }
    return false;
}

void Form1::Num1_Click(std::int16_t Index)
{
    // The entry's maximum length drops a digit pressed while it is full.
    ui->num->setText(ui->num->text() + QString::number(Index));
}

void Form1::clear1_Click()
{
    ui->num->setText(QString());
}

void Form1::guess_Click()
{
    const NewNumber& dialog = windows_.newNumberDialog();

    ui->timeLeft->setText(fullCountdown);
    if (ui->timerMnu->isChecked())
        ui->StatusBar1->setPanelText(2, secondsLeft());

    ui->lstGuesses->addItem(ui->num->text());
    // A hidden list cannot take the focus; the guess counts all the same.
    if (ui->lstGuesses->isVisible())
        ui->lstGuesses->setFocus();
    ui->lstGuesses->setCurrentRow(ui->lstGuesses->count() - 1);

    y = entryValue(ui->num->text());
    g = static_cast<std::int16_t>(g + 1);
    ui->Text1->setText(QString::number(dialog.g1 - g));
    ui->StatusBar1->setPanelText(1, tr("Tries: %1/%2").arg(g).arg(dialog.g1));

    if (dialog.x == y) {
        ui->Label3->setText(tr("Wow, you got it!"));
        presentAnswer(GameEnded);
        endGame(KeepEntry);
        return;
    }

    const Hint hint = hintFor(dialog.x, y);
    ui->Label3->setText(hint.text);
    setHintPicture(hint.picture);

    if (g == dialog.g1 - 1)
        ui->Label3->setText(ui->Label3->text() + tr("  Last Guess"));

    if (g == dialog.g1) {
        ui->Label3->setText(tr("Sorry, the number was %1. Please try again!").arg(dialog.x));
        presentAnswer(GameEnded);
        endGame(ClearEntry);
        return;
    }

    presentAnswer(GameGoesOn);
    ui->num->setText(QString());
}

void Form1::presentAnswer(GameAfterwards game)
{
    QListWidgetItem* latest = ui->lstGuesses->item(ui->lstGuesses->count() - 1);
    const std::optional<int> triesLeft =
        game == GameGoesOn ? std::optional<int>(windows_.newNumberDialog().g1 - g) : std::nullopt;
    const QString spoken = spokenAnswer(latest->text(), ui->Label3->text(), triesLeft);
    latest->setData(Qt::AccessibleTextRole, spoken);
    if (game == GameEnded)
        return;
    if (ui->lstGuesses->hasFocus())
        ui->lstGuesses->presentCurrentItem();
    else
        ui->notice->announce(spoken);
}

void Form1::endGame(EntryAfterwards entry)
{
    setHintPicture(GameOver);
    ui->guess->setEnabled(false);
    windows_.services().messageBox->show(ui->Label3->text());
    // The message box waits for the player in an event loop of its own, in
    // which the window may have closed, and its controls with it: then the
    // game has ended with the program, and nothing is left to do.
    if (!isLoaded())
        return;
    if (entry == ClearEntry)
        ui->num->setText(QString());
    windows_.newNumberDialog().show();
}

void Form1::Timer1_Timer()
{
    if (!ui->timerMnu->isChecked() || !ui->guess->isEnabled())
        return;

    // Text that is not a number starts the count again.
    const std::optional<double> seconds = countdownValue(ui->timeLeft->text());
    ui->timeLeft->setText(seconds ? countdownText(*seconds - 1) : fullCountdown);
    ui->StatusBar1->setPanelText(2, secondsLeft());
    // A player who cannot see the count hears once that time runs short,
    // not every second.
    if (seconds && isCountdownWarning(*seconds, countdownValue(ui->timeLeft->text())))
        ui->notice->announce(secondsLeft());

    if (countdownValue(ui->timeLeft->text()).value_or(10) <= 0)
        guess_Click();
}

void Form1::timerMnu_Click()
{
    setTimerOption(!ui->timerMnu->isChecked());
}

void Form1::setTimerOption(bool on)
{
    ui->timerMnu->setChecked(on);
    ui->timeLeft->setVisible(on);
    if (on)
        ui->timeLeft->setText(fullCountdown);
    ui->Label5->setVisible(on);
    if (!on)
        ui->StatusBar1->setPanelText(2, tr("N/A"));
}

QString Form1::secondsLeft() const
{
    return tr("Seconds Left: %1").arg(ui->timeLeft->text());
}

void Form1::newMnu_Click()
{
    windows_.newNumberDialog().show();
}

void Form1::exitMnu_Click()
{
    unload();
}

void Form1::statMnu_Click()
{
    if (ui->statMnu->isChecked()) {
        ui->statMnu->setChecked(false);
        ui->StatusBar1->hide();
        setOuterHeight(heightWithoutStatusBar);
    } else {
        ui->statMnu->setChecked(true);
        ui->StatusBar1->show();
        setOuterHeight(heightWithStatusBar);
    }
}

void Form1::listMnu_Click()
{
    if (ui->listMnu->isChecked()) {
        ui->listMnu->setChecked(false);
        ui->lstGuesses->hide();
    } else {
        ui->listMnu->setChecked(true);
        ui->lstGuesses->show();
    }
    ui->lstGuesses->clear();
}

void Form1::aboutMnu_Click()
{
    windows_.aboutBox().show();
}
