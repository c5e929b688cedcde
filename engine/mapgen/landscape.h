#pragma once

#include "engine/base/noise.h"
#include "engine/base/vec.h"

namespace hollowdeep {

// The lie of the land and its climate, from the seed alone.
//
// The origin always falls in mild, low country, at the bottom of a small dry dell whose floor is y -1: games send
// players to (0,0,0), and they must arrive neither in rock nor under water.
class Landscape {
 public:
  static constexpr int kLowest = -34, kHighest = 150;  // no surface lies outside these
  static constexpr int kGladeRadius = 20;              // around the origin, kept free of structures and cave mouths

  struct Site {
    int surface = 0;
    double heat = 0, humidity = 0;
    bool dry = false;         // takes no water, though it may lie below the sea
    bool cave_mouth = false;  // caves may break the surface
  };

  explicit Landscape(std::uint64_t seed);

  Site at(int x, int z) const;

 private:
  // These take a point of the noise plane.
  double height(Vec2 p) const;
  double heat(Vec2 p) const;
  double humidity(Vec2 p) const;
  bool is_gentle_lowland(Vec2 p) const;
  bool is_mild_and_changing(Vec2 p) const;

  Noise continents_, hills_, ranges_, crags_, heat_bends_, heat_meanders_, humidity_, dry_patches_, cave_mouths_;
  Vec2 warmward_;                      // the direction in which the climate's bands follow one another
  Vec2 land_origin_, climate_origin_;  // the points of the noise plane that the map's origin is laid on
};

}  // namespace hollowdeep
