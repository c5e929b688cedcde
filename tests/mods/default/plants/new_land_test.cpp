/*
 * Tests what grows on fresh land of one known kind. land_of() gives the options of a world whose
 * single biome has the wanted node on top, and the tests search a wide area of it for grass or
 * sugar cane by a part of the node's name.
 */
#include "engine/mapgen/mapgen.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

// Generated land that is covered with one node everywhere.
TestWorld::Options land_of(const char* top, bool decorated) {
  // The lambda keeps the pointer `top` and not the text, so the text has to outlive the options;
  // the callers pass literals.
  return {.flat = false, .before_start = [=](Game& game) {
            Mapgen& mapgen = game.engine.mapgen;
            mapgen.clear_biomes();
            mapgen.register_biome({.name = "everywhere", .top = {top, 1}, .filler = {top, 2}});
            if (!decorated) mapgen.clear_decorations();
          }};
}

std::vector<NodePos> find_all(TestWorld& world, const Area& area, std::string_view name_part) {
  world.map().load(area);
  return world.map().find_in(area, world.engine().items.containing(name_part));
}

TEST(NewLand, HasTheGrassOfItsDirtWithFewerOfTheTallerStages) {
  TestWorld world(land_of("default:grove_dirt", true));
  NameMap<int> tufts;
  for (const NodePos pos : find_all(world, {{-112, 0, -112}, {127, 63, 127}}, "grasses_")) ++tufts[world.node(pos)];

  EXPECT_THAT(tufts, testing::Each(testing::Key(testing::StartsWith("default:grasses_grove_"))));
  EXPECT_GT(tufts["default:grasses_grove_5"], 0);
  EXPECT_GT(tufts["default:grasses_grove_1"], 4 * tufts["default:grasses_grove_5"]);
}

TEST(NewLand, HasSugarCaneOnSandyShores) {
  TestWorld world(land_of("default:sand", false));
  const NodeSet water = world.engine().items.nodes({"group:water"});
  const std::vector<NodePos> canes = find_all(world, {{-192, -16, -192}, {207, 15, 207}}, "sugar_cane");

  EXPECT_FALSE(canes.empty());
  for (const NodePos cane : canes) {
    // The sand is then at height 1, and water must be within one node of that sand.
    EXPECT_EQ(cane.y, 2);
    EXPECT_EQ(world.node(cane.below()), "default:sand");
    EXPECT_TRUE(world.map().find_near(cane.below(), 1, water));
  }
}

}  // namespace
}  // namespace hollowdeep
