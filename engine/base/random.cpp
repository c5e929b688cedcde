/*
 * Steps a 64-bit state by a fixed stride for each draw and scrambles it into the result, so one
 * seed and one order of calls give one sequence.
 */
#include "engine/base/random.h"

namespace hollowdeep {
namespace {

// The generator is a counter with an odd stride, scrambled on the way out.
constexpr std::uint64_t kStride = 0x9E3779B97F4A7C15ull;

constexpr std::uint64_t scrambled(std::uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9ull;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EBull;
  return bits ^ bits >> 31;
}

}  // namespace

Random::Random(std::uint64_t seed) : state_(scrambled(seed)) {}

std::uint64_t Random::bits() { return scrambled(state_ += kStride); }

int Random::next() { return int(bits() >> 49); }

int Random::between(int low, int high) {
  if (high <= low) return low;
  // Counted in 64 bits, as the full range of int has 2^32 choices, too many for an int.
  const auto choices = std::uint64_t(std::int64_t{high} - low + 1);
  return int(low + std::int64_t(bits() % choices));
}

// The top 53 bits are as many as a double holds exactly, so the result cannot round up to 1.
double Random::real() { return double(bits() >> 11) * 0x1p-53; }

double Random::real(double low, double high) { return low + (high - low) * real(); }

std::uint64_t mix_seed(std::uint64_t seed, std::int64_t value) {
  return scrambled(scrambled(seed + kStride) + std::uint64_t(value));
}

}  // namespace hollowdeep
