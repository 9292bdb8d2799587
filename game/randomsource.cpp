// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomsource.h"

#include <QTime>
#include <bit>
#include <cstdint>

void StdRandomSource::randomize(float secondsSinceMidnight)
{
    // The float's bits are the seed, so fractions of a second count: 1.0 gives 0x3F800000 and 1.5
    // gives 0x3FC00000.
    engine_.seed(std::bit_cast<std::uint32_t>(secondsSinceMidnight));
}

double StdRandomSource::next()
{
    return uniform_(engine_);
}

float secondsSinceMidnight()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}
