// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// The countdown keeps its time as the text of an editable box. These read and
// write that text with a dot as the decimal separator, whatever the locale.

// The number in the text; nothing when the text is not a number ("nan" is not).
std::optional<double> countdownValue(const QString& text);

// Whether a tick of the countdown, from `before` seconds to `after`, is the one
// that warns a player who cannot see the count that time runs short: the one
// that reaches the last five seconds, not those within them.
bool isCountdownWarning(double before, std::optional<double> after);

// The shortest text of a number, to 15 significant digits: 7.3, not
// 7.300000000000001.
QString countdownText(double seconds);
