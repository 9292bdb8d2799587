// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The real message box: modal, titled with the program's name, one OK
// button, and it holds the procedure that shows it until it is dismissed;
// one press of a button opens one box, however the press arrives.

#include "newnumber/newnumber.h"
#include "support.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace
{

struct SeenBox {
    QString title;
    QString text;
    int buttons = 0;
    bool modal = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Waits for the message box to come up, notes what it shows and presses
// Enter in it.
void closeMessageBoxWithEnter(SeenBox& seen, std::function<void()> whileShown = {},
                              int triesLeft = 500)
{
    QTimer::singleShot(10, [&seen, whileShown, triesLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                closeMessageBoxWithEnter(seen, whileShown, triesLeft - 1);
            return;
        }
        if (whileShown)
            whileShown();
        seen = {box->windowTitle(), box->text(), int(box->buttons().size()), box->isModal(),
                box->icon()};
        QTest::keyClick(box, Qt::Key_Return);
    });
}

// The real box, counted: the texts in the order the boxes opened, and how
// many were up at once.
class CountedMessageBox final : public MessageBox
{
public:
    void show(const QString& text) override
    {
        texts.append(text);
        mostAtOnce = std::max(mostAtOnce, ++open);
        box_.show(text);
        --open;
    }

    QStringList texts;
    int open = 0;
    int mostAtOnce = 0;

private:
    QtMessageBox box_;
};

// A player reads each box before pressing OK in it: longer than a button
// pressed by its access key stays down (a tenth of a second), so whatever
// such a press still has to do happens while the box is up.
constexpr int readingMs = 200;

// Closes every message box that opens once it has been read, for as long as
// it lives.
class Reader final : public QObject
{
public:
    Reader() { qApp->installEventFilter(this); }
    ~Reader() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                QTimer::singleShot(readingMs, box, [box] { QTest::keyClick(box, Qt::Key_Return); });
        }
        return false;
    }
};

// One key or mouse event as the window system hands it to the program.
using InputEvent = std::function<void()>;

QList<InputEvent> keyStroke(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The text a key types: a letter or a blank; Enter a carriage return.
    const QString text = key == Qt::Key_Return ? u"\r"_s
                         : key < 0x100         ? QString(QChar(key)).toLower()
                                               : QString();
    QList<InputEvent> events;
    if (modifiers & Qt::AltModifier)
        events.append([window] { qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Alt, {}); });
    events.append([=] { qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text); });
    events.append([=] { qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text); });
    if (modifiers & Qt::AltModifier)
        events.append([window] {
            qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        });
    return events;
}

QList<InputEvent> mouseClick(QWindow* window, const QPoint& at)
{
    // Far enough apart not to make a double click of two.
    static int timestamp = 0;
    timestamp += 1000;
    const int pressed = timestamp;
    return {[=] {
                qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::LeftButton,
                                    Qt::LeftButton, QEvent::MouseButtonPress, {}, pressed);
            },
            [=] {
                qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::NoButton,
                                    Qt::LeftButton, QEvent::MouseButtonRelease, {}, pressed + 50);
            }};
}

// The events of one press of the button: its access key, a click in its
// middle, or Space or Enter on the keyboard.
QList<InputEvent> pressOf(QPushButton* button, const QString& how)
{
    QWindow* window = button->window()->windowHandle();
    if (how == u"access key"_s) {
        const QKeyCombination key = QKeySequence::mnemonic(button->text())[0];
        return keyStroke(window, key.key(), key.keyboardModifiers());
    }
    if (how == u"click"_s)
        return mouseClick(window, button->mapTo(button->window(), button->rect().center()));
    if (how == u"Space"_s)
        return keyStroke(window, Qt::Key_Space, {});
    if (how == u"Enter"_s)
        return keyStroke(window, Qt::Key_Return, {});
    qFatal("no press \"%s\"", qUtf8Printable(how));
}

// Hands the events to the program as a window system does when they came in
// faster than the program reads them: all queued at once, read one after
// the other, also by the event loop of a box that one of them opened.
// Returns at once; `handed` counts the events read.
void queue(const QList<InputEvent>& events, int& handed)
{
    for (const InputEvent& event : events)
        QMetaObject::invokeMethod(
            qApp,
            [event, &handed] {
                event();
                ++handed;
            },
            Qt::QueuedConnection);
}

} // namespace

class MessageBoxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { VERIFY_NO_WINDOWS_LEFT(); }

    void showsTextWithOkOnly()
    {
        SeenBox seen;
        closeMessageBoxWithEnter(seen);
        QtMessageBox().show(u"Wow, you got it!"_s);
        QCOMPARE(seen.title, u"Numbrel"_s);
        QCOMPARE(seen.text, u"Wow, you got it!"_s);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.modal);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
    }

    // Window managers shorten a title that does not fit beside their
    // buttons ("Numbrel" became "..." in a box 121 pixels wide). The box is
    // as wide as the title in the window manager's font, and the room for
    // the window's icon, buttons and gaps in its theme.
    void wideEnoughForItsTitle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("titleFont");
        QTest::addColumn<int>("decorations");
        // openbox, theme Clearlooks: sans 8 pt bold; the icon, minimize,
        // maximize and close, each as wide as the bar is high (the font's
        // height and twice 2 pixels of padding), 3 pixels between them and at
        // the ends, a border of 1 on each side.
        QFont openbox(u"Sans"_s, 8, QFont::Bold);
        const int bar = QFontMetrics(openbox).height() + 2 * 2;
        const int openboxDecorations = 4 * bar + 6 * 3 + 2 * 1;
        // GNOME: Cantarell 11 pt bold, centred; a close button of 24 pixels
        // with 6 pixels either side, kept free on both sides.
        QFont gnome({u"Cantarell"_s, u"DejaVu Sans"_s}, 11, QFont::Bold);
        const int gnomeDecorations = 2 * (6 + 24 + 6);
        for (const QString& text :
             {u"Wow, you got it!"_s, u"OK"_s, u"Sorry, the number was 50. Please try again!"_s}) {
            QTest::newRow(qPrintable(u"openbox, "_s + text))
                << text << openbox << openboxDecorations;
            QTest::newRow(qPrintable(u"GNOME, "_s + text)) << text << gnome << gnomeDecorations;
        }
    }
    void wideEnoughForItsTitle()
    {
        QFETCH(QString, text);
        QFETCH(QFont, titleFont);
        QFETCH(int, decorations);
        int width = 0;
        QString title;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            width = box->frameGeometry().width();
            title = box->windowTitle();
            box->close();
        });
        QtMessageBox().show(text);
        QCOMPARE(title, u"Numbrel"_s);
        const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + decorations;
        QVERIFY2(width >= needed, qPrintable(u"%1 px wide, %2 px needed"_s.arg(width).arg(needed)));
    }

    void endOfGameWaitsForThePlayer()
    {
        TestProgram test({0.0}, nullptr, std::make_unique<QtMessageBox>());
        Form1& main = test.showMain();
        click(control<QPushButton>(main, u"Num1", 1));
        SeenBox seen;
        bool dialogWhileShown = true;
        closeMessageBoxWithEnter(
            seen, [&] { dialogWhileShown = test.program->newNumberDialog().isLoaded(); });
        click(control<QPushButton>(main, u"guess")); // returns once the box is dismissed
        QCOMPARE(seen.text, u"Wow, you got it!"_s);
        QVERIFY(!dialogWhileShown);
        QVERIFY(test.program->newNumberDialog().isLoaded());
    }

    // Two presses of a button that shows a message box, the second before
    // the program has read the first (the player quick, or the program
    // busy): one box, whichever ways they came.
    void onePressOneBox_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("presses");
        const QList<QStringList> aboutPresses{{u"access key"_s, u"click"_s},
                                              {u"access key"_s, u"Space"_s},
                                              {u"access key"_s, u"access key"_s},
                                              {u"click"_s, u"access key"_s},
                                              {u"click"_s, u"click"_s},
                                              {u"Space"_s, u"click"_s},
                                              {u"Space"_s, u"access key"_s},
                                              {u"Space"_s, u"Space"_s},
                                              {u"access key"_s, u"click"_s, u"Space"_s}};
        for (const QStringList& presses : aboutPresses)
            QTest::newRow(qPrintable(u"System Info...: "_s + presses.join(u", "_s)))
                << u"cmdSysInfo"_s << presses;
        // Guess ends a game with a box; it has no access key, Enter presses it.
        const QList<QStringList> guessPresses{{u"Enter"_s, u"click"_s}, {u"click"_s, u"Enter"_s},
                                              {u"click"_s, u"click"_s}, {u"Enter"_s, u"Enter"_s},
                                              {u"Space"_s, u"Enter"_s}, {u"Enter"_s, u"Space"_s}};
        for (const QStringList& presses : guessPresses)
            QTest::newRow(qPrintable(u"Guess: "_s + presses.join(u", "_s)))
                << u"guess"_s << presses;
    }
    void onePressOneBox()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, presses);
        auto counted = std::make_unique<CountedMessageBox>();
        CountedMessageBox& boxes = *counted;
        // The secret is 1: entering 1 and guessing wins.
        TestProgram test({0.0}, nullptr, std::move(counted));
        Form1& main = test.showMain();
        Form* form = &main;
        QString expected = u"Wow, you got it!"_s;
        if (button == u"cmdSysInfo"_s) {
            // Nothing in the registry: the tool is unavailable.
            control<MenuItem>(main, u"aboutMnu")->trigger();
            form = &test.program->aboutBox();
            expected = u"System Information Is Unavailable At This Time"_s;
        } else {
            click(control<QPushButton>(main, u"Num1", 1));
        }
        auto* pressed = control<QPushButton>(*form, button);
        form->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
        // Where Tab would take the player before Space.
        pressed->setFocus(Qt::TabFocusReason);

        const Reader reader;
        QList<InputEvent> events;
        for (const QString& how : presses)
            events += pressOf(pressed, how);
        int handed = 0;
        queue(events, handed);
        // Every event read, no box up, and the button drawn up again.
        QTRY_VERIFY(handed == events.size() && boxes.open == 0 && !pressed->isDown());

        QCOMPARE(boxes.texts, QStringList{expected});
    }

    // What the program does by itself is no press: the countdown's last
    // forced guess ends the game with its box over one already up.
    void countdownEndsTheGameOverAnotherBox()
    {
        auto counted = std::make_unique<CountedMessageBox>();
        CountedMessageBox& boxes = *counted;
        TestProgram test({0.5}, nullptr, std::move(counted)); // the secret is 50, five tries
        Form1& main = test.showMain();
        for (const QString& digits : {u"1"_s, u"2"_s, u"3"_s, u"4"_s})
            guess(main, digits);
        control<MenuItem>(main, u"aboutMnu")->trigger();
        auto* sysInfo = control<QPushButton>(test.program->aboutBox(), u"cmdSysInfo");
        auto* timer = control<QTimer>(main, u"Timer1");

        const Reader reader;
        int handed = 0;
        QList<InputEvent> events{[sysInfo] { click(sysInfo); }};
        // Ten ticks, the last of which forces the fifth guess.
        for (int tick = 0; tick < 10; ++tick)
            events.append([timer] { QVERIFY(fire(timer)); });
        queue(events, handed);
        QTRY_VERIFY(handed == events.size() && boxes.open == 0);

        QCOMPARE(boxes.texts, (QStringList{u"System Information Is Unavailable At This Time"_s,
                                           u"Sorry, the number was 50. Please try again!"_s}));
        QCOMPARE(boxes.mostAtOnce, 2);
    }
};

NUMBREL_TEST_MAIN(MessageBoxTest)
#include "messagebox_test.moc"
