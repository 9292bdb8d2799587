// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's only modal window: a text, one OK button, titled with the
// program title. show() returns when the player has dismissed it.
class MessageBox
{
public:
    virtual ~MessageBox() = default;
    virtual void show(const QString& text) = 0;
};

class QtMessageBox final : public MessageBox
{
public:
    void show(const QString& text) override;
};
