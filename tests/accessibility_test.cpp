// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology, such as a screen reader, is given: each window
// as a window or a dialog with its title, every control with a name, and the
// status bar's panels by their texts. (The change notices themselves reach a
// screen reader only through a platform bridge, which the offscreen platform
// has not: the desktop tests check them through AT-SPI.)

#include "support.h"
#include "windows/about/frmabout.h"
#include "windows/newnumber/newnumber.h"
#include "windows/splash/frmsplash.h"

#include <QAccessible>
#include <QLineEdit>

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
};

NUMBREL_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
