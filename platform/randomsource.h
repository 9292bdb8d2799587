#pragma once

#include <QList>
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

// Hands out scripted values in turn; the last one repeats once the script is
// used up, and an empty script gives 0.
class ScriptedRandomSource final : public RandomSource
{
public:
    explicit ScriptedRandomSource(QList<double> values = {}) : values(std::move(values)) {}
    void randomize(float secondsSinceMidnight) override;
    double next() override;

    QList<double> values;
    int seedings = 0;
};

// The seconds since midnight, as the seed is taken.
float secondsSinceMidnight();
