// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The real message box: modal, titled with the program's name, one OK
// button, and it holds the procedure that shows it until it is dismissed.

#include "support.h"
#include "windows/newnumber/newnumber.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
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
};

NUMBREL_TEST_MAIN(MessageBoxTest)
#include "messagebox_test.moc"
