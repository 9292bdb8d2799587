// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "splash/frmsplash.h"

#include "main/form1.h"
#include "picture.h"
#include "title.h"
#include "twips.h"
#include "windowset.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace
{

FormDesign windowDesign()
{
    FormDesign d;
    d.clientTwips = QSize(3270, 1950);
    // A bare raised frame: no title bar, no close box, no task-bar button.
    d.flags = Qt::SplashScreen | Qt::FramelessWindowHint;
    d.inTaskBar = false;
    // Only its timer closes it.
    d.playerMayClose = false;
    return d;
}

const QColor teal(0, 128, 128);

QLabel* heading(QWidget* parent, const QString& text, qreal points, twips::Area where)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(twips::readingStart(*parent) | Qt::AlignVCenter);
    QFont font = label->font();
    const QFont design = twips::designFont();
    font.setFamilies(design.families());
    font.setStyleHint(design.styleHint());
    font.setBold(true);
    label->setFont(font);
    twips::setPoints(*label, points);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, teal);
    label->setPalette(palette);
    // The face that stands in for the design's may run wider: the text gets
    // all the room to the right, mirrored to the left, rather than being cut
    // at the design's width. The label is clear and its text starts where the
    // design's does, so it looks the same, and nothing needs to measure the
    // text before the splash is up.
    twips::atScale(*label, twips::Aspect::Place, [label, parent, where] {
        const QRect at = twips::rect(where.left, where.top, where.width, where.height);
        const QRect room(at.x(), at.y(), parent->width() - at.x(), at.height());
        label->setGeometry(twips::visualPlace(*parent, room, room));
    });
    return label;
}

} // namespace

frmSplashControls::frmSplashControls(FormWindow& window)
{
    QWidget* client = window.client();

    auto* border = new QFrame(client);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    twips::atScale(*border, twips::Aspect::Place,
                   [border, client] { border->setGeometry(client->rect()); });

    Picture1 = named(twips::place(new QFrame(client), {120, 120, 3015, 1695}), u"Picture1");
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);

    Label1 =
        named(heading(Picture1, frmSplash::tr("Tamblor"), 13.5, {840, 360, 2295, 375}), u"Label1");
    Label2 = named(heading(Picture1, programTitle(), 24, {1080, 720, 1815, 495}), u"Label2");
    Picture2 = named(new QLabel(Picture1), u"Picture2");
    showPicture(*Picture2, QStringLiteral("icon.png"));
    // It sizes itself to its picture.
    twips::atScale(*Picture2, twips::Aspect::Place, [Picture2 = Picture2] {
        const QRect sized(QPoint(twips::toPixels(120), twips::toPixels(480)), Picture2->sizeHint());
        Picture2->setGeometry(twips::visualPlace(*Picture2->parentWidget(), sized, sized));
    });
    Picture2->setAccessibleName(frmSplash::tr("Numbrel icon"));
    // No caption to go by: a screen reader names the window by its title text.
    window.setAccessibleName(programTitle());

    Timer1 = named(new QTimer(&window), u"Timer1");
    Timer1->setInterval(2000);
}

frmSplash::frmSplash(WindowSet& windows) : FormWith(windows, windowDesign()), windows_(windows) {}

frmSplash::~frmSplash() = default;

void frmSplash::connectControls()
{
    connect(ui->Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    ui->Timer1->start();
}

void frmSplash::Timer1_Timer()
{
    windows_.mainWindow().show();
    ui->Timer1->stop();
    unload();
}
