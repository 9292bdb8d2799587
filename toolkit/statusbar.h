// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QList>

class QLabel;

// A bar of sunken text panels, addressed from 1. Assistive technology reads
// it as a status bar and each panel by its text.
class StatusBar final : public QFrame
{
    Q_OBJECT
public:
    // Panels as wide as given, in twips, but the last, which takes the rest.
    StatusBar(QWidget* parent, const QList<int>& panelTwips);

    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);

private:
    QList<QLabel*> panels_;
};
