// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/frmabout.h"

#include "about/sysinfo.h"
#include "contrast.h"
#include "line.h"
#include "messagebox.h"
#include "picture.h"
#include "services.h"
#include "title.h"
#include "twips.h"
#include "version.h"
#include "windowset.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <string_view>

namespace
{

// Builds the About window from a fixed design in twips and links its buttons to closing and to the
// system information lookup. frmAboutControls makes the controls with a provisional version text,
// which Form_Load replaces with the real numbers. The lookup works on the registry, launcher and
// file test taken from the window set's services, and hands its messages back through a callback
// that translates the one known text before the message box shows it.
FormDesign windowDesign()
{
    FormDesign d;
    // A twip is 1/1440 inch, so at 96 dpi 15 make a pixel and this is 382 by 237 pixels.
    d.clientTwips = QSize(5730, 3555);
    d.flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    d.placeTwips = QPoint(2340, 1935);
    d.inTaskBar = false;
    return d;
}

QLabel* label(QWidget* parent, const QString& text, twips::Area where,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto* control = twips::place(new QLabel(text, parent), where);
    control->setTextFormat(Qt::PlainText);
    control->setAlignment(alignment);
    control->setWordWrap(true);
    // Black as designed, on the window's colour; where that is too dark for
    // black, in the palette's own text colour.
    QPalette palette = control->palette();
    setReadableText(palette, QPalette::WindowText, QPalette::Window, QColor(Qt::black));
    control->setPalette(palette);
    return control;
}

// The lookup is standard C++ and speaks English; its one message is
// translated here.
constexpr const char* unavailableMessage =
    QT_TRANSLATE_NOOP("frmAbout", "System Information Is Unavailable At This Time");
// Compared at compile time: a change to the lookup's wording stops the build instead of leaving
// the message untranslated.
static_assert(std::string_view(unavailableMessage) == sysinfo::UnavailableMessage);

QString shownMessage(const std::string& message)
{
    if (message == sysinfo::UnavailableMessage)
        return QCoreApplication::translate("frmAbout", unavailableMessage);
    return QString::fromStdString(message);
}

} // namespace

frmAboutControls::frmAboutControls(FormWindow& window)
{
    QWidget* client = window.client();

    // Areas read as left, top, width, height: OK ends at 2880 + 1260 = 4140, 120 twips before the
    // next button at 4260, which ends at 5505, within the client's 5730.
    cmdOK =
        named(twips::place(new QPushButton(frmAbout::tr("OK"), client), {2880, 3120, 1260, 345}),
              u"cmdOK");
    cmdSysInfo = named(twips::place(new QPushButton(frmAbout::tr("&System Info..."), client),
                                    {4260, 3120, 1245, 345}),
                       u"cmdSysInfo");
    // Qt lets a focused auto-default button take over Enter; without this flag, focus alone does
    // not make this one the default.
    cmdSysInfo->setAutoDefault(false);
    QWidget::setTabOrder(cmdOK, cmdSysInfo);

    Picture1 = named(twips::place(new QLabel(client), {240, 240, 495, 495}), u"Picture1");
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignCenter);
    showPicture(*Picture1, QStringLiteral("icon.png"));
    Picture1->setAccessibleName(frmAbout::tr("Numbrel icon"));

    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    lblTitle =
        named(label(client, programTitle(), {1050, 240, 4005, 480}, Qt::AlignCenter), u"lblTitle");
    lblTitle->setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont titleFont = lblTitle->font();
    // The families are tried in order; the serif hint guides the choice when none of them is
    // installed.
    titleFont.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                           QStringLiteral("DejaVu Serif")});
    titleFont.setStyleHint(QFont::Serif);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    // Comes after setFont, because titleFont still carries the label's earlier size and would
    // bring it back.
    twips::setPoints(*lblTitle, 15.75);
    lblVersion =
        named(label(client, frmAbout::tr("Version 1.0"), {1050, 780, 3885, 225}), u"lblVersion");
    lblDescription = named(
        label(client, frmAbout::tr("A number guessing game."), {1050, 1125, 3885, 1170}, centred),
        u"lblDescription");

    // Grey over white, one pixel apart: an etched rule.
    Line1[1] =
        named(new Line(client, {90, 2445}, {5654, 2445}, QColor(128, 128, 128)), u"Line1", 1);
    Line1[0] = named(new Line(client, {105, 2460}, {5654, 2460}, Qt::white, 2), u"Line1", 0);

    lblDisclaimer =
        named(label(client, frmAbout::tr("Please have fun! "), {240, 2760, 5295, 225}, centred),
              u"lblDisclaimer");
}

frmAbout::frmAbout(WindowSet& windows) : FormWith(windows, windowDesign()), windows_(windows) {}

frmAbout::~frmAbout() = default;

void frmAbout::connectControls()
{
    // One button takes both roles, so confirming and cancelling both end in cmdOK_Click, which
    // unloads the window.
    setDefaultButton(ui->cmdOK);
    setCancelButton(ui->cmdOK);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(ui->cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::Form_Load()
{
    window()->setWindowTitle(tr("About %1").arg(programTitle()));
    // Each arg() fills the lowest-numbered marker left, so the calls must keep this order: 1, 2
    // and 3 give "Version 1.2.3".
    ui->lblVersion->setText(tr("Version %1.%2.%3")
                                .arg(NumbrelVersion::Major)
                                .arg(NumbrelVersion::Minor)
                                .arg(NumbrelVersion::Revision));
    ui->lblTitle->setText(programTitle());
    // Screen readers skip a label of two words as the caption of some control
    // when they read a dialog out: the version is read with the program's name.
    ui->lblVersion->setAccessibleName(tr("%1 version %2.%3.%4")
                                          .arg(programTitle())
                                          .arg(NumbrelVersion::Major)
                                          .arg(NumbrelVersion::Minor)
                                          .arg(NumbrelVersion::Revision));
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
    Services& services = windows_.services();
    // The first three services are dereferenced on each call and must be present; messageBox is
    // needed only once a message arrives.
    sysinfo::StartSysInfo(*services.registry, *services.launcher, *services.fileTest,
                          [&services](const std::string& message) {
                              services.messageBox->show(shownMessage(message));
                          });
}
