// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/messagebox.h"

#include "platform/title.h"

#include <QMessageBox>

void QtMessageBox::show(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok);
    // Blocks until the player closes the box, so the caller continues only afterwards.
    box.exec();
}
