#include "engine/mapgen/landscape.h"

#include <algorithm>
#include <span>

#include "engine/base/box.h"
#include "engine/base/random.h"

namespace hollowdeep {
namespace {

// From the continents' noise to a height: seas, the wide flats of the shore, then land.
constexpr Vec2 kProfile[] = {{-1.3, -31}, {-0.85, -24}, {-0.55, -6}, {-0.15, 3}, {0.4, 14}, {1.3, 27}};
// From the ranges' noise to what mountains add.
constexpr Vec2 kMountains[] = {{0.4, 0}, {0.58, 20}, {0.85, 96}, {1.3, 116}};

constexpr double kColdest = -5, kHottest = 93;
constexpr double kHeatPerNode = 0.036;
constexpr double kMildHeat = 58.5;

double along(std::span<const Vec2> curve, double x) {
  if (x <= curve.front().x) return curve.front().y;
  const auto to = std::ranges::find_if(curve, [x](Vec2 point) { return x <= point.x; });
  if (to == curve.end()) return curve.back().y;
  const Vec2 from = to[-1];
  return from.y + (to->y - from.y) * (x - from.x) / (to->x - from.x);
}

// 0 up to `from`, 1 beyond `to`.
double ramp(double value, double from, double to) { return std::clamp((value - from) / (to - from), 0.0, 1.0); }

// Runs back and forth between the two bounds as the value grows.
double folded(double value, double low, double high) {
  const double turns = value / (2 * (high - low));
  return low + (high - low) * 2 * std::abs(turns - std::floor(turns + 0.5));
}

Vec2 moved(Vec2 p, double x, double z) { return {p.x + x, p.y + z}; }

template <class Test>
Vec2 point_where(Random& random, Test test) {
  while (true) {
    const Vec2 p{random.real(-1e6, 1e6), random.real(-1e6, 1e6)};
    if (test(p)) return p;
  }
}

// Samples the glade and the first trees around it.
template <class Test>
bool holds_around(Vec2 p, Test test) {
  for (NodePos step : Area{{-4, 0, -4}, {4, 0, 4}})
    if (!test(moved(p, 8 * step.x, 8 * step.z))) return false;
  return true;
}

}  // namespace

Landscape::Landscape(std::uint64_t seed)
    : continents_(seed, {1, 5, 0.5, 440}),
      hills_(seed, {2, 3, 0.45, 56}),
      ranges_(seed, {3, 3, 0.35, 430}),
      crags_(seed, {4, 4, 0.5, 70}),
      heat_bends_(seed, {5, 3, 0.33, 1300}),
      heat_meanders_(seed, {6, 3, 0.35, 170}),
      humidity_(seed, {7, 2, 0.4, 140}),
      dry_patches_(seed, {8, 2, 0.4, 190}),
      cave_mouths_(seed, {9, 1, 0.5, 26}) {
  Random random(seed);
  const Vec3 direction = normalized({random.real(0.3, 1), 0, random.real(-1, 1)});
  warmward_ = {direction.x, direction.z};
  land_origin_ = point_where(random, [this](Vec2 p) { return is_gentle_lowland(p); });
  climate_origin_ = point_where(random, [this](Vec2 p) { return is_mild_and_changing(p); });
}

Landscape::Site Landscape::at(int x, int z) const {
  const Vec2 land = moved(land_origin_, x, z), climate = moved(climate_origin_, x, z);
  const double from_origin = length({double(x), 0, double(z)});
  const double dell = -1 + 0.6 * std::max(0.0, from_origin - 1);
  const bool in_glade = from_origin <= kGladeRadius;
  return {.surface = std::clamp(int(std::floor(std::min(height(land), dell))), kLowest, kHighest),
          .heat = heat(climate),
          .humidity = humidity(climate),
          .dry = dell < 1,
          .cave_mouth = !in_glade && cave_mouths_.at(land.x, land.y) > 0.6};
}

double Landscape::height(Vec2 p) const {
  const double base = along(kProfile, continents_.at(p.x, p.y));
  const double hills = hills_.at(p.x, p.y) * (1.4 + 5 * ramp(base, 3, 18));
  const double mountains = along(kMountains, ranges_.at(p.x, p.y)) * ramp(base, -4, 8);
  return base + hills + (mountains > 0 ? mountains * (1 + 0.16 * crags_.at(p.x, p.y)) : 0);
}

// A steady slope, bent by noise and folded. Plain noise would have flat tops, where a thin band of heat spreads into a
// lake instead of a river, and could leave a seed without its extremes.
double Landscape::heat(Vec2 p) const {
  const double slope = kHeatPerNode * (p.x * warmward_.x + p.y * warmward_.y);
  return folded(slope + 20 * heat_bends_.at(p.x, p.y) + 1.3 * heat_meanders_.at(p.x, p.y), kColdest, kHottest);
}

double Landscape::humidity(Vec2 p) const {
  const double usual = 49 + 0.75 * humidity_.at(p.x, p.y);
  return usual + (42 - usual) * ramp(dry_patches_.at(p.x, p.y), 0.55, 0.75);
}

bool Landscape::is_gentle_lowland(Vec2 p) const {
  return holds_around(p, [this](Vec2 near) { return std::abs(height(near) - 7.5) <= 3.5; });
}

// Where the heat changes quickly, a new player has many biomes near.
bool Landscape::is_mild_and_changing(Vec2 p) const {
  return std::abs(heat(p) - kMildHeat) < 0.5 && heat(moved(p, 200 * warmward_.x, 200 * warmward_.y)) > kMildHeat + 13 &&
         holds_around(p, [this](Vec2 near) { return humidity(near) >= 48; });
}

}  // namespace hollowdeep
