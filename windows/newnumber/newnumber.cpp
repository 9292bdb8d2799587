// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/newnumber/newnumber.h"

#include "platform/picture.h"
#include "platform/twips.h"
#include "windows/windows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace
{

FormDesign windowDesign()
{
    FormDesign d;
    d.caption = QCoreApplication::translate("NewNumber", "New");
    d.clientTwips = QSize(2895, 1245);
    // No border, no title bar, no task-bar button: only its buttons close it.
    d.flags = Qt::Tool | Qt::FramelessWindowHint;
    d.inTaskBar = false;
    d.playerMayClose = false;
    return d;
}

} // namespace

NewNumberControls::NewNumberControls(FormWindow& window)
{
    QWidget* client = window.client();
    // Its caption, never seen, is a bare "New"; a screen reader names the
    // dialog as the menu command that opens it.
    window.setAccessibleName(NewNumber::tr("New Number"));

    // The sky, unscaled from the top-left corner; the rest of it is never seen.
    auto* sky = new QLabel(client);
    sky->setPixmap(picture(QStringLiteral("sky.png"), window.devicePixelRatioF()));
    sky->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sky->setAccessibleName(NewNumber::tr("Blue sky with clouds"));
    sky->setGeometry(client->rect());

    diffList = named(new QComboBox(client), u"diffList");
    diffList->setGeometry(twips::rect(600, 120, 1695, 315));
    diffList->setEditable(true);
    diffList->setInsertPolicy(QComboBox::NoInsert);
    // The level is picked by the exact text: no completion that would change it.
    diffList->setCompleter(nullptr);
    diffList->addItems({easyItem(), mediumItem(), hardItem()});
    // The prompt is none of the items: the first arrow down picks Easy, and a
    // screen reader reads no level as picked.
    diffList->setCurrentIndex(-1);
    diffList->setEditText(levelPrompt());
    diffList->setAccessibleName(NewNumber::tr("Difficulty"));

    newNum = named(new QPushButton(NewNumber::tr("New"), client), u"newNum");
    newNum->setGeometry(twips::rect(480, 600, 855, 375));
    newNum->setAutoDefault(false);
    canNum = named(new QPushButton(NewNumber::tr("Cancel"), client), u"canNum");
    canNum->setGeometry(twips::rect(1560, 600, 855, 375));
    canNum->setAutoDefault(false);

    QWidget::setTabOrder(diffList, newNum);
    QWidget::setTabOrder(newNum, canNum);
    diffList->setFocus();
}

NewNumber::NewNumber(Windows& windows) : FormWith(windows, windowDesign()), windows_(windows) {}

NewNumber::~NewNumber() = default;

void NewNumber::connectControls()
{
    connect(ui->newNum, &QPushButton::clicked, this, &NewNumber::newNum_Click);
    connect(ui->canNum, &QPushButton::clicked, this, &NewNumber::canNum_Click);
}

void NewNumber::Form_Load()
{
    // Without a running game there is nothing to go back to.
    if (!windows_.gameWindow().gameRunning())
        ui->canNum->hide();
}

void NewNumber::canNum_Click()
{
    unload();
}

void NewNumber::newNum_Click()
{
    if (ui->diffList->currentText() == levelPrompt())
        return;

    windows_.gameWindow().startGame(levelFor(ui->diffList->currentText()));

    unload();
}
