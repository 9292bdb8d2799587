// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenplace.h"

#include <algorithm>

namespace
{

// The start of a span of `length` at `start`, moved into the span of
// `room` at `first`.
int within(int start, int length, int first, int room)
{
    if (length >= room)
        return first;
    return std::clamp(start, first, first + room - length);
}

} // namespace

QPoint onScreen(const QRect& frame, const QRect& available)
{
    return {within(frame.x(), frame.width(), available.x(), available.width()),
            within(frame.y(), frame.height(), available.y(), available.height())};
}
