// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures, as compiled in: sizes, colours and the promises
// they make to each other (the down arrow is the up arrow flipped).

#include "picture.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace
{

const QRgb maroon = qRgb(128, 0, 0);
const QRgb teal = qRgb(0, 128, 128);
const QRgb black = qRgb(0, 0, 0);

bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

QImage picture(const QString& name)
{
    return QImage(QStringLiteral(":/resources/") + name).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("icon") << u"icon.png"_s << QSize(32, 32);
        for (int i = 1; i <= 4; ++i)
            QTest::newRow(qPrintable(QString(u"hint %1"_s).arg(i)))
                << QString(u"hint%1.png"_s).arg(i) << QSize(41, 51);
        QTest::newRow("sky") << u"sky.png"_s << QSize(400, 300);
    }
    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image = picture(name);
        QCOMPARE(image.size(), size);
        QVERIFY(opaque(image));
    }

    void iconUsesTheSixteenStandardColours()
    {
        const QSet<QRgb> standard = {
            qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
        const QSet<QRgb> used = colours(picture(u"icon.png"_s));
        QVERIFY(used.contains(teal));
        QVERIFY(used.contains(black));
        QVERIFY(used.contains(maroon));
        QVERIFY(standard.contains(used));
        // A teal field: the corners are background.
        const QImage icon = picture(u"icon.png"_s);
        QCOMPARE(icon.pixel(0, 0), teal);
        QCOMPARE(icon.pixel(31, 0), teal);
    }

    // The icon at every size of a desktop's icon theme. 16, 22 and 24 are
    // drawn for their size; the larger ones are the 24 or the 32 enlarged
    // pixel by pixel, with nothing smoothed in between.
    void iconSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("enlargedFrom"); // empty for a drawn size
        QTest::newRow("16") << 16 << QString();
        QTest::newRow("22") << 22 << QString();
        QTest::newRow("24") << 24 << QString();
        QTest::newRow("48") << 48 << QStringLiteral("icon24.png");
        QTest::newRow("64") << 64 << QStringLiteral("icon.png");
        QTest::newRow("128") << 128 << QStringLiteral("icon.png");
        QTest::newRow("256") << 256 << QStringLiteral("icon.png");
    }
    void iconSizes()
    {
        QFETCH(int, size);
        QFETCH(QString, enlargedFrom);
        const QImage icon = picture(QStringLiteral("icon%1.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(opaque(icon));
        // Teal field, black strokes, maroon shading, and nothing else.
        QCOMPARE(colours(icon), (QSet<QRgb>{teal, black, maroon}));
        QCOMPARE(icon.pixel(0, 0), teal);
        QCOMPARE(icon.pixel(size - 1, size - 1), teal);
        if (enlargedFrom.isEmpty())
            return;
        const QImage source = picture(enlargedFrom);
        QCOMPARE(size % source.width(), 0);
        const int factor = size / source.width();
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (icon.pixel(x, y) != source.pixel(x / factor, y / factor))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is not pixel %3,%4 of %5")
                                         .arg(x)
                                         .arg(y)
                                         .arg(x / factor)
                                         .arg(y / factor)
                                         .arg(enlargedFrom)));
    }

    // Without a desktop name (the program not set up as installed) the window
    // icon is the built-in one, with the picture drawn for each size.
    void builtInProgramIconHasEverySize_data() { iconSizes_data(); }
    void builtInProgramIconHasEverySize()
    {
        QFETCH(int, size);
        const QString desktopName = QGuiApplication::desktopFileName();
        QGuiApplication::setDesktopFileName(QString());
        const QIcon icon = programIcon();
        QGuiApplication::setDesktopFileName(desktopName);
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage shown =
            icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, picture(QStringLiteral("icon%1.png").arg(size)));
    }

    // An installed program takes its icon from the desktop's theme, under its
    // desktop name; a name the theme lacks falls back to the built-in icon.
    void programIconPrefersTheInstalledOne_data()
    {
        QTest::addColumn<QString>("desktopName");
        QTest::addColumn<bool>("themed");
        QTest::newRow("installed") << QStringLiteral("org.example.Installed") << true;
        QTest::newRow("not installed") << QStringLiteral("org.example.Missing") << false;
    }
    void programIconPrefersTheInstalledOne()
    {
        QFETCH(QString, desktopName);
        QFETCH(bool, themed);
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        const QDir hicolor(themes.filePath(QStringLiteral("hicolor")));
        QVERIFY(QDir().mkpath(hicolor.filePath(QStringLiteral("32x32/apps"))));
        QFile index(hicolor.filePath(QStringLiteral("index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
                    "[32x32/apps]\nSize=32\nType=Fixed\n");
        index.close();
        QImage installed(32, 32, QImage::Format_ARGB32);
        installed.fill(qRgb(255, 255, 0));
        QVERIFY(installed.save(
            hicolor.filePath(QStringLiteral("32x32/apps/org.example.Installed.png"))));

        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString themeName = QIcon::themeName();
        const QString earlierDesktopName = QGuiApplication::desktopFileName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        QGuiApplication::setDesktopFileName(desktopName);
        const QImage shown = programIcon()
                                 .pixmap(QSize(32, 32), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QGuiApplication::setDesktopFileName(earlierDesktopName);
        QIcon::setThemeName(themeName);
        QIcon::setThemeSearchPaths(searchPaths);

        QCOMPARE(shown, themed ? installed : picture(QStringLiteral("icon.png")));
    }

    // The program's icon is the application's, which a window manager shows
    // in each title bar and in the task bar or switcher beside it. It is read
    // once, as the first window with a title bar is shown; the frameless
    // windows (the splash, which comes first, and the new-number dialog) read
    // none and show none, also once the application has its icon.
    void programIconIsReadOnceWithTheFirstTitledWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("readsIcon");
        QTest::newRow("main window") << u"main"_s << true;
        QTest::newRow("About box") << u"about"_s << true;
        QTest::newRow("new-number dialog") << u"dialog"_s << false;
        QTest::newRow("splash") << u"splash"_s << false;
    }
    void programIconIsReadOnceWithTheFirstTitledWindow()
    {
        QFETCH(QString, window);
        QFETCH(bool, readsIcon);
        QApplication::setWindowIcon(QIcon()); // none yet, as when the program starts
        TestProgram test;
        Program& program = *test.program;
        Form* form = &program.splashWindow();
        if (window == u"main"_s)
            form = &program.mainWindow();
        else if (window == u"about"_s)
            form = &program.aboutBox();
        else if (window == u"dialog"_s)
            form = &program.newNumberDialog();
        form->show();
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(!icon.isNull(), readsIcon);
        if (readsIcon) {
            QCOMPARE(form->window()->windowIcon().cacheKey(), icon.cacheKey());
            const QImage shown =
                icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown, picture(QStringLiteral("icon.png")));
            // The next window with a title bar shows the same icon, not read again.
            Form& next = window == u"main"_s ? static_cast<Form&>(program.aboutBox())
                                             : static_cast<Form&>(program.mainWindow());
            next.show();
            QCOMPARE(QApplication::windowIcon().cacheKey(), icon.cacheKey());
            QCOMPARE(next.window()->windowIcon().cacheKey(), icon.cacheKey());
            next.unload();
        } else {
            // The first window with a title bar shown beside it sets the
            // application's icon; the frameless window still shows none.
            Form& titled = program.mainWindow();
            titled.show();
            QVERIFY(!QApplication::windowIcon().isNull());
            QVERIFY(form->window()->windowIcon().isNull());
            titled.unload();
        }
        form->unload();
    }

    void marksAreMaroonOnTeal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("question mark") << u"hint1.png"_s;
        QTest::newRow("exclamation mark") << u"hint4.png"_s;
    }
    void marksAreMaroonOnTeal()
    {
        QFETCH(QString, name);
        const QImage image = picture(name);
        QCOMPARE(colours(image), (QSet<QRgb>{maroon, teal}));
        QCOMPARE(image.pixel(0, 0), teal);
    }

    void arrowsAreTealOnMaroonOutlinedInBlack()
    {
        const QImage up = picture(u"hint2.png"_s);
        QCOMPARE(colours(up), (QSet<QRgb>{maroon, teal, black}));
        QCOMPARE(up.pixel(0, 0), maroon);
        QCOMPARE(picture(u"hint3.png"_s), up.mirrored(false, true));
        QVERIFY(picture(u"hint1.png"_s) != picture(u"hint4.png"_s));
    }

    void skyIsLightBlueWithWhiteClouds()
    {
        const QImage sky = picture(u"sky.png"_s);
        const QColor open = sky.pixelColor(100, 20);
        bool sawCloud = false;
        for (int y = 0; y < 83 && !sawCloud; ++y)
            for (int x = 0; x < 193 && !sawCloud; ++x)
                sawCloud = qGray(sky.pixel(x, y)) > 240;
        QVERIFY2(sawCloud, "no cloud in the part of the sky that shows");
        QVERIFY(open.blue() > open.red() && open.blue() > open.green());
    }

    // On a screen that scales by a whole factor the pixel art is enlarged
    // pixel by pixel: every enlarged pixel has exactly the colour of its
    // source pixel.
    void staySharpOnScalingScreens_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void staySharpOnScalingScreens()
    {
        QFETCH(qreal, ratio);
        const QImage source = picture(u"hint2.png"_s);
        const QPixmap shown = ::picture(u"hint2.png"_s, ratio);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.deviceIndependentSize().toSize(), source.size());
        const QImage pixels = shown.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(colours(pixels), colours(source));
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                const int sx = std::min(int(x / ratio), source.width() - 1);
                const int sy = std::min(int(y / ratio), source.height() - 1);
                if (pixels.pixel(x, y) != source.pixel(sx, sy))
                    QFAIL(qPrintable(QString(u"pixel %1,%2 is not source pixel %3,%4"_s)
                                         .arg(x)
                                         .arg(y)
                                         .arg(sx)
                                         .arg(sy)));
            }
    }

    // Between whole factors every pixel still covers as many screen pixels
    // as every other, and stays itself at its middle: stripes one pixel wide,
    // black and white in turn, keep half the row white, and each stripe's
    // middle is nearer its own colour. (Enlarged pixel by pixel, at 150 %
    // the white stripes would take one screen pixel and the black ones two:
    // a third of the row.) By whole factors, blocks of exactly the colours.
    void pixelArtStaysEven_data()
    {
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QSize>("size");
        QTest::newRow("100 %") << 1.0 << QSize(20, 4);
        QTest::newRow("118 %") << 1.18 << QSize(24, 5);
        QTest::newRow("125 %") << 1.25 << QSize(25, 5);
        QTest::newRow("150 %") << 1.5 << QSize(30, 6);
        QTest::newRow("175 %") << 1.75 << QSize(35, 7);
        QTest::newRow("200 %") << 2.0 << QSize(40, 8);
        QTest::newRow("300 %") << 3.0 << QSize(60, 12);
    }
    void pixelArtStaysEven()
    {
        QFETCH(qreal, factor);
        QFETCH(QSize, size);
        QImage stripes(20, 4, QImage::Format_RGB32);
        for (int y = 0; y < stripes.height(); ++y)
            for (int x = 0; x < stripes.width(); ++x)
                stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : black);

        const QImage enlarged =
            enlargedPixelArt(stripes, factor).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(enlarged.size(), size);
        const bool whole = factor == std::floor(factor);
        for (int y = 0; y < enlarged.height(); ++y) {
            double white = 0;
            for (int x = 0; x < enlarged.width(); ++x) {
                const int grey = qGray(enlarged.pixel(x, y));
                if (whole)
                    QCOMPARE(enlarged.pixel(x, y), stripes.pixel(int(x / factor), 0));
                white += grey / 255.0;
            }
            QVERIFY2(std::abs(white - enlarged.width() / 2.0) <= 0.5,
                     qPrintable(u"row %1: %2 of %3 pixels white"_s.arg(y).arg(white).arg(
                         enlarged.width())));
            for (int stripe = 0; stripe < stripes.width(); ++stripe) {
                // At the scale the whole pixels give: 24 / 20 at 118 %.
                const int middle = int((stripe + 0.5) * enlarged.width() / stripes.width());
                const int grey = qGray(enlarged.pixel(middle, y));
                QVERIFY2(
                    stripe % 2 ? grey > 127 : grey < 128,
                    qPrintable(
                        u"row %1: stripe %2 is %3 at its middle"_s.arg(y).arg(stripe).arg(grey)));
            }
        }
    }
};

NUMBREL_TEST_MAIN(PicturesTest)
#include "pictures_test.moc"
