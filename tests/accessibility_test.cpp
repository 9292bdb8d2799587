// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology, such as a screen reader, is given: each window
// as a window or a dialog with its title, every control with a name, the
// status bar's panels by their texts, and the answer to every guess and the
// countdown's warning for a player who cannot see them.
//
// The change notices themselves reach a screen reader only through a
// platform bridge, which the offscreen platform has not: on Qt 6.4 its
// accessibility is never active (only the AT-SPI bridge turns it on, and
// QAccessible::setActive() merely tells observers), and
// QAccessible::updateAccessibility() then drops every notice before an
// update handler installed with QAccessible::installUpdateHandler() could see
// it. So these tests read what a screen reader reads when a notice sends it
// to an object: the object's name, role and state, and the list's focused
// item. A notice that appears is seen by its widget's show event, which Qt
// turns into the ObjectShow notice in the same step.

#include "about/frmabout.h"
#include "newnumber/newnumber.h"
#include "notice.h"
#include "splash/frmsplash.h"
#include "support.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString name(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

// The shown objects under `root`, depth first, as a screen reader walks them.
QList<QAccessibleInterface*> shown(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> found;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->state().invisible)
            continue;
        found.append(child);
        found += shown(child);
    }
    return found;
}

// The texts a notice presented, in turn: its name each time it appeared.
class NoticeWatch final : public QObject
{
public:
    explicit NoticeWatch(Notice* notice) : notice_(notice) { notice->installEventFilter(this); }
    ~NoticeWatch() override
    {
        if (notice_)
            notice_->removeEventFilter(this);
    }

    QStringList presented;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == notice_ && event->type() == QEvent::Show)
            presented.append(name(notice_));
        return false;
    }

private:
    QPointer<Notice> notice_;
};

// What a screen reader reads for each item of a list: its name.
QStringList spokenItems(QListWidget* list)
{
    QAccessibleInterface* view = accessible(list);
    QStringList texts;
    for (int row = 0; row < view->childCount(); ++row)
        texts.append(view->child(row)->text(QAccessible::Name));
    return texts;
}

} // namespace

class AccessibilityTest : public QObject, ProgramFixture
{
    Q_OBJECT

    // Shows one of the four windows, and the main window where it needs it.
    QWidget* show(const QString& window)
    {
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        if (window == u"splash"_s) {
            test->program->start();
            return test->program->splashWindow().window();
        }
        Form1& main = test->showMain();
        if (window == u"About box"_s) {
            main.aboutMnu_Click();
            return test->program->aboutBox().window();
        }
        if (window == u"new-number dialog"_s) {
            main.newMnu_Click();
            return test->program->newNumberDialog().window();
        }
        return main.window();
    }

    // A game whose secret is 50, in the main window made active as a player
    // finds it, with the list of guesses shown or hidden.
    Form1& startGame(bool listShown)
    {
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        Form1& form = test->showMain();
        if (!listShown)
            control<MenuItem>(form, u"listMnu")->trigger();
        form.window()->activateWindow();
        return form;
    }

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QVERIFY(fire(control<QTimer>(main(), u"Timer1")));
    }

private Q_SLOTS:
    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
    }

    void windowsAreWindowsWithTheirTitles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("title");
        QTest::newRow("main window") << u"main"_s << int(QAccessible::Window) << u"Numbrel"_s;
        QTest::newRow("About box")
            << u"About box"_s << int(QAccessible::Dialog) << u"About Numbrel"_s;
        // Its caption, a bare "New", is never seen: named as the command.
        QTest::newRow("new-number dialog")
            << u"new-number dialog"_s << int(QAccessible::Dialog) << u"New Number"_s;
        // No caption: named by its large text.
        QTest::newRow("splash") << u"splash"_s << int(QAccessible::Window) << u"Numbrel"_s;
    }
    void windowsAreWindowsWithTheirTitles()
    {
        QFETCH(QString, window);
        QFETCH(int, role);
        QFETCH(QString, title);
        QWidget* shownWindow = show(window);
        QCOMPARE(int(accessible(shownWindow)->role()), role);
        QCOMPARE(name(shownWindow), title);
        // Inside, nothing else claims to be a window.
        for (QAccessibleInterface* inside : shown(accessible(shownWindow))) {
            QVERIFY2(inside->role() != QAccessible::Window && inside->role() != QAccessible::Border,
                     qPrintable(inside->text(QAccessible::Name)));
        }
    }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"main", "About box", "new-number dialog", "splash"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void everyControlHasAName()
    {
        QFETCH(QString, window);
        QWidget* shownWindow = show(window);
        const QList<QAccessible::Role> controls = {
            QAccessible::PushButton, QAccessible::EditableText, QAccessible::StaticText,
            QAccessible::List,       QAccessible::Graphic,      QAccessible::ComboBox,
            QAccessible::CheckBox,   QAccessible::StatusBar,    QAccessible::Grouping};
        int seen = 0;
        for (QAccessibleInterface* control : shown(accessible(shownWindow))) {
            // The combo's own text field is named by the combo.
            if (!controls.contains(control->role()) ||
                (control->parent() && control->parent()->role() == QAccessible::ComboBox))
                continue;
            ++seen;
            const QString label = control->role() == QAccessible::StatusBar
                                      ? control->child(0)->text(QAccessible::Name)
                                      : control->text(QAccessible::Name);
            QVERIFY2(!label.trimmed().isEmpty(),
                     qPrintable(u"unnamed control of role %1"_s.arg(int(control->role()))));
        }
        QVERIFY(seen > 0);
    }

    // A screen reader reads each panel by its text, as the text changes.
    void statusPanelsReadTheirTexts()
    {
        show(u"main"_s);
        Form1& main = test->program->mainWindow();
        QAccessibleInterface* bar = accessible(control<StatusBar>(main, u"StatusBar1"));
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        const auto panels = [bar] {
            QStringList texts;
            for (int i = 0; i < bar->childCount(); ++i)
                texts.append(bar->child(i)->text(QAccessible::Name));
            return texts;
        };
        QCOMPARE(panels(), (QStringList{u"Tries: 0/5"_s, u"Seconds Left:"_s}));
        ::guess(main, u"20"_s);
        QCOMPARE(panels(), (QStringList{u"Tries: 1/5"_s, u"Seconds Left: 10"_s}));
        main.Timer1_Timer();
        QCOMPARE(panels(), (QStringList{u"Tries: 1/5"_s, u"Seconds Left: 9"_s}));
        main.timerMnu_Click();
        QCOMPARE(panels(), (QStringList{u"Tries: 1/5"_s, u"N/A"_s}));
    }

    // With the list shown, the guess's new item has the focus and carries the
    // answer, while it still shows the bare guess; the notice keeps quiet, or
    // the answer would be spoken twice. With the list hidden, nothing on it
    // can be reached: the notice presents each answer as it comes, and keeps
    // the last one where a screen reader's review finds it.
    // The guesses, the spoken texts of their items in the list, and, where
    // the list is hidden, what the notice presents: the same, in turn.
    void answerIsSpoken_data()
    {
        QTest::addColumn<bool>("listShown");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QStringList>("spoken");
        const struct {
            const char* name;
            QStringList guesses;
            QStringList spoken;
        } games[] = {
            {"first guess", {u"25"_s}, {u"25: Higher!, tries left: 4"_s}},
            {"very close", {u"59"_s}, {u"59: Lower, but very close!, tries left: 4"_s}},
            {"empty entry", {u""_s}, {u"Higher!, tries left: 4"_s}},
            {"three guesses",
             {u"10"_s, u"90"_s, u"45"_s},
             {u"10: Higher!, tries left: 4"_s, u"90: Lower!, tries left: 3"_s,
              u"45: Higher, but very close!, tries left: 2"_s}},
            // The try before the last tells so, as the window shows it.
            {"last guess",
             {u"10"_s, u"20"_s, u"30"_s, u"60"_s},
             {u"10: Higher!, tries left: 4"_s, u"20: Higher!, tries left: 3"_s,
              u"30: Higher!, tries left: 2"_s, u"60: Lower!  Last Guess, tries left: 1"_s}},
        };
        for (const bool listShown : {true, false}) {
            for (const auto& game : games) {
                QTest::addRow("%s, list %s", game.name, listShown ? "shown" : "hidden")
                    << listShown << game.guesses << game.spoken;
            }
        }
    }
    void answerIsSpoken()
    {
        QFETCH(bool, listShown);
        QFETCH(QStringList, guesses);
        QFETCH(QStringList, spoken);
        Form1& form = startGame(listShown);
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        Notice* noticeWidget = control<Notice>(form, u"notice");
        NoticeWatch notice(noticeWidget);
        for (const QString& digits : guesses)
            guess(digits);

        auto* list = control<QListWidget>(form, u"lstGuesses");
        QCOMPARE(items(list), guesses);
        QCOMPARE(spokenItems(list), spoken);
        QCOMPARE(list->hasFocus(), listShown);
        if (listShown) {
            QAccessibleInterface* focused = accessible(list)->focusChild();
            QVERIFY(focused);
            QCOMPARE(focused->text(QAccessible::Name), spoken.last());
            QVERIFY(focused->state().focused);
            QCOMPARE(notice.presented, QStringList());
            QVERIFY(!noticeWidget->isVisible());
            return;
        }
        QCOMPARE(notice.presented, spoken);
        QAccessibleInterface* told = accessible(noticeWidget);
        QCOMPARE(told->role(), QAccessible::Notification);
        QCOMPARE(told->text(QAccessible::Name), spoken.last());
        QVERIFY(!told->state().invisible);
        QVERIFY(!told->state().focusable);
        QVERIFY(shown(accessible(form.window())).contains(told));
        QVERIFY(!list->isVisible());
    }

    // The end of a game is spoken by its message box; the notice does not
    // speak it first, and the item of the last guess carries it.
    void gameEndIsLeftToTheMessageBox_data()
    {
        QTest::addColumn<bool>("listShown");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QString>("message");
        const QString won = u"Wow, you got it!"_s;
        const QString lost = u"Sorry, the number was 50. Please try again!"_s;
        QTest::newRow("won, list shown") << true << QStringList{u"50"_s} << won;
        QTest::newRow("won, list hidden") << false << QStringList{u"50"_s} << won;
        QTest::newRow("won on the last try")
            << false << QStringList{u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s} << won;
        QTest::newRow("lost, list shown") << true << QStringList(5, u"10"_s) << lost;
        QTest::newRow("lost, list hidden") << false << QStringList(5, u"10"_s) << lost;
    }
    void gameEndIsLeftToTheMessageBox()
    {
        QFETCH(bool, listShown);
        QFETCH(QStringList, guesses);
        QFETCH(QString, message);
        Form1& form = startGame(listShown);
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        NoticeWatch notice(control<Notice>(form, u"notice"));
        for (const QString& digits : guesses)
            guess(digits);

        QCOMPARE(test->messages->texts, QStringList{message});
        const QStringList spoken = spokenItems(control<QListWidget>(form, u"lstGuesses"));
        QCOMPARE(spoken.size(), guesses.size());
        QCOMPARE(spoken.last(), guesses.last() + u": "_s + message);
        // Only the guesses before the last were presented, and only where
        // the list is hidden.
        QCOMPARE(notice.presented.size(), listShown ? 0 : guesses.size() - 1);
        for (const QString& presented : notice.presented)
            QVERIFY2(!presented.contains(message), qPrintable(presented));
    }

    // With the timer on, a player hears once that five seconds are left, and
    // a guess the countdown forces is answered as any other.
    void countdownWarnsOnce_data()
    {
        QTest::addColumn<bool>("listShown");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("warningTick"); // 0: none
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("forcingTick");
        QTest::newRow("ten seconds, list shown")
            << true << u"10"_s << 5 << u"Seconds Left: 5"_s << 10;
        QTest::newRow("ten seconds, list hidden")
            << false << u"10"_s << 5 << u"Seconds Left: 5"_s << 10;
        QTest::newRow("typed fraction") << false << u"7.5"_s << 3 << u"Seconds Left: 4.5"_s << 8;
        // Typed within the last five: nothing more to warn of.
        QTest::newRow("typed within") << false << u"3"_s << 0 << QString() << 3;
    }
    void countdownWarnsOnce()
    {
        QFETCH(bool, listShown);
        QFETCH(QString, count);
        QFETCH(int, warningTick);
        QFETCH(QString, warning);
        QFETCH(int, forcingTick);
        Form1& form = startGame(listShown);
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        NoticeWatch notice(control<Notice>(form, u"notice"));
        guess(u"20"_s);
        QLineEdit* timeLeft = control<QLineEdit>(form, u"timeLeft");
        if (count != timeLeft->text()) {
            timeLeft->selectAll();
            QTest::keyClick(timeLeft, Qt::Key_Backspace);
            QTest::keyClicks(timeLeft, count);
            QCOMPARE(timeLeft->text(), count);
        }
        QStringList expected;
        if (!listShown)
            expected.append(u"20: Higher!, tries left: 4"_s);
        for (int tickNumber = 1; tickNumber < forcingTick; ++tickNumber) {
            tick();
            if (tickNumber == warningTick)
                expected.append(warning);
            QCOMPARE(notice.presented, expected);
        }
        QCOMPARE(int(form.g), 1);

        tick();
        QCOMPARE(int(form.g), 2);
        const QString answer = u"Higher!, tries left: 3"_s;
        auto* list = control<QListWidget>(form, u"lstGuesses");
        QCOMPARE(items(list), (QStringList{u"20"_s, u""_s}));
        QCOMPARE(spokenItems(list).last(), answer);
        if (listShown) {
            QVERIFY(list->hasFocus());
            QCOMPARE(accessible(list)->focusChild()->text(QAccessible::Name), answer);
        } else {
            expected.append(answer);
        }
        QCOMPARE(notice.presented, expected);

        // The count after the forced guess, from ten, warns at five again.
        tick(4);
        QCOMPARE(notice.presented, expected);
        tick();
        QCOMPARE(notice.presented, expected << u"Seconds Left: 5"_s);
    }

    // The notice is for assistive technology only: it takes no room in the
    // window and nothing of it is seen.
    void noticeIsNotSeen()
    {
        Form1& form = startGame(false);
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        Notice* notice = control<Notice>(form, u"notice");
        guess(u"25"_s);
        QVERIFY(notice->isVisible());
        QVERIFY(notice->rect().isEmpty());
        const QImage withNotice = form.window()->grab().toImage();
        notice->hide();
        QCOMPARE(form.window()->grab().toImage(), withNotice);
    }
};

NUMBREL_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
