// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// What a notice sends, besides appearing with its message, so that the
// system's screen readers speak it wherever the focus is. On Linux nothing:
// AT-SPI screen readers such as Orca speak a notification as it appears. On
// Windows, whose screen readers listen through UI Automation, Qt 6.4's
// bridge passes on neither a window appearing nor a new name, but raises a
// value change that carries text as a UI Automation notification.
void sendSystemAnnouncement(QWidget& notice, const QString& message);
