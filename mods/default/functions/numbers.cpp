/*
 * Draws averaged random numbers and keeps clocks that are rounded to the millisecond.
 */
#include "mods/default/functions/numbers.h"

#include "engine/base/text.h"

namespace hollowdeep {

double trirandom(Random& random, double low, double high) {
  const bool whole = low == to_int(low) && high == to_int(high);
  // Both kinds of draw come out as double, so the mean of 1 and 2 is 1.5.
  const auto draw = [&] { return whole ? random.between(to_int(low), to_int(high)) : random.real(low, high); };
  return (draw() + draw()) / 2;
}

void advance(double& clock, double seconds) { clock = std::round((clock + seconds) * 1000) / 1000; }

bool period_passed(double& clock, double seconds, double period) {
  advance(clock, seconds);
  // Landing exactly on the period is not enough, and the excess is dropped, not carried over.
  if (clock <= period) return false;
  clock = 0;
  return true;
}

}  // namespace hollowdeep
