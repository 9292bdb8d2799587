// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include "accessibility.h"
#include "picture.h"
#include "screenplace.h"
#include "stacking.h"
#include "twips.h"
#include "windowhints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcutEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// Presses the button where the player could: true when it was pressed.
bool pressWhenUsable(QAbstractButton* button)
{
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

bool isEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The button of the window whose access key (the letter marked in its
// caption) the shortcut is, where no other control has the same; null for
// any other shortcut.
QAbstractButton* accessKeyButton(QObject* watched, const QShortcutEvent& shortcut,
                                 const QWidget& window)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || button->window() != &window || shortcut.isAmbiguous() ||
        shortcut.key() != QKeySequence::mnemonic(button->text()))
        return nullptr;
    return button;
}

} // namespace

QString controlName(QStringView array, int index)
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

FormWindow::FormWindow(Form& form, const FormDesign& design)
    : QWidget(nullptr, systemWindowFlags(design.flags)), form_(form), client_(new QWidget(this))
{
    installAccessibleKinds();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(design.caption);
    // A window without a title bar shows no icon. It keeps an empty one of
    // its own, so that the application's icon (see showEvent) never reaches
    // it: the splash is still up when the main window sets that.
    if (design.flags & Qt::FramelessWindowHint) {
        setWindowIcon(QIcon());
        setAttribute(Qt::WA_SetWindowIcon);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_->setFixedSize(twips::toPixels(design.clientTwips.width()),
                          twips::toPixels(design.clientTwips.height()));
    layout->addWidget(client_, 0, Qt::AlignTop | Qt::AlignLeft);

    // Key presses reach the control with the focus through the application;
    // the window looks at them first.
    qApp->installEventFilter(this);
}

void FormWindow::setMenuBar(QMenuBar* menuBar)
{
    layout()->setMenuBar(menuBar);
}

void FormWindow::setClientHeight(int pixels)
{
    client_->setFixedHeight(pixels);
}

void FormWindow::showEvent(QShowEvent* event)
{
    // The program's icon is the application's: a window system shows it in
    // each window's title bar and beside it (task bar, window switcher). It
    // is read once, as the first window with a title bar is shown; the
    // splash, which has none and comes first, is up sooner without it.
    // Set here, with the window made but not yet mapped, Qt hands it to the
    // window system once. Set before the window is made, Qt does so twice,
    // as it makes the window and again as the widget takes the icon: each
    // time a copy at every size of close to a megabyte, and the second is
    // memory the process keeps.
    if (!(windowFlags() & Qt::FramelessWindowHint) && QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(programIcon());
    QWidget::showEvent(event);
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    form_.windowMoved();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The form decides: unloading hides this window and deletes it later.
    event->ignore();
    if (form_.design().playerMayClose)
        form_.unload();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only these concern the window; the rest pass untouched, also while
    // windows are being destroyed.
    const QEvent::Type type = event->type();
    if (type != QEvent::ApplicationFontChange && type != QEvent::Shortcut &&
        type != QEvent::KeyPress)
        return false;
    if (form_.window() != this)
        return false;
    // The windows' font is the application's: the scale follows it.
    if (watched == qApp && event->type() == QEvent::ApplicationFontChange) {
        form_.layOutAgain();
        return false;
    }
    // An access key presses its button at once, as Enter does. Left to
    // itself, the button would show itself down and click a moment later,
    // from a timer of its own; a message box that another press opened in
    // between, a click that came with the key, holds the window's input,
    // but not that timer, which then opens a second box over the first.
    if (event->type() == QEvent::Shortcut) {
        QAbstractButton* button =
            accessKeyButton(watched, *static_cast<QShortcutEvent*>(event), *this);
        return button && pressWhenUsable(button);
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key press goes first to the control with the focus, then up through
    // its parents while nobody takes it: look at it once, on its first stop.
    QWidget* focus = QApplication::focusWidget();
    if (watched != (focus ? static_cast<QObject*>(focus) : this) ||
        (focus && focus->window() != this))
        return false;
    // The menus keep their keys.
    if (qobject_cast<QMenuBar*>(watched) || qobject_cast<QMenu*>(watched) ||
        QApplication::activePopupWidget())
        return false;
    return form_.keyPreview(*static_cast<QKeyEvent*>(event));
}

QWidget* taskBarWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* form = qobject_cast<FormWindow*>(window);
        if (form && form->isVisible() && form->form().design().inTaskBar &&
            form->form().window() == form)
            return window;
    }
    return nullptr;
}

Form::Form(FormHost& host, FormDesign design) : host_(host), design_(std::move(design)) {}

Form::~Form()
{
    delete window_;
}

void Form::load()
{
    if (window_)
        return;
    window_ = new FormWindow(*this, design_);
    placed_ = false;
    clientHeightTwips_ = design_.clientTwips.height();
    createControls(*window_);
    Form_Load();
}

void Form::unload()
{
    if (!window_)
        return;
    Form_Unload();
    FormWindow* gone = window_;
    window_ = nullptr;
    silence(*gone);
    gone->hide();
    gone->deleteLater();
    defaultButton_ = nullptr;
    cancelButton_ = nullptr;
    dropControls();
    host_.formUnloaded(*this);
}

void Form::silence(FormWindow& window)
{
    // An unloaded window, waiting to be deleted, may outlive its form: it
    // looks at the application's events no more.
    qApp->removeEventFilter(&window);
    for (QTimer* timer : window.findChildren<QTimer*>())
        timer->stop();
    window.setEnabled(false);
    window.blockSignals(true);
    for (QObject* child : window.findChildren<QObject*>())
        child->blockSignals(true);
}

void Form::show()
{
    load();
    if (!placed_) {
        window_->adjustSize();
        if (design_.placeTwips) {
            // The stored place is that of the client area, inside the frame.
            window_->setGeometry(QRect(QPoint(twips::toPixels(design_.placeTwips->x()),
                                              twips::toPixels(design_.placeTwips->y())),
                                       window_->size()));
            keepOnScreen();
        } else {
            centre();
            centreWhenFramed_ = true;
        }
        placed_ = true;
    }
    if (!window_->isVisible()) {
        askWindowManager(*window_, design_.inTaskBar);
        if (!design_.inTaskBar)
            keepOver(*window_, taskBarWindow());
    }
    window_->show();
    bringForward(*window_);
}

void Form::centre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window_->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window_->move(frame.topLeft());
    keepOnScreen();
}

void Form::keepOnScreen()
{
    const QScreen* screen = window_->screen();
    if (!screen)
        return;
    const QRect frame = window_->frameGeometry();
    const QPoint placed = onScreen(frame, screen->availableGeometry());
    if (placed != frame.topLeft())
        window_->move(placed);
}

void Form::windowMoved()
{
    // A window system that frames the window tells its frame only once the
    // window is shown: until then the frame is the window itself, and the
    // window was centred without it.
    if (centreWhenFramed_ && window_->frameGeometry().size() != window_->size()) {
        centreWhenFramed_ = false;
        centre();
    }
}

void Form::setOuterHeight(int twips)
{
    const int decorations = design_.outerHeightTwips - design_.clientTwips.height();
    clientHeightTwips_ = twips - decorations;
    window_->setClientHeight(twips::toPixels(clientHeightTwips_));
}

void Form::layOutAgain()
{
    window_->client()->setFixedSize(twips::toPixels(design_.clientTwips.width()),
                                    twips::toPixels(clientHeightTwips_));
    twips::layOutAgain(*window_);
}

bool Form::Form_KeyDown(const QKeyEvent&)
{
    return false;
}

// One place for Enter and Esc: the key is taken here, before any control,
// so that it presses the button once and nothing else acts on it as well (a
// focused default button clicking itself, a list or text box reacting to
// Enter of its own).
void Form::setDefaultButton(QPushButton* button)
{
    button->setDefault(true); // drawn as the default button
    defaultButton_ = button;
}

void Form::setCancelButton(QPushButton* button)
{
    cancelButton_ = button;
}

bool Form::keyPreview(const QKeyEvent& key)
{
    if (Form_KeyDown(key))
        return true;
    if (isEnter(key))
        return pressWhenUsable(defaultButton_);
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier)
        return pressWhenUsable(cancelButton_);
    return false;
}
