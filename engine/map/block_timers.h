#pragma once

#include <map>

#include "engine/map/cells.h"

namespace hollowdeep {

// The node timers of one block. They keep a time of their own, which stands still while the block is inactive.
class BlockTimers {
 public:
  struct Timer {
    int cell;
    Millis timeout, started, due;
  };

  bool empty() const { return timers_.empty(); }
  std::span<const Timer> all() const { return timers_; }
  const Timer* find(int cell) const { return empty() || !places_[cell] ? nullptr : &timers_[places_[cell] - 1]; }
  Millis elapsed(const Timer& timer) const { return now_ - timer.started; }

  void start(int cell, Millis timeout, Millis elapsed);  // it is never due before the next advance()
  void stop(int cell);
  void advance(Millis by) { now_ += by; }

  // The cells of the earliest bucket that is due, or none. Some may have been stopped or restarted since: ask is_due.
  std::vector<std::uint16_t> take_due_bucket();
  bool is_due(const Timer& timer) const { return timer.due <= now_; }

 private:
  Millis now_ = 0;
  std::vector<Timer> timers_;
  std::vector<std::uint16_t> places_;  // by cell: the place in timers_ counted from 1, or 0
  std::map<Millis, std::vector<std::uint16_t>> buckets_;
};

}  // namespace hollowdeep
