// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

void sendSystemAnnouncement(QWidget&, const QString&) {}
