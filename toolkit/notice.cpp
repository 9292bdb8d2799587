// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notice.h"

#include "announcement.h"

Notice::Notice(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Notice::announce(const QString& message)
{
    // Screen readers present a notification when it appears: it goes away
    // and comes back with the new message.
    hide();
    setAccessibleName(message);
    show();
    sendSystemAnnouncement(*this, message);
}
