#include "windows/splash/frmsplash.h"

#include "app/program.h"
#include "platform/picture.h"
#include "platform/title.h"
#include "platform/twips.h"
#include "windows/main/form1.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <algorithm>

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

QLabel* heading(QWidget* parent, const QString& text, qreal points, const QRect& where)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, teal);
    label->setPalette(palette);
    label->setGeometry(where);
    // The face that stands in for the design's may run wider: give it the
    // room to the right rather than cut the word.
    const int room = parent->width() - where.x();
    if (label->sizeHint().width() > where.width())
        label->resize(std::min(label->sizeHint().width(), room), where.height());
    return label;
}

} // namespace

frmSplash::Ui::Ui(FormWindow& window)
{
    QWidget* client = window.client();

    auto* border = new QFrame(client);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    border->setGeometry(client->rect());

    Picture1 = new QFrame(client);
    Picture1->setGeometry(twips::rect(120, 120, 3015, 1695));
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);

    Label1 = heading(Picture1, tr("Tamblor"), 13.5, twips::rect(840, 360, 2295, 375));
    Label2 = heading(Picture1, programTitle(), 24, twips::rect(1080, 720, 1815, 495));
    Picture2 = new QLabel(Picture1);
    Picture2->setPixmap(picture(QStringLiteral("icon.png"), window.devicePixelRatioF()));
    Picture2->move(twips::toPixels(120), twips::toPixels(480));
    Picture2->adjustSize();
    Picture2->setAccessibleName(tr("Numbrel icon"));
    // No caption to go by: a screen reader names the window by its title text.
    window.setAccessibleName(programTitle());

    Timer1 = new QTimer(&window);
    Timer1->setInterval(2000);
}

frmSplash::frmSplash(Program& program) : Form(program, windowDesign()), program_(program) {}

frmSplash::~frmSplash() = default;

void frmSplash::createControls(FormWindow& window)
{
    ui = std::make_unique<Ui>(window);
    connect(ui->Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    ui->Timer1->start();
}

void frmSplash::dropControls()
{
    ui->Timer1->stop(); // its window, and the timer with it, is deleted later
    ui.reset();
}

void frmSplash::Timer1_Timer()
{
    program_.mainWindow().show();
    ui->Timer1->stop();
    unload();
}
