#pragma once

#include <functional>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/events.h"

namespace hollowdeep {

// Runs calls by due time, then in the order they were made.
class DelayedCalls {
 public:
  void add(Millis due, std::function<void()> call);

  // Calls added from here on wait for a later step, whatever their due time.
  void begin_step() { made_before_step_ = made_; }
  void run_due(Millis now, const Log& log);

 private:
  struct Entry {
    Millis due;
    std::uint64_t order;
    std::function<void()> call;
  };
  static bool later(const Entry& a, const Entry& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

  std::vector<Entry> heap_;
  std::uint64_t made_ = 0, made_before_step_ = 0;
};

}  // namespace hollowdeep
