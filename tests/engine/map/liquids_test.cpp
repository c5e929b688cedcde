/*
 * Lets liquids run on a stone floor and checks how far, how fast and where they go, how they dry
 * up, and how flows fare across restarts and unloaded land. Each case places sources, calls wait
 * to step the map, then reads nodes as a name with param2 or counts them. In these cases param2 is
 * the flow's level, 7 beside a source and one less with each node further on.
 */
#include "tests/engine/map/map_fixture.h"

namespace hollowdeep {
namespace {

class Liquids : public MapFixture {
 protected:
  Liquids() {
    define_liquids();
    keep_active({land});
    fill({{-32, -1, -32}, {31, -1, 31}}, "stone");
  }

  void define_liquids() {
    define_liquid("water", {.viscosity = 1});
    define_liquid("lava", {.viscosity = 7, .range = 3, .renewable = false});
    // With a range of 0 it never leaves its source.
    define_liquid("web", {.range = 0, .renewable = false});
  }

  void define_liquid(const std::string& name, Liquid liquid) {
    liquid.source = name;
    liquid.flowing = name + "_flowing";
    // Source and flowing node share one description and name each other; only the type differs.
    for (const Liquid::Type type : {Liquid::Type::source, Liquid::Type::flowing}) {
      liquid.type = type;
      define(type == Liquid::Type::source ? liquid.source : liquid.flowing, [&](NodeDef& def) { def.liquid = liquid; });
    }
  }

  std::string at(NodePos pos) const { return cat(map->name(pos), " ", map->get(pos).param2); }

  // The nodes from 1 to 8 steps away on a flat floor, moving along the axes: 4 + 8 + ... + 32 =
  // 144, or 2 * n * (n + 1) for a range of n.
  static constexpr std::size_t kFullSpread = 2 * 8 * 9;
  const Area land = Area::around({}, 31);
};

TEST_F(Liquids, SpreadToTheirRangeAndDryUp) {
  map->set({}, "water");
  map->set({20, 0, 0}, "lava");
  map->set({20, 5, 20}, "web");
  wait(5);
  EXPECT_EQ(at({-1, 0, 0}), "water_flowing 7");
  // Eight steps from the source, the last that water reaches.
  EXPECT_EQ(at({4, 0, -4}), "water_flowing 0");
  EXPECT_EQ(count("water_flowing"), kFullSpread);
  EXPECT_EQ(count("lava_flowing"), 2 * 3 * 4);
  EXPECT_EQ(count("web_flowing"), 0);

  map->set({}, "air");
  wait(5);
  EXPECT_EQ(count("water_flowing"), 0);
}

TEST_F(Liquids, ViscositySlowsThem) {
  map->set({}, "water");
  map->set({20, 0, 0}, "lava");
  wait(0.8);
  // Water has gone four nodes out, 40 in all, while the thicker lava has gone only one.
  EXPECT_EQ(count("water_flowing"), 2 * 4 * 5);
  EXPECT_EQ(count("lava_flowing"), 4);
}

TEST_F(Liquids, FallStraightAndSpreadWhereTheyLand) {
  map->set({0, 20, 0}, "water");
  wait(10);
  // The level is 7 with 8 added while the flow has nothing under it to rest on. Such a flow goes
  // down and not sideways, so the air at x = 2 stays dry.
  EXPECT_EQ(at({1, 20, 0}), "water_flowing 15");
  EXPECT_EQ(at({2, 10, 0}), "air 0");
  EXPECT_EQ(at({1, 0, 0}), "water_flowing 7");
  // Level 7 starts anew where the water lands at x = 1 and has run down to 0 at x = 8.
  EXPECT_EQ(at({8, 0, 0}), "water_flowing 0");

  map->set({0, 20, 0}, "stone");
  wait(10);
  EXPECT_EQ(count("water_flowing"), 0);
}

TEST_F(Liquids, TwoSourcesMakeAThirdIfRenewable) {
  for (const int x : {0, 2}) {
    map->set({x, 0, 0}, "water");
    map->set({x, 0, 20}, "lava");
  }
  wait(5);
  // The node between two sources becomes one itself. The lava laid out the same way at z = 20
  // stays a flow.
  EXPECT_EQ(at({1, 0, 0}), "water 0");
  EXPECT_EQ(count("water"), 3);
  EXPECT_EQ(at({1, 0, 20}), "lava_flowing 7");
}

TEST_F(Liquids, FloodOnlyWhatIsFloodableAndRunNoAction) {
  define("grass", [](NodeDef& def) {
    def.floodable = true;
    // Flooding must replace the node without calling this.
    def.on_destruct = [](NodePos) { ADD_FAILURE(); };
  });
  map->set({1, 0, 0}, "grass");
  map->meta({1, 0, 0}).set("key", "value");
  map->set({-1, 0, 0}, "stone");
  // Writes a single source through the voxel buffer, which has to set off the flow as well.
  fill({{}, {}}, "water");
  wait(2);
  EXPECT_EQ(at({1, 0, 0}), "water_flowing 7");
  EXPECT_TRUE(map->read_meta({1, 0, 0}).empty());
  EXPECT_EQ(at({-1, 0, 0}), "stone 0");
}

TEST_F(Liquids, GeneratedLiquidRestsUntilANeighbourChanges) {
  const Node water = items->node("water");
  // One node given for the whole block means all of it is water, from x = 32 to 47. The stone at x
  // = 30 does not touch it; the changes at x = 31 do.
  map->insert_generated({2, 0, 0}, {&water, 1});
  map->set({30, 0, 5}, "stone");
  wait(2);
  EXPECT_EQ(count("water_flowing"), 0);

  map->set({31, 0, 5}, "stone");
  map->set({31, 0, 5}, "air");
  wait(2);
  EXPECT_EQ(at({31, 0, 5}), "water_flowing 7");
}

TEST_F(Liquids, AFlowGoesOnAfterARestart) {
  map->set({}, "water");
  wait(0.5);
  restart();
  // The registry starts empty after a restart, so the liquids must be defined before the land
  // loads.
  define_liquids();
  wait(5);
  EXPECT_EQ(count("water_flowing"), kFullSpread);
}

TEST_F(Liquids, AFlowWaitsAtUnloadedLand) {
  // The two halves meet between x = -1 and x = 0, so the source at x = -1 stands right at the
  // edge.
  const Area west{land.min, {-1, 31, 31}}, east{{0, -31, -31}, land.max};
  unload_all();
  keep_active({west});
  map->set({-1, 0, 0}, "water");
  wait(5);
  keep_active({land});
  wait(5);
  EXPECT_EQ(count("water_flowing"), kFullSpread);

  // Cut off from its source only by the edge of the loaded land, it stays.
  unload_all();
  keep_active({east});
  // A change next to the flow makes it look for its source again.
  map->set({0, 1, 0}, "stone");
  wait(5);
  EXPECT_EQ(at({0, 0, 0}), "water_flowing 7");
}

}  // namespace
}  // namespace hollowdeep
