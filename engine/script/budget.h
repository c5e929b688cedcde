#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/script/value.h"

namespace hollowdeep::script {

// What one run may use. Work is counted rather than timed, so that a script fails at the same place every time.
struct Limits {
  std::int64_t steps = 200'000'000;       // a few seconds
  int depth = 2000;                       // blocks and expressions in progress; a call takes about three
  std::size_t string_size = 64 << 20;     // of one string
  std::size_t memory_growth = 256 << 20;  // of tables and captured variables
};

// What is left of the limits in this run. Each call throws Error once its limit is passed; between runs work is free.
class Budget {
 public:
  explicit Budget(Limits limits) : limits_(limits) {}

  const Limits& limits() const { return limits_; }

  void spend(std::int64_t steps) {
    if (!idle() && (steps_spent_ += steps) > limits_.steps) throw Error("the script ran for too long");
  }
  // For making, copying or comparing a value that may be a long string.
  void spend_on(const Value& value) {
    if (value.string()) spend(std::int64_t(value.string()->size() / kBytesPerStep));
  }
  void check_string_size(double size) const {
    if (size > double(limits_.string_size)) throw Error("the string is too long");
  }

  // One level of recursion, for as long as it lives.
  class Level {
   public:
    explicit Level(Budget& budget) : budget_(budget) {
      budget.spend(1);
      if (budget.depth_ >= budget.limits_.depth) throw Error("stack overflow");
      ++budget.depth_;
    }
    Level(const Level&) = delete;
    ~Level() {
      if (--budget_.depth_ == 0) budget_.steps_spent_ = 0;
    }

   private:
    Budget& budget_;
  };
  bool idle() const { return depth_ == 0; }

 private:
  // This also bounds the memory that the strings of one run can take.
  static constexpr std::size_t kBytesPerStep = 4;

  Limits limits_;
  std::int64_t steps_spent_ = 0;
  int depth_ = 0;
};

}  // namespace hollowdeep::script
