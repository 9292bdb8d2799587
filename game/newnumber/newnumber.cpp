// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newnumber/newnumber.h"

#include "picture.h"
#include "twips.h"
#include "windowset.h"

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
    showPicture(*sky, QStringLiteral("sky.png"));
    sky->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sky->setAccessibleName(NewNumber::tr("Blue sky with clouds"));
    twips::atScale(*sky, twips::Aspect::Place, [sky, client] { sky->setGeometry(client->rect()); });

    diffList = named(twips::place(new QComboBox(client), {600, 120, 1695, 315}), u"diffList");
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

    newNum =
        named(twips::place(new QPushButton(NewNumber::tr("New"), client), {480, 600, 855, 375}),
              u"newNum");
    newNum->setAutoDefault(false);
    canNum =
        named(twips::place(new QPushButton(NewNumber::tr("Cancel"), client), {1560, 600, 855, 375}),
              u"canNum");
    canNum->setAutoDefault(false);

    QWidget::setTabOrder(diffList, newNum);
    QWidget::setTabOrder(newNum, canNum);
    diffList->setFocus();
}

NewNumber::NewNumber(WindowSet& windows) : FormWith(windows, windowDesign()), windows_(windows) {}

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
