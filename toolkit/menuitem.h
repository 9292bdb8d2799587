// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <optional>

// A menu command whose click leaves the check mark alone: the command's own
// procedure reads the mark as it was and sets it. Connect procedures to
// triggered(); they run after the mark has been put back.
class MenuItem final : public QAction
{
    Q_OBJECT
public:
    MenuItem(const QString& caption, const QKeySequence& shortcut, QObject* parent,
             std::optional<bool> checked = std::nullopt);

private:
    void keepMark(bool toggledTo);
};
