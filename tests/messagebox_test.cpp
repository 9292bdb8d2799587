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
