// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that would reach past the screen's free area is moved onto it: no
// further than it takes, and a window larger than the area from its top
// left.

#include "screenplace.h"

#include <QTest>

class ScreenPlaceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        // A 1280 x 800 screen with a task bar of 48 pixels at the bottom.
        const QRect screen(0, 0, 1280, 752);
        QTest::newRow("all there") << QRect(100, 100, 400, 300) << screen << QPoint(100, 100);
        QTest::newRow("at the very edges") << QRect(0, 0, 1280, 752) << screen << QPoint(0, 0);
        QTest::newRow("past the right") << QRect(1000, 100, 400, 300) << screen << QPoint(880, 100);
        QTest::newRow("into the task bar")
            << QRect(100, 600, 400, 300) << screen << QPoint(100, 452);
        QTest::newRow("past the left and top")
            << QRect(-50, -20, 400, 300) << screen << QPoint(0, 0);
        QTest::newRow("wider than the screen")
            << QRect(-200, 100, 1500, 300) << screen << QPoint(0, 100);
        QTest::newRow("taller than the free area")
            << QRect(100, -30, 400, 900) << screen << QPoint(100, 0);
        // A second screen to the right, its task bar at the top.
        const QRect right(1280, 40, 1920, 1040);
        QTest::newRow("second screen, all there")
            << QRect(1500, 200, 400, 300) << right << QPoint(1500, 200);
        QTest::newRow("second screen, under its task bar")
            << QRect(1500, 10, 400, 300) << right << QPoint(1500, 40);
        QTest::newRow("second screen, past its right")
            << QRect(3000, 200, 400, 300) << right << QPoint(2800, 200);
    }
    void onScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        QCOMPARE(::onScreen(frame, available), placed);
    }
};

QTEST_APPLESS_MAIN(ScreenPlaceTest)
#include "screenplace_test.moc"
