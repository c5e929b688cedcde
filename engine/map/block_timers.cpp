/*
 * Packs the timers into one vector and files their cells in buckets by due time; a stop or restart
 * leaves the old bucket entry behind.
 */
#include "engine/map/block_timers.h"

namespace hollowdeep {

void BlockTimers::start(int cell, Millis timeout, Millis elapsed) {
  if (places_.empty()) places_.resize(kBlockVolume);
  if (!places_[cell]) {
    timers_.emplace_back();
    places_[cell] = std::uint16_t(timers_.size());
  }
  // At now_ 1000, a timeout of 500 with 200 elapsed is due at 1300, and with 600 elapsed at 1001.
  const Millis due = now_ + std::max<Millis>(timeout - elapsed, 1);
  timers_[places_[cell] - 1] = {cell, timeout, now_ - elapsed, due};
  // The new bucket is nearly always the last, which the hint finds at once.
  buckets_.try_emplace(buckets_.end(), due)->second.push_back(std::uint16_t(cell));
}

void BlockTimers::stop(int cell) {
  if (!find(cell)) return;
  // The last timer fills the gap. The cell's own place is zeroed afterwards, which also holds when
  // it is itself the last.
  timers_[places_[cell] - 1] = timers_.back();
  places_[timers_.back().cell] = places_[cell];
  places_[cell] = 0;
  timers_.pop_back();
}

std::vector<std::uint16_t> BlockTimers::take_due_bucket() {
  if (buckets_.empty() || buckets_.begin()->first > now_) return {};
  return std::move(buckets_.extract(buckets_.begin()).mapped());
}

}  // namespace hollowdeep
