#include "engine/base/noise.h"

#include <cmath>

#include "engine/base/random.h"

namespace hollowdeep {
namespace {

// -1 to 1. Lighter than mix_seed, because a column of land asks for about a hundred of these.
double corner_value(std::uint64_t seed, std::int64_t x, std::int64_t z) {
  std::uint64_t bits = seed + std::uint64_t(x) * 0x9E3779B97F4A7C15ull + std::uint64_t(z) * 0xC2B2AE3D27D4EB4Full;
  bits = (bits ^ bits >> 32) * 0xD6E8FEB86659FD93ull;
  bits = (bits ^ bits >> 32) * 0xD6E8FEB86659FD93ull;
  return double(std::int64_t(bits)) * 0x1p-63;
}

double eased(double t) { return t * t * (3 - 2 * t); }
double blend(double from, double to, double t) { return from + (to - from) * t; }

double octave_at(std::uint64_t seed, double x, double z) {
  const double cell_x = std::floor(x), cell_z = std::floor(z);
  const auto ix = std::int64_t(cell_x), iz = std::int64_t(cell_z);
  const double along_x = eased(x - cell_x);
  return blend(blend(corner_value(seed, ix, iz), corner_value(seed, ix + 1, iz), along_x),
               blend(corner_value(seed, ix, iz + 1), corner_value(seed, ix + 1, iz + 1), along_x), eased(z - cell_z));
}

}  // namespace

Noise::Noise(std::uint64_t map_seed, const Shape& shape)
    : seed_(mix_seed(map_seed, shape.seed_offset)), shape_(shape) {}

double Noise::at(double x, double z) const {
  x /= shape_.spread;
  z /= shape_.spread;
  double sum = 0, weight = 1;
  for (int octave = 0; octave < shape_.octaves; ++octave) {
    sum += weight * octave_at(seed_ + std::uint64_t(octave) * 0x632BE59BD9B4E019ull, x, z);
    weight *= shape_.persistence;
    // Each octave is turned against the last, so that their grids do not line up into visible squares.
    const double turned_x = 1.6 * x - 1.2 * z;
    z = 1.2 * x + 1.6 * z;
    x = turned_x;
  }
  return sum;
}

}  // namespace hollowdeep
