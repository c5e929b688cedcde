#pragma once

#include "mods/gstone/gstone.h"
#include "tests/support/test_world.h"

namespace hollowdeep::gstone {

inline constexpr NodePos kEast{1, 0, 0}, kNorth{0, 0, 1}, kUp{0, 1, 0};

// Ann stands clear of the circuits, which lie along +x from the origin.
struct Circuit : testing::Test {
  explicit Circuit(TestWorld::Options options = {}) : world(std::move(options)) { ann.go_to({-6, -0.5, 0}); }

  // On the floor of that cell.
  void put(std::string_view item, NodePos pos) { ann.place(item, pos.below()); }
  void click(NodePos pos) {
    ann.wield({});
    ann.rightclick(pos);
  }
  int level(NodePos pos) { return stored_level(world.map(), pos); }
  Gstone& circuit() { return world.unit<Gstone>(); }

  TestWorld world;
  TestPlayer ann = world.join("ann");
};

}  // namespace hollowdeep::gstone
