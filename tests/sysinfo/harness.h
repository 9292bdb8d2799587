// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A tiny test harness without dependencies, so the same tests build natively and for Windows.
// Each case passes when none of its checks fail and it throws nothing. finish() prints the
// closing "N passed, N failed" line and gives the exit code.

#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <type_traits>

namespace harness
{

// Counts cases and failures in one object shared by the whole test program. run() names the
// current case and zeroes its failure count, the CHECK macros in the body raise that count through
// check(), and run() then books the case as passed or failed. finish() reads the totals, so it
// belongs after the last run().
struct State {
    int passed = 0;
    int failed = 0;
    int caseFailures = 0;
    std::string caseName;
};

inline State& state()
{
    // A local static of an inline function is one object for the whole program, even if several
    // source files include this header.
    static State s;
    return s;
}

inline void check(bool ok, const char* what, const char* file, int line)
{
    if (ok)
        return;
    // A failed check does not leave the case: the lines after it still run and must cope with the
    // failure.
    ++state().caseFailures;
    std::cout << "  FAILED [" << state().caseName << "] " << file << ":" << line << ": " << what
              << "\n";
}

inline void run(const std::string& name, const std::function<void()>& body)
{
    State& s = state();
    s.caseName = name;
    // Cases must not nest, as an inner run() would overwrite the outer one's name and count.
    s.caseFailures = 0;
    try {
        body();
    } catch (const std::exception& error) {
        ++s.caseFailures;
        std::cout << "  FAILED [" << name << "] threw: " << error.what() << "\n";
    } catch (...) {
        // Reached by thrown values not derived from std::exception, such as an int; later cases
        // still run.
        ++s.caseFailures;
        std::cout << "  FAILED [" << name << "] threw an unknown exception\n";
    }
    if (s.caseFailures == 0) {
        ++s.passed;
        std::cout << "ok   " << name << "\n";
    } else {
        ++s.failed;
        std::cout << "FAIL " << name << "\n";
    }
}

inline int finish()
{
    std::cout << state().passed << " passed, " << state().failed << " failed" << std::endl;
    // A program that ran no case fails as well: 0 passed and 0 failed gives 1.
    return state().failed == 0 && state().passed > 0 ? 0 : 1;
}

} // namespace harness

#define CHECK(condition)                                                                           \
    ::harness::check(static_cast<bool>(condition), #condition, __FILE__, __LINE__)

// Compares two values and shows both when they differ.
#define CHECK_EQ(actual, expected)                                                                 \
    do {                                                                                           \
        const auto& check_actual_ = (actual);                                                      \
        const auto& check_expected_ = (expected);                                                  \
        if (!(check_actual_ == check_expected_)) {                                                 \
            std::cout << "    actual:   " << ::harness::show(check_actual_) << "\n"                \
                      << "    expected: " << ::harness::show(check_expected_) << "\n";             \
        }                                                                                          \
        CHECK(check_actual_ == check_expected_);                                                   \
    } while (false)

namespace harness
{

template <typename T> std::string show(const T& value)
{
    if constexpr (std::is_convertible_v<T, std::string>) {
        const std::string text = value;
        // Appended in turn: GCC 12 takes "..." + std::string for an
        // overlapping copy at -O2 (-Wrestrict), which -Werror makes an error.
        std::string shown = "\"";
        if (text.size() > 80) {
            shown += text.substr(0, 40);
            shown += "...\" (";
            shown += std::to_string(text.size());
            shown += " chars)";
            return shown;
        }
        shown += text;
        shown += '"';
        return shown;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (requires { value.begin(); }) {
        std::string list = "{";
        for (const auto& item : value)
            list += (list.size() > 1 ? ", " : "") + show(item);
        return list + "}";
    } else {
        return std::to_string(value);
    }
}

} // namespace harness
