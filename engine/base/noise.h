#pragma once

#include <cstdint>

namespace hollowdeep {

// A smooth random field over the plane: a sum of octaves, each twice as fine as the one before. The first lies within
// -1 and 1, and the sum is not normalised.
class Noise {
 public:
  struct Shape {
    int seed_offset = 0;  // tells apart the fields of one map
    int octaves = 1;
    double persistence = 0.5;  // the weight of an octave against the one before
    double spread = 100;       // the size of the coarsest features, in nodes
  };

  Noise(std::uint64_t map_seed, const Shape& shape);

  double at(double x, double z) const;

 private:
  std::uint64_t seed_;
  Shape shape_;
};

}  // namespace hollowdeep
