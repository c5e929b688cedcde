#pragma once

#include <limits>

#include "engine/base/random.h"

namespace hollowdeep {

// The last two digits of a number that is not negative: 345 gives 45, and 108 gives 8.
constexpr int get_last_digit(int number) { return number % 100; }

// The mean of two draws from `low` to `high`. They are whole numbers when both bounds are.
double trirandom(Random& random, double low, double high);

// Adds a step to a clock of seconds, to the millisecond, so that ten steps of 0.1 make exactly 1.
void advance(double& clock, double seconds);
// Likewise; a clock that then exceeds the period starts again from 0, and the answer is true.
bool period_passed(double& clock, double seconds, double period);

// Adds one and gives the sum, which stops at the largest int: a count from a file can be any number.
constexpr int count_up(int& count) { return count += count < std::numeric_limits<int>::max(); }

constexpr int get_sign(double number) { return (number > 0) - (number < 0); }

}  // namespace hollowdeep
