// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statusbar.h"

#include "twips.h"

#include <QHBoxLayout>
#include <QLabel>

StatusBar::StatusBar(QWidget* parent, const QList<int>& panelTwips) : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    for (int i = 0; i < panelTwips.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        // No accessible name of its own: a screen reader reads the panel's
        // text as its name and is told whenever the text changes.
        layout->addWidget(panel, i + 1 < panelTwips.size() ? 0 : 1);
        panels_.append(panel);
    }
    twips::atScale(*this, twips::Aspect::Parts, [this, panelTwips] {
        for (int i = 0; i + 1 < panelTwips.size(); ++i)
            panels_[i]->setFixedWidth(twips::toPixels(panelTwips[i]));
    });
}

QString StatusBar::panelText(int index) const
{
    return panels_.at(index - 1)->text();
}

void StatusBar::setPanelText(int index, const QString& text)
{
    panels_.at(index - 1)->setText(text);
}
