#include "mods/default/functions/numbers.h"

#include "engine/base/text.h"

namespace hollowdeep {

double trirandom(Random& random, double low, double high) {
  const bool whole = low == to_int(low) && high == to_int(high);
  const auto draw = [&] { return whole ? random.between(to_int(low), to_int(high)) : random.real(low, high); };
  return (draw() + draw()) / 2;
}

}  // namespace hollowdeep
