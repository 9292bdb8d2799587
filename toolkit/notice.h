// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// News for a screen reader where no control with the focus carries it, such
// as the answer to a guess while the player's focus stays on the entry. It
// takes no room and draws nothing; assistive technology sees a notification
// appear with the message, which screen readers speak wherever the focus is,
// and on Windows also a value change carrying it (announcement.h).
class Notice final : public QWidget
{
    Q_OBJECT
public:
    explicit Notice(QWidget* parent);

    // Presents the message. The last one stays as the notice's name, where a
    // screen reader's review finds it.
    void announce(const QString& message);
};
