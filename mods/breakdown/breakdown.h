#pragma once

#include "mods/default/default.h"

namespace hollowdeep::breakdown {

// From a second after start-up, every node that is constructed gets the meta `efficiency`, at 100.
class Breakdown {
 public:
  Breakdown(Engine& engine, Default& default_);
};

// A node that is left with none spills its inventories and is removed. Generated nodes start with none.
void alter_efficiency(Engine& engine, NodePos pos, int delta);

}  // namespace hollowdeep::breakdown
