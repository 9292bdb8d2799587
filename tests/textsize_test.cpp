// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows follow the player's text size: laid out as designed at the
// design font, larger or smaller with the text otherwise, so that no text
// is cut, in every language shipped; the pictures grow pixel by pixel. They
// follow a change of size at once, where they stand.

#include "application.h"
#include "language.h"
#include "messagebox.h"
#include "picture.h"
#include "showntexts.h"
#include "support.h"
#include "twips.h"

#include <QFontMetricsF>
#include <QSet>
#include <cmath>

namespace
{

// Where the text does not fit its control, why; empty where it does.
QString cut(const ShownText& shownText)
{
    const QWidget* control = shownText.control;
    const QRect& area = shownText.area;
    const QFontMetricsF metrics(control->font());
    QRectF needed;
    if (shownText.wrapped) {
        // All of its lines, each no wider than the label.
        needed = metrics.boundingRect(QRectF(area), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                      shownText.text);
    } else {
        // One line: its ink, from where the text starts (at the left, or
        // centred by its advance), must end inside; a label's line may be
        // taller than the label, as designed, but not its ink.
        const QRectF ink = metrics.tightBoundingRect(shownText.text);
        const double advance = metrics.horizontalAdvance(shownText.text);
        const double start =
            shownText.alignment & Qt::AlignHCenter ? (area.width() - advance) / 2 : 0;
        // The ink's outer pixels are partly covered: a pixel of them may go.
        if (start + ink.left() < -1)
            return QStringLiteral("starts %1 px before its control").arg(-(start + ink.left()));
        needed = QRectF(0, 0, start + ink.right() - 1, ink.height());
    }
    // A list scrolls its items up and down: only their width counts.
    if (qobject_cast<const QListWidget*>(control))
        needed.setHeight(0);
    // The menu bar moves the titles that do not fit into a menu of their own.
    if (const auto* bar = qobject_cast<const QMenuBar*>(control)) {
        if (area.isEmpty() || !bar->rect().contains(area))
            return QStringLiteral("not on the menu bar");
    }
    if (needed.width() <= area.width() && needed.height() <= area.height())
        return {};
    return QStringLiteral("%1 x %2 px needed, %3 x %4 px there")
        .arg(needed.width(), 0, 'f', 1)
        .arg(needed.height(), 0, 'f', 1)
        .arg(area.width())
        .arg(area.height());
}

// Notes each text in the window that is cut, with the state it was seen in.
void noteCutTexts(QWidget* window, const QString& state, QStringList& faults)
{
    for (const ShownText& shownText : shownTexts(window)) {
        const QString why = cut(shownText);
        if (!why.isEmpty())
            faults.append(state + u": "_s + shownText.name() + u": "_s + why);
    }
}

// The design's face at a size: a small sans-serif face, Microsoft Sans Serif
// (MS Sans Serif drawn in outlines, which scale) where there is one, else
// Liberation Sans or DejaVu Sans; 8 points in the design.
QFont designFontAt(int points)
{
    QFont font({u"Microsoft Sans Serif"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s}, points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The main window's client width at a text size of the design's face, in
// pixels, least and most: the design's 3705 twips, at 15 to the pixel 247
// pixels, at the design's 8 points and below; above, grown about as much as
// the text (here Liberation Sans, whose lines are 1.18 times as tall at 10
// points as at 8, 1.73 times at 14 and 1.91 times at 16: 292, 427 and 472
// pixels).
std::pair<int, int> mainWindowWidth(int points)
{
    switch (points) {
    case 7:
    case 8:
        return {247, 247};
    case 10: // 1.1 to 1.3 times
        return {272, 321};
    case 14: // 1.55 to 1.9 times
        return {383, 469};
    case 16: // 1.8 to 2.2 times
        return {445, 543};
    default:
        qFatal("no width for %d points", points);
        return {};
    }
}

// What a player sees of a window's layout, control by control: the window's
// size, and where each control sits, how large, with its font's size and
// its picture's. (Not where the window stands: that is the player's.)
QStringList layoutOf(const QWidget* window)
{
    QStringList parts{u"window %1 x %2"_s.arg(window->width()).arg(window->height())};
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // The popups of the menus and the list are windows of their own,
        // laid out as they open; Qt lays out what it keeps hidden, and what
        // a hidden control holds, as it shows them. (The program's own
        // controls have names, Qt's start with "qt_".)
        const bool programsOwn =
            !control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"_s);
        if (control->window() != window || (!control->isVisibleTo(window) && !programsOwn))
            continue;
        const QRect at = control->geometry();
        QString part = u"%1 %2: %3, %4, %5 x %6, %7 pt"_s
                           .arg(QLatin1String(control->metaObject()->className()))
                           .arg(control->objectName())
                           .arg(at.x())
                           .arg(at.y())
                           .arg(at.width())
                           .arg(at.height())
                           .arg(control->font().pointSizeF());
        if (const auto* label = qobject_cast<const QLabel*>(control);
            label && !label->pixmap().isNull())
            part +=
                u", picture %1 x %2"_s.arg(label->pixmap().width()).arg(label->pixmap().height());
        parts.append(part);
    }
    return parts;
}

// Where a window stands on the screen: its frame and its client area.
QString placeOf(const QWidget* window)
{
    return u"frame at %1, %2, client at %3, %4"_s.arg(window->frameGeometry().x())
        .arg(window->frameGeometry().y())
        .arg(window->geometry().x())
        .arg(window->geometry().y());
}

} // namespace

class TextSizeTest : public QObject, ProgramFixture
{
    Q_OBJECT

    // The texts of every window, in the states that show the longest ones.
    QStringList cutTexts()
    {
        QStringList faults;
        test = std::make_unique<TestProgram>(QList<double>{0.5, 0.9999});
        test->program->start();
        noteCutTexts(splash().window(), u"splash"_s, faults);
        splash().unload();

        // The secret is 50 at Medium: every kind of hint, the last try, the
        // end of the game.
        Form1& form = test->showMain();
        noteCutTexts(form.window(), u"main window"_s, faults);
        for (const QString& digits : {u"41"_s, u"59"_s, u"7"_s, u"59"_s, u"1"_s}) {
            guess(digits);
            noteCutTexts(form.window(), u"after "_s + digits, faults);
        }
        noteCutTexts(dialog().window(), u"new-number dialog"_s, faults);
        auto* const diffList = control<QComboBox>(dialog(), u"diffList");
        for (int item = 0; item < diffList->count(); ++item) {
            diffList->setEditText(diffList->itemText(item));
            noteCutTexts(dialog().window(), u"new-number dialog"_s, faults);
        }
        // Hard: the widest range and entry.
        click(control<QPushButton>(dialog(), u"newNum"));
        for (const QString& digits : {u"999"_s, u"998"_s})
            guess(digits);
        click(control<QPushButton>(form, u"Num1", 9));
        click(control<QPushButton>(form, u"Num1", 9));
        click(control<QPushButton>(form, u"Num1", 9));
        noteCutTexts(form.window(), u"main window at Hard"_s, faults);
        control<MenuItem>(form, u"timerMnu")->trigger();
        noteCutTexts(form.window(), u"main window without the timer"_s, faults);
        // A game lost at Hard to the largest secret: the longest end.
        control<MenuItem>(form, u"newMnu")->trigger();
        control<QComboBox>(dialog(), u"diffList")->setCurrentIndex(2);
        click(control<QPushButton>(dialog(), u"newNum"));
        for (int tries = 0; tries < 10; ++tries)
            guess(u"1"_s);
        if (!test->messages->texts.last().contains(u"999"_s))
            faults.append(u"no game lost to 999: "_s + test->messages->texts.last());
        noteCutTexts(form.window(), u"lost at Hard"_s, faults);
        dialog().unload();

        control<MenuItem>(form, u"aboutMnu")->trigger();
        noteCutTexts(about().window(), u"About box"_s, faults);

        for (const QString& text :
             {QCoreApplication::translate("Form1", "Sorry, the number was %1. Please try again!")
                  .arg(999),
              QCoreApplication::translate("frmAbout",
                                          "System Information Is Unavailable At This Time")}) {
            QTimer::singleShot(0, [&faults] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box)
                    return;
                noteCutTexts(box, u"message box"_s, faults);
                box->close();
            });
            QtMessageBox().show(text);
        }
        return faults;
    }

    // Every window open at once, the main window after a guess (a hint
    // picture other than the first), with or without its status bar.
    static QList<Form*> openEveryWindow(TestProgram& program, bool statusBar)
    {
        program.program->start();
        // Up for as long as the test looks at it, not two seconds.
        control<QTimer>(program.program->splashWindow(), u"Timer1")->stop();
        Form1& form = program.showMain();
        ::guess(form, u"20"_s);
        if (!statusBar)
            control<MenuItem>(form, u"statMnu")->trigger();
        control<MenuItem>(form, u"newMnu")->trigger();
        control<MenuItem>(form, u"aboutMnu")->trigger();
        const QList<Form*> forms{&program.program->splashWindow(), &form,
                                 &program.program->newNumberDialog(), &program.program->aboutBox()};
        settle(forms);
        return forms;
    }

    static QList<QStringList> layoutsOf(const QList<Form*>& forms)
    {
        QList<QStringList> layouts;
        for (const Form* form : forms)
            layouts.append(layoutOf(form->window()));
        return layouts;
    }

    // Lets the windows finish their layouts: a control that changes its size
    // asks its window's layout again, in the next round of events.
    static void settle(const QList<Form*>& forms)
    {
        QList<QStringList> before;
        for (int round = 0; round < 10 && layoutsOf(forms) != before; ++round) {
            before = layoutsOf(forms);
            QCoreApplication::processEvents();
        }
    }

private Q_SLOTS:
    void cleanup()
    {
        test.reset();
        setUpApplication(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
        VERIFY_NO_WINDOWS_LEFT();
    }

    // Where no desktop names the player's font, the windows keep the
    // design's; a font the desktop names is the player's, however small.
    void chosenFont_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Qt's stand-in") << QFont(u"Sans Serif"_s, 9) << false;
        QTest::newRow("stand-in family, other size") << QFont(u"Sans Serif"_s, 11) << true;
        QTest::newRow("a family at 9 points") << QFont(u"DejaVu Sans"_s, 9) << true;
        QTest::newRow("GNOME's") << QFont(u"Cantarell"_s, 11) << true;
        QTest::newRow("small") << QFont(u"Liberation Sans"_s, 7) << true;
    }
    void chosenFont()
    {
        QFETCH(QFont, font);
        QFETCH(bool, chosen);
        QCOMPARE(isChosenFont(font), chosen);
    }

    void scaledPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("pixels");
        QTest::newRow("design width") << 3705 << 1.0 << 247;
        QTest::newRow("half again") << 3705 << 1.5 << 371; // 370.5
        QTest::newRow("smaller") << 3705 << 0.8 << 198;    // 197.6
        QTest::newRow("a pixel at half") << 15 << 0.5 << 1;
        QTest::newRow("under half a pixel") << 14 << 0.5 << 0;
        QTest::newRow("negative") << -15 << 1.5 << -2; // -1.5
        QTest::newRow("zero") << 0 << 2.0 << 0;
    }
    void scaledPixels()
    {
        QFETCH(int, twips);
        QFETCH(double, scale);
        QFETCH(int, pixels);
        QCOMPARE(twips::toPixels(twips, scale), pixels);
    }

    // The scale goes with the text: 1 at the design font, as much more as a
    // larger face's text is taller or wider, less for a smaller one.
    void scaleFollowsTheText_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::newRow("design") << designFontAt(8) << 1.0 << 1.0;
        QTest::newRow("twice the size") << designFontAt(16) << 1.8 << 2.2;
        // Never smaller than designed: the controls' frames and margins do
        // not shrink with the text, and the design's room fits smaller text.
        QTest::newRow("7 points") << designFontAt(7) << 1.0 << 1.0;
        // A wider face than the design's, the same height: by its width.
        QTest::newRow("DejaVu Sans at 8 points") << QFont(u"DejaVu Sans"_s, 8) << 1.05 << 1.2;
    }
    void scaleFollowsTheText()
    {
        QFETCH(QFont, font);
        QFETCH(double, least);
        QFETCH(double, most);
        const double scale = twips::scaleFor(font, twips::designFont());
        QVERIFY2(scale >= least && scale <= most, qPrintable(QString::number(scale)));
    }

    // Without a font of the player's, the offscreen platform's case, the
    // windows are exactly as designed.
    void designSizeAsDesigned()
    {
        // The design's font: a small sans-serif face of 8 points, named by
        // the one family that draws it (here Liberation Sans, on Windows
        // Microsoft Sans Serif).
        QCOMPARE(QApplication::font().pointSizeF(), 8.0);
        const QStringList families = QApplication::font().families();
        QCOMPARE(families.size(), 1);
        QVERIFY2(families.first() == u"Liberation Sans"_s ||
                     families.first() == u"Microsoft Sans Serif"_s,
                 qPrintable(families.first()));
        QCOMPARE(QFontInfo(QApplication::font()).family(), families.first());
        QCOMPARE(QApplication::font().styleHint(), QFont::SansSerif);
        QCOMPARE(twips::scale(), 1.0);
        test = std::make_unique<TestProgram>();
        test->program->start();
        QCOMPARE(splash().window()->client()->size(), QSize(218, 130));
        splash().unload();
        Form1& form = test->showMain();
        QCOMPARE(form.window()->client()->size(), QSize(247, 142));
        QCOMPARE(control<QPushButton>(form, u"guess")->geometry(), QRect(176, 100, 65, 25));
        QCOMPARE(control<QLabel>(form, u"hintImg")->pixmap().size(), QSize(41, 51));
        control<MenuItem>(form, u"newMnu")->trigger();
        QCOMPARE(dialog().window()->client()->size(), QSize(193, 83));
        control<MenuItem>(form, u"aboutMnu")->trigger();
        QCOMPARE(about().window()->client()->size(), QSize(382, 237));
    }

    // Larger text, larger windows; the pictures enlarged with them, every
    // colour of theirs kept (pictures_test checks that their pixels stay
    // even).
    void windowsGrowWithTheText_data()
    {
        QTest::addColumn<int>("points");
        // How much larger than at the design's 8 points: about as much as the
        // text, never smaller.
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::newRow("7") << 7 << 1.0 << 1.0;
        QTest::newRow("12") << 12 << 1.35 << 1.65;
        QTest::newRow("16") << 16 << 1.8 << 2.2;
    }
    void windowsGrowWithTheText()
    {
        QFETCH(int, points);
        QFETCH(double, least);
        QFETCH(double, most);
        const QFont font = designFontAt(points);
        useWindowFont(font);
        const double scale = twips::scale();
        QVERIFY2(scale >= least && scale <= most, qPrintable(QString::number(scale)));
        // Every size of the design at that one scale: 15 twips to the pixel,
        // rounded to the nearest.
        const auto pixels = [scale](int twips) { return int(std::lround(twips * scale / 15)); };
        test = std::make_unique<TestProgram>();
        Form1& form = test->showMain();
        QCOMPARE(form.window()->client()->size(), QSize(pixels(3705), pixels(2130)));
        QCOMPARE(control<QPushButton>(form, u"guess")->geometry(),
                 QRect(pixels(2640), pixels(1500), pixels(975), pixels(375)));
        const QImage shown = control<QLabel>(form, u"hintImg")
                                 ->pixmap()
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage source =
            QImage(u":/resources/hint1.png"_s).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(qRound(41 * scale), qRound(51 * scale)));
        const QSet<QRgb> kept = colours(shown);
        for (const QRgb colour : colours(source))
            QVERIFY2(kept.contains(colour), qPrintable(QColor(colour).name()));
    }

    // The player changes the text size while the windows are open: each is
    // laid out again at once, as it would have opened at the new size,
    // where it stands; back at the design font, exactly as it was.
    void windowsFollowATextSizeChange_data()
    {
        QTest::addColumn<QList<int>>("sizes"); // in points, the first at the start; 8 the design's
        QTest::addColumn<bool>("statusBar");
        QTest::newRow("larger") << QList<int>{8, 14} << true;
        QTest::newRow("larger and back") << QList<int>{8, 14, 8} << true;
        QTest::newRow("larger and back, no status bar") << QList<int>{8, 16, 8} << false;
        QTest::newRow("down to the design") << QList<int>{12, 8} << true;
        QTest::newRow("smaller, larger again") << QList<int>{16, 10, 16} << false;
        QTest::newRow("below the design and back") << QList<int>{8, 7, 8} << true;
    }
    void windowsFollowATextSizeChange()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(bool, statusBar);
        useWindowFont(designFontAt(sizes.first()));
        test = std::make_unique<TestProgram>();
        const QList<Form*> forms = openEveryWindow(*test, statusBar);
        const QList<QStringList> atStart = layoutsOf(forms);
        QStringList places;
        for (const Form* form : forms)
            places.append(placeOf(form->window()));

        for (const int points : sizes.sliced(1)) {
            const QFont font = designFontAt(points);
            useWindowFont(font);
            settle(forms);
            // Laid out as the same windows opened at this size are.
            TestProgram opened;
            const QList<Form*> asOpened = openEveryWindow(opened, statusBar);
            for (int i = 0; i < forms.size(); ++i)
                QCOMPARE(layoutOf(forms[i]->window()), layoutOf(asOpened[i]->window()));
            // Where they stood.
            for (int i = 0; i < forms.size(); ++i)
                QCOMPARE(placeOf(forms[i]->window()), places[i]);

            QStringList faults;
            for (const Form* form : forms)
                noteCutTexts(form->window(), u"at %1 points"_s.arg(points), faults);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
            // As large as the text, the pictures too (41 x 51 pixels in the
            // design, grown as much as the window, to the nearest pixel), and
            // the game's picture still the up arrow that its guess of 20
            // showed.
            Form1& form = main();
            const int width = form.window()->client()->width();
            const auto [least, most] = mainWindowWidth(points);
            QVERIFY2(width >= least && width <= most, qPrintable(QString::number(width)));
            const QSize picture = control<QLabel>(form, u"hintImg")->pixmap().size();
            QVERIFY2(std::abs(picture.width() - 41.0 * width / 247) <= 1 &&
                         std::abs(picture.height() - 51.0 * width / 247) <= 1,
                     qPrintable(
                         u"%1 x %2 at %3"_s.arg(picture.width()).arg(picture.height()).arg(width)));
            QCOMPARE(shownPicture(form), hintPicture::upArrow);
        }
        if (sizes.last() == sizes.first()) {
            for (int i = 0; i < forms.size(); ++i)
                QCOMPARE(layoutOf(forms[i]->window()), atStart[i]);
        }
    }

    // In every language the game ships: English and German, the longest,
    // at every size, the others at the smallest, the design's, and two
    // larger ones.
    void everyTextFits_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringList{u"en"_s} + shippedLanguages()) {
            const bool everySize = language == u"en"_s || language == u"de"_s;
            for (const QString& family : {u"DejaVu Sans"_s, u"Liberation Sans"_s})
                for (const int points : {7, 8, 9, 10, 12, 14, 16})
                    if (everySize || points == 7 || points == 8 || points == 12 || points == 16)
                        QTest::newRow(
                            qPrintable(u"%1 %2 pt, %3"_s.arg(family).arg(points).arg(language)))
                            << family << points << language;
        }
    }
    void everyTextFits()
    {
        QFETCH(QString, family);
        QFETCH(int, points);
        QFETCH(QString, language);
        setUpApplication(*qApp, QLocale(language));
        const QFont font(family, points);
        QCOMPARE(QFontInfo(font).family(), family);
        useWindowFont(font);
        const QStringList faults = cutTexts();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }
};

NUMBREL_TEST_MAIN(TextSizeTest)
#include "textsize_test.moc"
