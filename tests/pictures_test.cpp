// The program's pictures, as compiled in: sizes, colours and the promises
// they make to each other (the down arrow is the up arrow flipped).

#include "platform/picture.h"
#include "support.h"

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTest>

namespace
{

const QRgb maroon = qRgb(128, 0, 0);
const QRgb teal = qRgb(0, 128, 128);
const QRgb black = qRgb(0, 0, 0);

QSet<QRgb> colours(const QImage& image)
{
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found.insert(image.pixel(x, y));
    return found;
}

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

    // On a scaling screen the pixel art is enlarged pixel by pixel: every
    // enlarged pixel has exactly the colour of its source pixel.
    void staySharpOnScalingScreens_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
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
};

NUMBREL_TEST_MAIN(PicturesTest)
#include "pictures_test.moc"
