// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A stored "List Guesses" text as a truth value: "True" or "False" in any
// letter case, or a number, true when it is not zero. Anything else is false.
bool truthValue(const QString& text);
