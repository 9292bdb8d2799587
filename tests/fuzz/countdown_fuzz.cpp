// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The countdown's text: whatever the player types in the time box, and
// whatever number a tick makes of it.
//
// The input is read three ways: as UTF-8 text, as UTF-16 text, and its first
// eight bytes as a double. For every number read from text and for every
// number written:
// - reading never fails on text the program wrote, and gives the number back
//   to within the 15 digits written (infinities exactly);
// - the written text is short, has no blanks or decimal comma, and reads
//   back to the same text, so the box never drifts from tick to tick;
// - "nan" and other texts that are not a number are no number.

#include "check.h"
#include "main/countdown.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace
{

void checkNumber(double seconds)
{
    const QString text = countdownText(seconds);
    FUZZ_CHECK(!text.isEmpty() && text.size() <= 24);
    FUZZ_CHECK(!text.contains(u' ') && !text.contains(u','));
    const std::optional<double> back = countdownValue(text);
    if (std::isnan(seconds)) {
        FUZZ_CHECK(!back);
        return;
    }
    FUZZ_CHECK(back.has_value());
    if (std::isinf(seconds)) {
        FUZZ_CHECK(*back == seconds);
    } else {
        FUZZ_CHECK(std::isfinite(*back));
        FUZZ_CHECK(std::fabs(*back - seconds) <=
                   std::fmax(std::fabs(seconds) * 1e-14, DBL_TRUE_MIN));
    }
    FUZZ_CHECK(countdownText(*back) == text);
}

void checkText(const QString& text)
{
    const std::optional<double> value = countdownValue(text);
    if (!value)
        return;
    FUZZ_CHECK(!std::isnan(*value));
    checkNumber(*value);
    // What the next tick writes.
    checkNumber(*value - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkText(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    std::u16string units(size / 2, u'\0');
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * 2);
    checkText(QString::fromStdU16String(units));
    if (size >= sizeof(double)) {
        double seconds = 0;
        std::memcpy(&seconds, data, sizeof seconds);
        checkNumber(seconds);
    }
    return 0;
}
