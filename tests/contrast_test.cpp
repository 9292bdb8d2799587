// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text stands out from what is behind it (WCAG AA, 4.5:1) in every
// window, under the platform's light palette, a dark one and the two
// high-contrast ones. The colours are read from the window as drawn, not
// from its palette.

#include "contrast.h"
#include "messagebox.h"
#include "showntexts.h"
#include "support.h"

#include <QMessageBox>
#include <QPalette>
#include <functional>

namespace
{

// WCAG 2.x, level AA: text of normal size needs a contrast of at least 4.5:1
// with what is behind it.
constexpr double wcagAaBodyText = 4.5;

QPalette twoColours(const QColor& text, const QColor& ground)
{
    // The constructor takes window text, button, light, dark, mid, text, bright text, base and
    // window, in that order. Lines and shadows thus get the text's colour and surfaces the
    // ground's. The roles it does not take are set one by one below; selected text is the same
    // pair turned round.
    QPalette palette(text, ground, ground, text, text, text, text, ground, ground);
    palette.setColor(QPalette::Highlight, text);
    palette.setColor(QPalette::HighlightedText, ground);
    palette.setColor(QPalette::ToolTipBase, ground);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, text);
    palette.setColor(QPalette::AlternateBase, ground);
    return palette;
}

// Close to a desktop's dark scheme (GTK's Adwaita dark, Breeze dark).
QPalette dark()
{
    const QColor text(0xee, 0xee, 0xec);
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x22, 0x20, 0x20);
    QPalette palette(text, window, QColor(0x50, 0x50, 0x50), QColor(0x1c, 0x1c, 0x1c),
                     QColor(0x2a, 0x2a, 0x2a), text, Qt::white, base, window);
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::PlaceholderText, QColor(0x91, 0x91, 0x90));
    // The constructor gives all three colour groups the same colours, so disabled text has to be
    // dimmed separately. It is held to the same 4.5:1 as the rest.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x90));
    return palette;
}

// The text colours, made invisible: drawn once with them and once with
// these, the window differs exactly in the text's pixels.
QPalette ghost(QPalette palette)
{
    // Works on its own copy of the palette and leaves the grounds alone, Highlight included, so
    // that a selection is still drawn behind its invisible text. A text role missing from this
    // list would be drawn alike both times and seem to have no pixels.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText,
              QPalette::BrightText, QPalette::PlaceholderText, QPalette::Link,
              QPalette::LinkVisited, QPalette::ToolTipText})
            palette.setColor(group, role, Qt::transparent);
    return palette;
}

struct Reading {
    QString name;
    // 1 is the lowest contrast there can be. A text of which no pixel was found keeps it and is
    // then reported by unreadable(), rather than passing unnoticed.
    double ratio = 1; // 1 where no text was seen
    QColor text;
    QColor ground;
};

// The contrast of each text in the window as it is drawn: of each pixel of
// the text against the pixel behind it, the strongest.
QList<Reading> readings(QWidget* window)
{
    // Drawn once, with every text visible, and compared with one further picture for each text.
    // Both are converted to the same format so that their pixels can be compared as plain numbers.
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<Reading> found;
    for (const ShownText& shownText : shownTexts(window)) {
        QWidget* control = shownText.control;
        // Remembers whether the control had a palette of its own. Giving the current palette back
        // to a control that only inherited it would pin those colours, and it would no longer
        // follow the application's palette.
        const QPalette palette = control->palette();
        const bool ownPalette = control->testAttribute(Qt::WA_SetPalette);
        control->setPalette(ghost(palette));
        const QImage behind = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Has to happen before the next text is read, or this one would be missing from that
        // picture as well.
        control->setPalette(ownPalette ? palette : QPalette());
        if (!ownPalette)
            control->setAttribute(Qt::WA_SetPalette, false);

        Reading reading;
        reading.name = shownText.name();
        // The picture is in device pixels, the control's coordinates are not. At a ratio of 2, a
        // text at (10, 5) of 40 by 12 is looked for at (20, 10) in 80 by 24. The loops run up to
        // and including bottom() and right(), which in a QRect are the last row and column inside.
        const qreal ratio = drawn.devicePixelRatio();
        const QRect area(control->mapTo(window, shownText.area.topLeft()) * ratio,
                         shownText.area.size() * ratio);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                // Skips what lies outside the picture, as when a text is partly cut off, and the
                // pixels that are the same without the text, which are ground.
                if (!drawn.valid(x, y) || drawn.pixel(x, y) == behind.pixel(x, y))
                    continue;
                const double pixelRatio =
                    contrastRatio(drawn.pixelColor(x, y), behind.pixelColor(x, y));
                // The smoothed edges of letters are blends of text and ground and have a lower
                // contrast, so the strongest pixel comes nearest to the text's real colour. The
                // name is carried over because the whole Reading is replaced.
                if (pixelRatio > reading.ratio)
                    reading = {reading.name, pixelRatio, drawn.pixelColor(x, y),
                               behind.pixelColor(x, y)};
            }
        found.append(reading);
    }
    return found;
}

// Gives an empty string when all is readable, otherwise one entry for each fault, such as "name:
// #808080 on #ffffff, 3.95:1". The ratio is compared before it is rounded, so 4.498 is a fault
// although it is printed as 4.50.
QString unreadable(const QList<Reading>& readings)
{
    QStringList lines;
    for (const Reading& reading : readings)
        if (reading.ratio < wcagAaBodyText)
            lines.append(QStringLiteral("%1: %2 on %3, %4:1")
                             .arg(reading.name, reading.text.name(), reading.ground.name())
                             .arg(reading.ratio, 0, 'f', 2));
    return lines.join(u"; "_s);
}

} // namespace

class ContrastTest : public QObject, ProgramFixture
{
    Q_OBJECT

    QPalette platformPalette;

    // Shows the window as the row names it and reads its texts.
    QList<Reading> show(const QString& window)
    {
        // Everything below works on a new program. The application's palette must already be set
        // when this is called, so that the windows are made under it.
        test = std::make_unique<TestProgram>(QList<double>{0.5});
        // Read before showMain() is called, while the splash is the window on show.
        if (window == u"splash"_s) {
            test->program->start();
            return readings(splash().window());
        }
        Form1& form = test->showMain();
        if (window == u"main"_s)
            return readings(form.window());
        // The secret is 50 with the 0.5 given above, so 7 and 45 are both wrong and the game is
        // still on when the window is read.
        if (window == u"main, playing"_s) {
            // Two guesses in the list, the last one selected, a hint, a
            // digit in the entry.
            guess(u"7"_s);
            guess(u"45"_s);
            click(control<QPushButton>(form, u"Num1", 3));
            return readings(form.window());
        }
        if (window == u"about"_s) {
            control<MenuItem>(form, u"aboutMnu")->trigger();
            return readings(about().window());
        }
        if (window == u"dialog"_s) {
            control<MenuItem>(form, u"newMnu")->trigger();
            return readings(dialog().window());
        }
        QList<Reading> found;
        // Queued beforehand because show() below returns only once the box is closed. The timer
        // fires inside the box's own event loop, reads it there and closes it, which lets show()
        // return. If no box is active, found stays empty and the test fails for want of texts.
        QTimer::singleShot(0, [&found] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            found = readings(box);
            box->close();
        });
        QtMessageBox().show(u"Wow, you got it!"_s);
        return found;
    }

private Q_SLOTS:
    // Taken once, before any row has changed the palette, for cleanup() to put back.
    void initTestCase() { platformPalette = QApplication::palette(); }
    void cleanup()
    {
        // The program goes first: its windows need not be redrawn for the palette put back, and
        // the check for windows left over makes sense only once it is gone. This runs after each
        // row, failed ones included.
        test.reset();
        QApplication::setPalette(platformPalette);
        VERIFY_NO_WINDOWS_LEFT();
    }

    void ratio_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        // (1 + 0.05) / (0 + 0.05) = 21, the highest ratio there is. The next row swaps the
        // colours: the order of the arguments must not matter.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
        // Values as WCAG's own examples and common checkers give them.
        QTest::newRow("teal on white") << QColor(0, 128, 128) << QColor(Qt::white) << 4.77;
        // This grey and the next are neighbours on either side of the 4.5 limit: 4.54 passes, 4.48
        // does not.
        QTest::newRow("grey 767676 on white")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("grey 777777 on white")
            << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("black on dark grey")
            << QColor(0x09, 0x08, 0x08) << QColor(0x22, 0x20, 0x20) << 1.23;
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        QTest::newRow("pure green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.3;
    }
    void ratio()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        // The expected ratios are given to two decimals at most, hence the tolerance of 0.01.
        QVERIFY2(qAbs(contrastRatio(one, other) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(one, other))));
    }

    // The relative luminance as WCAG works it out, to six places (QColor
    // gives its channels as floats): each channel made linear, by the power
    // 2.4 above the darkest values.
    void luminance_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("luminance");
        QTest::newRow("black") << QColor(Qt::black) << 0.0;
        QTest::newRow("white") << QColor(Qt::white) << 1.0;
        // 10/255 is about 0.0392 and is divided by 12.92; 11/255 is about 0.0431 and already goes
        // by the power. Divided as well, the second would give about 0.003339 rather than
        // 0.003347, a difference the tolerance of 1e-6 still catches.
        QTest::newRow("grey 0a, still linear") << QColor(10, 10, 10) << 0.003035269835488375;
        QTest::newRow("grey 0b, by the power") << QColor(11, 11, 11) << 0.0033465357638991604;
        QTest::newRow("grey 80") << QColor(128, 128, 128) << 0.21586050011389923;
        QTest::newRow("maroon") << QColor(128, 0, 0) << 0.045891942324214986;
        // Green and blue weigh 0.7152 and 0.0722, so teal has 0.7874 of the luminance of the grey
        // 80 above.
        QTest::newRow("teal") << QColor(0, 128, 128) << 0.16996855778968425;
        QTest::newRow("pure red") << QColor(Qt::red) << 0.2126;
    }
    void luminance()
    {
        QFETCH(QColor, colour);
        QFETCH(double, luminance);
        const double worked = relativeLuminance(colour);
        QVERIFY2(qAbs(worked - luminance) < 1e-6, qPrintable(QString::number(worked, 'g', 17)));
    }

    void readableTextColour_data()
    {
        QTest::addColumn<QColor>("designed");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("paletteText");
        QTest::addColumn<QColor>("shown");
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        // The rows follow the order of choice: the designed colour if it is readable, then the
        // palette's, and if neither will do, black or white.
        QTest::newRow("designed black on light grey")
            << black << QColor(0xef, 0xef, 0xef) << QColor(0x30, 0x30, 0x30) << black;
        // Black on this grey has only about 1.7:1, so the designed colour gives way to the
        // palette's light text.
        QTest::newRow("designed black on dark grey: the palette's")
            << black << QColor(0x35, 0x35, 0x35) << QColor(0xee, 0xee, 0xec)
            << QColor(0xee, 0xee, 0xec);
        QTest::newRow("designed black on black: the palette's white")
            << black << black << white << white;
        QTest::newRow("teal on white")
            << QColor(0, 128, 128) << white << black << QColor(0, 128, 128);
        QTest::newRow("teal on mid grey: the palette's")
            << QColor(0, 128, 128) << QColor(0x80, 0x80, 0x80) << black << black;
        // Black has about 2:1 here and the palette's grey about 1.3:1, while white reaches about
        // 10:1.
        QTest::newRow("neither readable, dark ground: white")
            << black << QColor(0x40, 0x40, 0x40) << QColor(0x50, 0x50, 0x50) << white;
        QTest::newRow("neither readable, light ground: black")
            << white << QColor(0xd0, 0xd0, 0xd0) << QColor(0xc0, 0xc0, 0xc0) << black;
    }
    void readableTextColour()
    {
        QFETCH(QColor, designed);
        QFETCH(QColor, background);
        QFETCH(QColor, paletteText);
        QFETCH(QColor, shown);
        // The leading :: is needed: inside the class, the plain name means this test function and
        // hides the function under test.
        QCOMPARE(::readableTextColour(designed, background, paletteText), shown);
    }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("palette");
        // Six windows times four palettes, 24 rows, named for instance "main, playing, dark".
        for (const QString& window :
             {u"main"_s, u"main, playing"_s, u"dialog"_s, u"about"_s, u"splash"_s, u"message"_s})
            for (const QString& palette :
                 {u"platform"_s, u"dark"_s, u"black on white"_s, u"white on black"_s})
                QTest::newRow(qPrintable(window + u", "_s + palette)) << window << palette;
    }
    void everyTextIsReadable()
    {
        QFETCH(QString, window);
        QFETCH(QString, palette);
        // "platform" has no branch: cleanup() has put that palette back after the row before. The
        // palette is set before show() makes the program.
        if (palette == u"dark"_s)
            QApplication::setPalette(dark());
        else if (palette == u"black on white"_s)
            QApplication::setPalette(twoColours(Qt::black, Qt::white));
        else if (palette == u"white on black"_s)
            QApplication::setPalette(twoColours(Qt::white, Qt::black));

        const QList<Reading> found = show(window);
        // With no texts found there would be no faults either, and the row would pass without
        // having measured anything.
        QVERIFY2(!found.isEmpty(), "no text found");
        // Logs the readable ones too, so that a text close to the limit can be seen before it
        // fails.
        for (const Reading& reading : found)
            qInfo("%s: %.2f:1 (%s on %s)", qPrintable(reading.name), reading.ratio,
                  qPrintable(reading.text.name()), qPrintable(reading.ground.name()));
        const QString faults = unreadable(found);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

NUMBREL_TEST_MAIN(ContrastTest)
#include "contrast_test.moc"
