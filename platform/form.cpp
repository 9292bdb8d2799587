/*
 * Gives each form a window that is built on demand and discarded on closing, while the Form object
 * itself lives on. Showing a form loads it if needed: the window comes first, then its controls,
 * then Form_Load. Unloading runs Form_Unload, detaches and silences the window, drops the controls
 * and tells the host. The window pointer is null while the form is unloaded; loading and unloading
 * test it, but the height and key helpers do not, so they need a loaded form.
 */
#include "platform/form.h"

#include "platform/picture.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// A click() call also works on a hidden button, so without the visibility test a key could press
// one the player cannot see.
void pressWhenUsable(QPushButton* button)
{
    if (button->isEnabled() && button->isVisible())
        button->click();
}

} // namespace

FormWindow::FormWindow(Form& form, const FormDesign& design)
    : QWidget(nullptr, design.flags), form_(form), client_(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(design.caption);
    setWindowIcon(programIcon());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes its size from its content, so it follows a later change of the client
    // height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_->setFixedSize(twips::toPixels(design.clientTwips.width()),
                          twips::toPixels(design.clientTwips.height()));
    layout->addWidget(client_, 0, Qt::AlignTop | Qt::AlignLeft);
}

void FormWindow::setMenuBar(QMenuBar* menuBar)
{
    layout()->setMenuBar(menuBar);
}

void FormWindow::setClientHeight(int pixels)
{
    client_->setFixedHeight(pixels);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The form decides: unloading hides this window and deletes it later.
    event->ignore();
    if (form_.design().playerMayClose)
        form_.unload();
}

Form::Form(FormHost& host, FormDesign design) : host_(host), design_(std::move(design)) {}

Form::~Form()
{
    // Matters for a form destroyed while still loaded; after an unload the pointer is null and
    // this does nothing.
    delete window_;
}

void Form::load()
{
    if (window_)
        return;
    // Set before the controls are created, so that code run from createControls or Form_Load can
    // already use the window.
    window_ = new FormWindow(*this, design_);
    placed_ = false;
    createControls(*window_);
    Form_Load();
}

void Form::unload()
{
    if (!window_)
        return;
    Form_Unload();
    FormWindow* gone = window_;
    // Cleared before the window goes, so a later load builds a new one and a repeated unload
    // returns at once.
    window_ = nullptr;
    silence(*gone);
    gone->hide();
    // An unload can run inside a signal from one of the window's own children, as in newNum_Click,
    // so deletion waits for the event loop.
    gone->deleteLater();
    dropControls();
    host_.formUnloaded(*this);
}

void Form::silence(FormWindow& window)
{
    // The window outlives this call for a while, so its timers and signals must not reach the form
    // after the controls are dropped.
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
    // Only the first show after a load places the window; later ones leave it where it is.
    if (!placed_) {
        window_->adjustSize();
        if (design_.placeTwips) {
            // The stored place is that of the client area, inside the frame.
            window_->setGeometry(QRect(QPoint(twips::toPixels(design_.placeTwips->x()),
                                              twips::toPixels(design_.placeTwips->y())),
                                       window_->size()));
        } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = window_->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window_->move(frame.topLeft());
        }
        placed_ = true;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Form::setOuterHeight(int twips)
{
    // An outer height of 3000 over a client height of 2600 leaves 400, so asking for 5000 gives a
    // client of 4600 twips.
    const int decorations = design_.outerHeightTwips - design_.clientTwips.height();
    window_->setClientHeight(twips::toPixels(twips - decorations));
}

void Form::setDefaultButton(QPushButton* button)
{
    button->setDefault(true);
    // Qt reports the main Return key and the keypad's Enter as different keys.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), window_);
        QObject::connect(shortcut, &QShortcut::activated, button,
                         [button] { pressWhenUsable(button); });
    }
}

void Form::setCancelButton(QPushButton* button)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
    QObject::connect(shortcut, &QShortcut::activated, button,
                     [button] { pressWhenUsable(button); });
}
