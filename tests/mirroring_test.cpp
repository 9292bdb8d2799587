// SPDX-FileCopyrightText: 2027 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// In Arabic and Hebrew the windows are mirrored: every control stands where
// its mirror image across its parent stands in English, at the design's
// text size and at a larger one; the digit pad moves to the other side as a
// whole and keeps its order, 1 2 3 from the left; the menu bar's titles and
// the texts start on the right. And the game plays by keys as in English.

#include "application.h"
#include "support.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace
{

// Every control shown in a window, by its path of names, with its place in
// its parent and that parent's width.
struct Placed {
    QRect place;
    int parentWidth;
};
using Places = QMap<QString, Placed>;

QString pathOf(const QWidget* control, const QWidget* window)
{
    QStringList names;
    for (const QWidget* at = control; at && at != window; at = at->parentWidget()) {
        // Unnamed parts of a control by their class and their place among
        // their siblings.
        QString name = at->objectName();
        if (name.isEmpty()) {
            const QObjectList siblings = at->parentWidget()->children();
            name = QLatin1String(at->metaObject()->className()) + u'#' +
                   QString::number(siblings.indexOf(const_cast<QWidget*>(at)));
        }
        names.prepend(name);
    }
    return names.join(u'/');
}

Places placesIn(QWidget* window)
{
    Places places;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // (A control of no size, such as the main window's notice, has no
        // place to mirror.)
        if (control->window() != window || !control->isVisibleTo(window) ||
            control->size().isEmpty())
            continue;
        places.insert(pathOf(control, window),
                      {control->geometry(), control->parentWidget()->width()});
    }
    return places;
}

// The windows in the states that show them whole: the splash, the main
// window after a guess, the new-number dialog and the About box.
QList<Places> placesOfEveryWindow()
{
    TestProgram test(QList<double>{0.5});
    test.program->start();
    control<QTimer>(test.program->splashWindow(), u"Timer1")->stop();
    QList<Places> places{placesIn(test.program->splashWindow().window())};
    Form1& form = test.showMain();
    guess(form, u"20"_s);
    places.append(placesIn(form.window()));
    control<MenuItem>(form, u"newMnu")->trigger();
    places.append(placesIn(test.program->newNumberDialog().window()));
    control<MenuItem>(form, u"aboutMnu")->trigger();
    places.append(placesIn(test.program->aboutBox().window()));
    return places;
}

QRect mirrored(const QRect& place, int width)
{
    return QRect(width - place.x() - place.width(), place.y(), place.width(), place.height());
}

QFont designFaceAt(int points)
{
    QFont font(u"Liberation Sans"_s, points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

class MirroringTest : public QObject, ProgramFixture
{
    Q_OBJECT

    static void setUp(const QString& language, int points)
    {
        setUpApplication(*qApp, QLocale(language));
        useWindowFont(designFaceAt(points));
    }

private Q_SLOTS:
    void cleanup()
    {
        test.reset();
        setUpApplication(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
        VERIFY_NO_WINDOWS_LEFT();
    }

    void controlsMirrored_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        for (const QString& language : {u"ar"_s, u"he"_s})
            for (const int points : {8, 14})
                QTest::newRow(qPrintable(u"%1 at %2 pt"_s.arg(language).arg(points)))
                    << language << points;
    }
    void controlsMirrored()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        setUp(u"en"_s, points);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        const QList<Places> english = placesOfEveryWindow();
        setUp(language, points);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        const QList<Places> mirroredWindows = placesOfEveryWindow();

        QStringList faults;
        for (int window = 0; window < english.size(); ++window) {
            const Places& left = english[window];
            const Places& right = mirroredWindows[window];
            if (QStringList(left.keyBegin(), left.keyEnd()) !=
                QStringList(right.keyBegin(), right.keyEnd())) {
                faults.append(u"other controls shown in window %1"_s.arg(window));
                continue;
            }
            // The digit pad, as a whole.
            const auto inPad = [](const QString& path) { return path.contains(u"/Num1("_s); };
            QRect pad;
            for (auto at = left.begin(); at != left.end(); ++at)
                if (inPad(at.key()))
                    pad |= at->place;
            // The keys all move by the same pixels, to where the pad's mirror
            // image stands; it stands within the pixel that rounding each
            // key's place and the pad's on their own can leave between them.
            QRect padThere;
            for (auto at = right.begin(); at != right.end(); ++at)
                if (inPad(at.key()))
                    padThere |= at->place;
            if (!pad.isEmpty()) {
                const QRect padMirrored = mirrored(pad, left.first().parentWidth);
                if (padThere.size() != pad.size() || padThere.y() != pad.y() ||
                    std::abs(padThere.x() - padMirrored.x()) > 1)
                    faults.append(
                        u"the digit pad: at %1 where its mirror image is at %2"_s.arg(padThere.x())
                            .arg(padMirrored.x()));
            }
            for (auto at = left.begin(); at != left.end(); ++at) {
                const QRect place = at->place;
                QRect expected = mirrored(place, at->parentWidth);
                if (inPad(at.key()))
                    expected = place.translated(padThere.x() - pad.x(), 0);
                const Placed there = right.value(at.key());
                // The menu bar is as tall as a line of its titles, which the
                // script's face may make a pixel taller or shorter; the
                // client area below it moves with it.
                if (at.key() == u"menuBar"_s || !at.key().contains(u'/')) {
                    expected.setTop(there.place.top());
                    expected.setHeight(there.place.height());
                }
                if (there.parentWidth != at->parentWidth || there.place != expected)
                    faults.append(
                        u"%1: at %2, %3 (%4 x %5) where %6, %7 mirrors English"_s.arg(at.key())
                            .arg(there.place.x())
                            .arg(there.place.y())
                            .arg(there.place.width())
                            .arg(there.place.height())
                            .arg(expected.x())
                            .arg(expected.y()));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    // The digit pad keeps its order: 1 2 3 from the left, on the left.
    void digitPadKeepsItsOrder()
    {
        setUp(u"ar"_s, 8);
        test = std::make_unique<TestProgram>();
        Form1& form = test->showMain();
        const auto at = [&form](int digit) {
            return control<QPushButton>(form, u"Num1", digit)->geometry();
        };
        QVERIFY(at(1).x() < at(2).x() && at(2).x() < at(3).x());
        QVERIFY(at(7).x() < at(8).x() && at(8).x() < at(9).x());
        QVERIFY(at(1).y() < at(4).y() && at(4).y() < at(7).y() && at(7).y() < at(0).y());
        QCOMPARE(at(0).x(), at(2).x());
        // On the window's left, where the English has the hint.
        const int middle = form.window()->client()->width() / 2;
        QVERIFY(at(3).right() < middle);
        QVERIFY(control<QGroupBox>(form, u"Frame1")->geometry().center().x() > middle);
    }

    // A guess typed and made with keys alone, as in English: the digit keys
    // go to the entry in their order, Enter guesses, F2 opens the next game.
    void playsByKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("tries");
        QTest::newRow("ar") << u"ar"_s << u"أكبر، لكنك قريب جدًا!"_s << u"المحاولات: 1 من 5"_s;
        QTest::newRow("he") << u"he"_s << u"גבוה יותר, אבל קרוב מאוד!"_s << u"ניסיונות: 1 מתוך 5"_s;
    }
    void playsByKeys()
    {
        QFETCH(QString, language);
        QFETCH(QString, hint);
        QFETCH(QString, tries);
        setUp(language, 8);
        // The secret is 50.
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        Form1& form = test->showMain();
        for (const int key : {Qt::Key_4, Qt::Key_1})
            QVERIFY(press(form, key));
        QCOMPARE(control<QLineEdit>(form, u"num")->text(), u"41"_s);
        QVERIFY(press(form, Qt::Key_Return));
        QCOMPARE(items(control<QListWidget>(form, u"lstGuesses")), QStringList{u"41"_s});
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), hint);
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1), tries);
        QVERIFY(press(form, Qt::Key_F2));
        QVERIFY(dialog().isLoaded());
    }

    // The menu bar's titles start on the right, their menus and the level
    // list open leftwards, and the texts stand on the right of their room.
    void readsFromTheRight()
    {
        setUp(u"he"_s, 8);
        test = std::make_unique<TestProgram>();
        Form1& form = test->showMain();
        auto* bar = form.window()->findChild<QMenuBar*>();
        QVERIFY(bar);
        const QList<QAction*> titles = bar->actions();
        QVERIFY(bar->actionGeometry(titles.first()).left() >
                bar->actionGeometry(titles.last()).right());
        QVERIFY(bar->actionGeometry(titles.first()).right() >= bar->width() - 12);
        for (const QMenu* menu : form.window()->findChildren<QMenu*>())
            QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        auto* label = control<QLabel>(form, u"Label1");
        QVERIFY(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
                Qt::AlignRight);
        // Texts in Latin letters or digits too: Qt would align them by their
        // own direction, to the left.
        QVERIFY(control<QLabel>(form, u"Label2")->alignment() & Qt::AlignRight);
        QVERIFY(control<QLabel>(form, u"Label2")->alignment() & Qt::AlignAbsolute);
        test->program->start();
        for (const QString& heading : {u"Label1"_s, u"Label2"_s})
            QVERIFY2(control<QLabel>(splash(), heading)->alignment() & Qt::AlignRight,
                     qPrintable(heading));
        control<MenuItem>(form, u"newMnu")->trigger();
        QCOMPARE(control<QComboBox>(dialog(), u"diffList")->layoutDirection(), Qt::RightToLeft);
    }
};

NUMBREL_TEST_MAIN(MirroringTest)
#include "mirroring_test.moc"
