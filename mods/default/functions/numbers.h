#pragma once

#include "engine/base/random.h"

namespace hollowdeep {

// The last two digits of a number that is not negative: 345 gives 45, and 108 gives 8.
constexpr int get_last_digit(int number) { return number % 100; }

// The mean of two draws from `low` to `high`. They are whole numbers when both bounds are.
double trirandom(Random& random, double low, double high);

}  // namespace hollowdeep
