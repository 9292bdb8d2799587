// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

// Reports the message to assistive technology as a value change of the notice widget, through an
// event that lives only for this call.
void sendSystemAnnouncement(QWidget& notice, const QString& message)
{
    QAccessibleValueChangeEvent event(&notice, message);
    QAccessible::updateAccessibility(&event);
}
