// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class Form;
class QKeyEvent;
class QMenuBar;

// Told when one of the program's windows has been unloaded.
class FormHost
{
public:
    virtual void formUnloaded(Form& form) = 0;

protected:
    ~FormHost() = default;
};

// The name of element `index` of a control array, as the procedures know it:
// "Num1(5)".
QString controlName(QStringView array, int index);

// Gives a control the name the procedures know it by, as its object name,
// and returns it. Every window names each of its controls this way, as it
// creates it; the tests find the controls by these names.
template <typename Control> Control* named(Control* control, QAnyStringView name)
{
    control->setObjectName(name);
    return control;
}
template <typename Control> Control* named(Control* control, QStringView array, int index)
{
    return named(control, controlName(array, index));
}

// What a window looks like before any procedure has touched it.
struct FormDesign {
    QString caption;
    QSize clientTwips;
    Qt::WindowFlags flags;
    std::optional<QPoint> placeTwips; // the client area's top-left; centred when absent
    int outerHeightTwips = 0;         // title bar and menu bar included, where it matters
    bool playerMayClose = true;       // close box, Alt+F4 and the like
    bool inTaskBar = true;            // a task-bar button of its own
};

// The on-screen part of a form: a fixed-size client area, below a menu bar
// where the form has one. When the application's font changes, the form lays
// it out again at the new scale (see Form::layOutAgain). A close request
// from the window system unloads the form, or is refused where the player
// may not close it. The window sees the key presses meant for its controls
// before they do, and hands them to the form (see Form::keyPreview); an
// access key presses its button at once, so that one press is over before
// the next is read.
class FormWindow final : public QWidget
{
    Q_OBJECT
public:
    FormWindow(Form& form, const FormDesign& design);

    Form& form() const { return form_; }
    QWidget* client() const { return client_; }
    void setMenuBar(QMenuBar* menuBar);
    void setClientHeight(int pixels);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form& form_;
    QWidget* client_;
};

// The program's window with a task-bar button while it is shown, the main
// window the others belong to; null before then.
QWidget* taskBarWindow();

// One of the program's windows. The object lives as long as the program and
// keeps its public variables; its on-screen window exists from load to
// unload, and each load builds it anew from the design values.
class Form
{
public:
    Form(FormHost& host, FormDesign design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Creates the on-screen window, then runs Form_Load. Does nothing when loaded.
    void load();
    // Runs Form_Unload, then destroys the on-screen window. From then on no
    // event of its controls, menus, shortcuts or timers reaches a procedure,
    // also one the window system had already queued. Does nothing when not
    // loaded.
    void unload();
    // Loads when needed, then makes the window visible and brings it forward.
    void show();

    bool isLoaded() const { return window_ != nullptr; }
    FormWindow* window() const { return window_; }
    const FormDesign& design() const { return design_; }

    // Sets the outer height, title bar and menu bar included, counting the
    // decorations as large as in the design, whatever the window system draws.
    void setOuterHeight(int twips);

protected:
    // Builds the controls at their design values and connects their events.
    virtual void createControls(FormWindow& window) = 0;
    // Forgets the controls once their window has gone.
    virtual void dropControls() = 0;
    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    // A key pressed in the window, before the control with the focus sees
    // it. True when the form has handled it; the control then never sees it.
    virtual bool Form_KeyDown(const QKeyEvent& key);

    // Enter (Return or the keypad's Enter) anywhere in the window presses the
    // default button, Esc the cancel button, while that button is enabled and
    // visible: once per key press, whichever control has the focus.
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button);

private:
    // Silences the window's controls for good: it is deleted later, and
    // events queued before that must find no procedure to run.
    static void silence(FormWindow& window);

    friend class FormWindow;
    // What the window does with a key pressed in it: the form's own handling
    // first, then the default and cancel buttons.
    bool keyPreview(const QKeyEvent& key);
    // Lays the open window out at the windows' scale now, as a load at this
    // scale would: its client area, with the height last set, and every
    // control's place, font and picture (see twips::atScale). The window
    // stays where it is on the screen; it grows or shrinks to the right
    // and down.
    void layOutAgain();
    // Places the window, frame and all, in the middle of the screen.
    void centre();
    // Moves the window onto its screen's free area where it reaches past it
    // (see onScreen).
    void keepOnScreen();
    // Centres the window again, once, when its frame has become known.
    void windowMoved();

    FormHost& host_;
    FormDesign design_;
    FormWindow* window_ = nullptr;
    bool placed_ = false;
    bool centreWhenFramed_ = false;
    int clientHeightTwips_ = 0;
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
};

// A form whose controls are the members of Ui: built at their design values
// by Ui's constructor at each load, connected to the procedures by
// connectControls(), and dropped at unload.
template <typename Ui> class FormWith : public Form
{
public:
    using Form::Form;

protected:
    virtual void connectControls() = 0;

    // The controls, while the window is loaded.
    std::unique_ptr<Ui> ui;

private:
    void createControls(FormWindow& window) final
    {
        ui = std::make_unique<Ui>(window);
        connectControls();
    }
    void dropControls() final { ui.reset(); }
};
