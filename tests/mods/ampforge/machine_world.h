#pragma once

#include "mods/ampforge/ampforge.h"
#include "mods/default/functions/charge.h"
#include "tests/support/test_world.h"

namespace hollowdeep::ampforge {

inline constexpr NodePos kOrigin{0, 4, 0};  // in mid-air, so that blasts and packets meet only what a test puts there
inline constexpr NodePos kEast{1, 0, 0}, kNorth{0, 0, 1}, kUp{0, 1, 0};

// Machines run around kOrigin, once for each second that is stepped. Node names here go without "ampforge:".
class MachineWorld : public TestWorld {
 public:
  explicit MachineWorld(Options options = {}) : TestWorld(std::move(options)) { keep_active(Area::around(kOrigin, 8)); }

  Ampforge& machines() { return unit<Ampforge>(); }

  void build(NodePos pos, std::string_view name, std::optional<int> energy = {}) {
    set(pos, cat("ampforge:", name));
    if (energy) meta(pos).set_int("energy", *energy);
  }
  void lay(NodePos pos, std::string_view family = "copper_cable1") { build(pos, cat(family, "_000000")); }
  bool holds(NodePos pos, std::string_view name) { return node(pos) == cat("ampforge:", name); }

  int energy(NodePos pos = kOrigin) { return meta(pos).get_int("energy"); }
  void put(std::string_view list, const ItemStack& stack, NodePos pos = kOrigin) { inventory(pos).add(list, stack); }
  ItemStack slot(std::string_view list, NodePos pos = kOrigin) { return inventory(pos).get(list, 1); }

  // Fills the store of the machine at kOrigin before each run.
  void run_powered(int runs) {
    for (int run = 0; run < runs; ++run) {
      meta(kOrigin).set_int("energy", 12);
      step(1);
    }
  }
};

}  // namespace hollowdeep::ampforge
