// Playing from the keyboard: the digit keys press the pad, Backspace takes
// back a digit, Delete clears, wherever the focus is, except in the time-left
// box, which the player may edit.

#include "support.h"
#include "windows/newnumber/newnumber.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

namespace
{

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Keys = QList<Key>;

Key keypad(int key)
{
    return {key, Qt::KeypadModifier};
}

} // namespace

Q_DECLARE_METATYPE(Keys)

class KeyboardTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgram> test;

    // A Medium game (two-digit entry) in the active main window.
    Form1& start()
    {
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        Form1& form = test->showMain();
        if (!QTest::qWaitForWindowActive(form.window()))
            QTest::qFail("the main window did not become active", __FILE__, __LINE__);
        return form;
    }

    QWidget* control(Form1& form, const QString& name)
    {
        if (name == "entry")
            return form.ui->num;
        if (name == "digit button")
            return form.ui->Num1[7];
        if (name == "Clear")
            return form.ui->clear1;
        if (name == "Guess")
            return form.ui->guess;
        if (name == "list")
            return form.ui->lstGuesses;
        return form.ui->timeLeft;
    }

    void type(Form1& form, const Keys& keys)
    {
        for (const Key& key : keys)
            press(form.window(), key.key, key.modifiers);
    }

private Q_SLOTS:
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void keysBuildTheEntry_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("entry");

        QTest::newRow("main-row digits") << "entry" << Keys{{Qt::Key_4}, {Qt::Key_2}} << "42";
        QTest::newRow("keypad digits")
            << "entry" << Keys{keypad(Qt::Key_0), keypad(Qt::Key_9)} << "09";
        QTest::newRow("a full entry drops the digit")
            << "entry" << Keys{{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}} << "12";
        QTest::newRow("Backspace takes back the last digit")
            << "entry" << Keys{{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Backspace}} << "1";
        QTest::newRow("Backspace on an empty entry")
            << "entry" << Keys{{Qt::Key_Backspace}, {Qt::Key_5}} << "5";
        QTest::newRow("Delete clears")
            << "entry" << Keys{{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Delete}} << "";
        QTest::newRow("keypad Delete clears")
            << "entry" << Keys{{Qt::Key_3}, keypad(Qt::Key_Delete)} << "";
        QTest::newRow("the entry takes no typing")
            << "entry" << Keys{{Qt::Key_A}, {Qt::Key_Minus}, {Qt::Key_Space}} << "";
        QTest::newRow("a shifted digit, as some layouts type it")
            << "entry" << Keys{{Qt::Key_6, Qt::ShiftModifier}} << "6";
        QTest::newRow("Ctrl and Alt with a digit are no digits")
            << "entry" << Keys{{Qt::Key_1, Qt::ControlModifier}, {Qt::Key_2, Qt::AltModifier}}
            << "";
        QTest::newRow("focus on a digit button")
            << "digit button" << Keys{{Qt::Key_3}, {Qt::Key_Backspace}, {Qt::Key_4}} << "4";
        QTest::newRow("focus on Clear") << "Clear" << Keys{{Qt::Key_8}} << "8";
        QTest::newRow("focus on Guess") << "Guess" << Keys{keypad(Qt::Key_8)} << "8";
        QTest::newRow("focus on the list")
            << "list" << Keys{{Qt::Key_1}, {Qt::Key_1}, {Qt::Key_Delete}, {Qt::Key_2}} << "2";
    }
    void keysBuildTheEntry()
    {
        QFETCH(QString, focus);
        QFETCH(Keys, keys);
        QFETCH(QString, entry);
        Form1& form = start();
        QWidget* target = control(form, focus);
        target->setFocus();
        QVERIFY(target->hasFocus());
        type(form, keys);
        QCOMPARE(form.ui->num->text(), entry);
        QCOMPARE(form.ui->lstGuesses->count(), 0); // typing guesses nothing
        QVERIFY(target->hasFocus());
    }

    // One press of Enter is one guess, whichever control has the focus; the
    // keypad's Enter comes with the keypad modifier.
    void enterGuessesOnce_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Keys>("keys");
        for (const char* focus : {"entry", "digit button", "Clear", "Guess", "list"}) {
            QTest::addRow("%s, Return", focus)
                << QString::fromLatin1(focus) << Keys{{Qt::Key_Return}};
            QTest::addRow("%s, keypad Enter", focus)
                << QString::fromLatin1(focus) << Keys{keypad(Qt::Key_Enter)};
        }
    }
    void enterGuessesOnce()
    {
        QFETCH(QString, focus);
        QFETCH(Keys, keys);
        Form1& form = start();
        click(form.ui->Num1[4]);
        control(form, focus)->setFocus();
        type(form, keys);
        QCOMPARE(items(form.ui->lstGuesses), QStringList{"4"});
        QCOMPARE(form.ui->Text1->text(), "4");
    }

    // The pad's own procedure: the digit goes through the same path as a click.
    void digitKeysFollowTheLevelsEntryLength()
    {
        Form1& form = start();
        form.ui->num->setMaxLength(3);
        type(form, {{Qt::Key_9}, keypad(Qt::Key_9), {Qt::Key_9}, {Qt::Key_9}});
        QCOMPARE(form.ui->num->text(), "999");
    }

    void keysGoToTheTimeLeftBoxWhileItHasTheFocus()
    {
        Form1& form = start();
        click(form.ui->Num1[5]);
        form.ui->timeLeft->setFocus();
        form.ui->timeLeft->selectAll();
        type(form, {{Qt::Key_2}, keypad(Qt::Key_5), {Qt::Key_Backspace}, {Qt::Key_0}});
        QCOMPARE(form.ui->timeLeft->text(), "20");
        form.ui->timeLeft->home(false);
        press(form.window(), Qt::Key_Delete);
        QCOMPARE(form.ui->timeLeft->text(), "0");
        QCOMPARE(form.ui->num->text(), "5");

        // Enter still guesses from there.
        press(form.window(), Qt::Key_Return);
        QCOMPARE(items(form.ui->lstGuesses), QStringList{"5"});
    }

    // With the menu bar in keyboard mode (Alt alone), its keys are its own.
    void theMenuBarKeepsItsKeys()
    {
        Form1& form = start();
        press(form.window(), Qt::Key_Alt);
        QVERIFY(form.ui->menuBar->hasFocus());
        type(form, {{Qt::Key_3}});
        QCOMPARE(form.ui->num->text(), "");
        // Enter opens the menu it is on, and guesses nothing.
        QTest::keyClick(form.ui->menuBar, Qt::Key_Return);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget(), form.ui->fileMnu);
        QCOMPARE(form.ui->lstGuesses->count(), 0);
        form.ui->fileMnu->close();
    }

    void keysAfterTheGameStillBuildTheEntry()
    {
        Form1& form = start();
        guess(form, "50");
        QVERIFY(!form.ui->guess->isEnabled());
        test->program->newNumberDialog().unload();
        type(form, {{Qt::Key_1}, {Qt::Key_Delete}, {Qt::Key_2}});
        QCOMPARE(form.ui->num->text(), "2");
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
