// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows follow the player's text size: laid out as designed at the
// design font, larger or smaller with the text otherwise, so that no text
// is cut, in English and in German; the pictures grow pixel by pixel.

#include "app/application.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "platform/twips.h"
#include "showntexts.h"
#include "support.h"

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
        const QFont design = designFont();
        QFont twice = design;
        twice.setPointSizeF(16);
        QFont smaller = design;
        smaller.setPointSizeF(7);
        QTest::newRow("design") << design << 1.0 << 1.0;
        QTest::newRow("twice the size") << twice << 1.8 << 2.2;
        // Never smaller than designed: the controls' frames and margins do
        // not shrink with the text, and the design's room fits smaller text.
        QTest::newRow("7 points") << smaller << 1.0 << 1.0;
        // A wider face than the design's, the same height: by its width.
        QTest::newRow("DejaVu Sans at 8 points") << QFont(u"DejaVu Sans"_s, 8) << 1.05 << 1.2;
    }
    void scaleFollowsTheText()
    {
        QFETCH(QFont, font);
        QFETCH(double, least);
        QFETCH(double, most);
        const double scale = twips::scaleFor(font, designFont());
        QVERIFY2(scale >= least && scale <= most, qPrintable(QString::number(scale)));
    }

    // Without a font of the player's, the offscreen platform's case, the
    // windows are exactly as designed.
    void designSizeAsDesigned()
    {
        // The design's font: a small sans-serif face of 8 points.
        QCOMPARE(QApplication::font().pointSizeF(), 8.0);
        QCOMPARE(QApplication::font().families().value(0), u"MS Sans Serif"_s);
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

    // Larger text, larger windows; the pictures enlarged pixel by pixel,
    // nothing smoothed in between.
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
        QFont font = designFont();
        font.setPointSize(points);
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
        // Nothing smoothed: no colour that is not in the picture.
        QCOMPARE(colours(shown), colours(source));
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("language");
        for (const QString& language : {u"en"_s, u"de"_s})
            for (const QString& family : {u"DejaVu Sans"_s, u"Liberation Sans"_s})
                for (const int points : {7, 8, 9, 10, 12, 14, 16})
                    QTest::newRow(
                        qPrintable(u"%1 %2 pt, %3"_s.arg(family).arg(points).arg(language)))
                        << family << points << language;
    }
    void everyTextFits()
    {
        QFETCH(QString, family);
        QFETCH(int, points);
        QFETCH(QString, language);
        if (language == u"de"_s)
            setUpApplication(*qApp, QLocale(QLocale::German, QLocale::Germany));
        const QFont font(family, points);
        QCOMPARE(QFontInfo(font).family(), family);
        useWindowFont(font);
        const QStringList faults = cutTexts();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }
};

NUMBREL_TEST_MAIN(TextSizeTest)
#include "textsize_test.moc"
