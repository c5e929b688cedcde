#pragma once

#include <cstdint>

namespace hollowdeep {

using Millis = std::int64_t;

// Rounds to nearest. Negative and NaN give 0, and huge values saturate well short of overflow.
Millis to_millis(double seconds);
constexpr double to_seconds(Millis millis) { return double(millis) / 1000; }

// Game time. It moves only when the server steps.
class Clock {
 public:
  static constexpr Millis kDayLength = 20 * 60 * 1000;

  // `wall_start` is the wall clock, in seconds since 1970, at the moment `now`.
  Clock(Millis now, double time_of_day, std::int64_t wall_start);

  Millis now() const { return now_; }  // since the world was made, across restarts
  std::int64_t wall_seconds() const;
  double time_of_day() const;         // 0 is midnight, 0.5 noon
  void set_time_of_day(double time);  // wraps into a day; kept to the nearest millisecond
  void advance(Millis by);

 private:
  Millis now_;
  Millis into_day_ = 0;
  Millis wall_offset_;
};

}  // namespace hollowdeep
