/*
 * Builds the About dialog's controls, fills in the title and version, and passes the
 * system-information request on to sysinfo with services borrowed from Program. createControls
 * must run before Form_Load, which writes through ui without a null check. After dropControls, ui
 * is null again until the next createControls.
 */
#include "windows/about/frmabout.h"

#include "app/program.h"
#include "platform/line.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "platform/title.h"
#include "platform/twips.h"
#include "version.h"
#include "windows/about/sysinfo.h"

#include <QLabel>
#include <QPushButton>

namespace
{

FormDesign windowDesign()
{
    FormDesign d;
    d.clientTwips = QSize(5730, 3555);
    // CustomizeWindowHint turns off Qt's default title-bar hints, so just the ones listed here
    // apply: a title, a system menu and a close button, with no minimize or maximize.
    d.flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    d.placeTwips = QPoint(2340, 1935);
    d.inTaskBar = false;
    return d;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& where,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto* control = new QLabel(text, parent);
    // QLabel guesses the format by default; plain text keeps a string that looks like markup from
    // being rendered as such.
    control->setTextFormat(Qt::PlainText);
    control->setGeometry(where);
    control->setAlignment(alignment);
    control->setWordWrap(true);
    // Fixes the text to black, whatever colour the desktop palette would give.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(palette);
    return control;
}

} // namespace

// The labels and buttons are children of the client widget, which deletes them. Ui keeps bare
// pointers, valid no longer than that widget.
frmAbout::Ui::Ui(FormWindow& window)
{
    QWidget* client = window.client();

    cmdOK = new QPushButton(tr("OK"), client);
    cmdOK->setGeometry(twips::rect(2880, 3120, 1260, 345));
    cmdSysInfo = new QPushButton(tr("&System Info..."), client);
    cmdSysInfo->setGeometry(twips::rect(4260, 3120, 1245, 345));
    // An auto-default button can take over the default role when focused; switching it off leaves
    // that role to OK.
    cmdSysInfo->setAutoDefault(false);
    QWidget::setTabOrder(cmdOK, cmdSysInfo);

    Picture1 = new QLabel(client);
    Picture1->setGeometry(twips::rect(240, 240, 495, 495));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setPixmap(picture(QStringLiteral("icon.png"), window.devicePixelRatioF()));
    Picture1->setAccessibleName(tr("Numbrel icon"));

    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    lblTitle = label(client, programTitle(), twips::rect(1050, 240, 4005, 480), Qt::AlignCenter);
    lblTitle->setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont titleFont = lblTitle->font();
    titleFont.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                           QStringLiteral("DejaVu Serif")});
    titleFont.setStyleHint(QFont::Serif);
    titleFont.setPointSizeF(15.75);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    // A placeholder: Form_Load overwrites it with the numbers from NumbrelVersion.
    lblVersion = label(client, tr("Version 1.0"), twips::rect(1050, 780, 3885, 225));
    lblDescription =
        label(client, tr("A number guessing game."), twips::rect(1050, 1125, 3885, 1170), centred);

    // Grey over white, one pixel apart: an etched rule.
    Line1[1] = new Line(client, {90, 2445}, {5654, 2445}, QColor(128, 128, 128));
    Line1[0] = new Line(client, {105, 2460}, {5654, 2460}, Qt::white, 2);

    lblDisclaimer =
        label(client, tr("Please have fun! "), twips::rect(240, 2760, 5295, 225), centred);
}

frmAbout::frmAbout(Program& program) : Form(program, windowDesign()), program_(program) {}

frmAbout::~frmAbout() = default;

void frmAbout::createControls(FormWindow& window)
{
    ui = std::make_unique<Ui>(window);
    // One button fills both the default and the cancel role, since the dialog has no input to
    // discard.
    setDefaultButton(ui->cmdOK);
    setCancelButton(ui->cmdOK);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(ui->cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::dropControls()
{
    // Frees just the struct of pointers; the widgets go with their parent.
    ui.reset();
}

void frmAbout::Form_Load()
{
    window()->setWindowTitle(tr("About %1").arg(programTitle()));
    // Each arg() fills the lowest-numbered marker left, so the calls must stay in this order: 1, 2
    // and 3 give "Version 1.2.3".
    ui->lblVersion->setText(tr("Version %1.%2.%3")
                                .arg(NumbrelVersion::Major)
                                .arg(NumbrelVersion::Minor)
                                .arg(NumbrelVersion::Revision));
    ui->lblTitle->setText(programTitle());
}

void frmAbout::cmdOK_Click()
{
    unload();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // The callback captures this, so the form must still exist whenever it is called.
    // fromStdString reads the message as UTF-8.
    sysinfo::StartSysInfo(program_.registry(), program_.launcher(), program_.fileTest(),
                          [this](const std::string& message) {
                              program_.messageBox().show(QString::fromStdString(message));
                          });
}
