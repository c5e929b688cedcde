/*
 * Keeps a running count of milliseconds and, apart from it, the position within the day. advance()
 * moves both, while setting the time of day leaves the count and the wall time alone.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <cmath>

namespace hollowdeep {

Millis to_millis(double seconds) {
  constexpr double kLongest = 1e15;
  // NaN fails the comparison and gives 0, as negative times do. The cap keeps infinity within what
  // llround can return.
  return seconds > 0 ? std::llround(std::min(seconds * 1000, kLongest)) : 0;
}

Clock::Clock(Millis now, double time_of_day, std::int64_t wall_start)
    : now_(now), wall_offset_(wall_start * 1000 - now) {
  set_time_of_day(time_of_day);
}

std::int64_t Clock::wall_seconds() const { return (now_ + wall_offset_) / 1000; }

double Clock::time_of_day() const { return double(into_day_) / kDayLength; }

void Clock::set_time_of_day(double time) {
  // 1.25 and -0.75 both become 0.25. A time just below 1 can round up to a full day, which the
  // last % turns into 0.
  if (std::isfinite(time)) into_day_ = std::llround((time - std::floor(time)) * kDayLength) % kDayLength;
}

void Clock::advance(Millis by) {
  now_ += by;
  into_day_ = (into_day_ + by) % kDayLength;
}

}  // namespace hollowdeep
