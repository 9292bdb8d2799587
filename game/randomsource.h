// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>

// Uniform values in [0, 1), seeded once from the time of day.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void randomize(float secondsSinceMidnight) = 0;
    virtual double next() = 0;
};

class StdRandomSource final : public RandomSource
{
public:
    void randomize(float secondsSinceMidnight) override;
    double next() override;

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

// The seconds since midnight, as the seed is taken.
float secondsSinceMidnight();
