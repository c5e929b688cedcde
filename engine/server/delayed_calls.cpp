/*
 * Keeps calls in a heap with the earliest due at the front.
 */
#include "engine/server/delayed_calls.h"

#include <algorithm>

namespace hollowdeep {

void DelayedCalls::add(Millis due, std::function<void()> call) {
  heap_.push_back({due, made_++, std::move(call)});
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::run_due(Millis now, const Log& log) {
  while (!heap_.empty() && heap_.front().due <= now && heap_.front().order < made_before_step_) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    // Taken off the heap before it runs, since the call may add another and move the entries.
    const auto call = std::move(heap_.back().call);
    heap_.pop_back();
    log.guard("delayed call", call);
  }
}

}  // namespace hollowdeep
