#pragma once

#include <cstdint>
#include <iterator>

namespace hollowdeep {

// A small seeded generator that gives the same draws on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  std::uint64_t bits();
  int next();                      // 0 to 32767
  int between(int low, int high);  // both included; `low` when the range is empty
  double real();                   // 0 included, 1 not
  double real(double low, double high);
  bool one_in(int n) { return between(1, n) == 1; }
  bool chance(double probability) { return real() < probability; }

  // The range must not be empty.
  template <class Range>
  const auto& pick(const Range& range) {
    return *std::next(std::begin(range), between(0, int(std::size(range)) - 1));
  }

 private:
  std::uint64_t state_;
};

// Stirs a value into a seed, for generators that must follow from the map seed and a place.
std::uint64_t mix_seed(std::uint64_t seed, std::int64_t value);

}  // namespace hollowdeep
