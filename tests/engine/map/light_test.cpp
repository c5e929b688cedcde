/*
 * Checks node light by time of day, under land that is partly unloaded, and against a simple flood
 * fill after many random changes. The map is expected to give the same light as computing
 * everything anew, whatever order the changes came in.
 */
#include "tests/engine/map/map_fixture.h"

namespace hollowdeep {
namespace {

class Lighting : public MapFixture {
 protected:
  Lighting() {
    // Light passes through leaves, but the sun does not fall through them at full strength.
    // Glowstone shines yet lets no light through.
    define("leaves", [](NodeDef& def) { def.light_passes = true; });
    define("glowstone", [](NodeDef& def) { def.light_source = 14; });
    define("torch", [](NodeDef& def) {
      def.light_passes = def.sunlight_propagates = true;
      def.light_source = 9;
    });
  }

  // The noon light of every node in the only loaded land, spread the plain way: from the lights outwards.
  std::map<NodePos, int> flooded(const Area& land) const {
    std::map<NodePos, int> light;
    std::vector<NodePos> spreading;
    for (const NodePos pos : land) {
      // Climbs from the node itself; getting out of the top of the land means that full sun
      // reaches it.
      NodePos up = pos;
      while (land.contains(up) && map->def(up).sunlight_propagates) up = up.above();
      if ((light[pos] = land.contains(up) ? map->def(pos).light_source : 15)) spreading.push_back(pos);
    }
    // Goes by index because the list grows during the loop.
    for (std::size_t i = 0; i < spreading.size(); ++i) {
      const NodePos from = spreading[i];
      for (const NodePos face : kFaceOffsets) {
        const NodePos to = from + face;
        // A node is entered only if that makes it brighter, so the flood comes to an end. One
        // reached again by a brighter path is queued again.
        if (!land.contains(to) || !map->def(to).light_passes || light[to] >= light[from] - 1) continue;
        light[to] = light[from] - 1;
        spreading.push_back(to);
      }
    }
    return light;
  }
};

TEST_F(Lighting, TheSunFollowsTheTimeOfDayAndLampsDoNot) {
  EXPECT_EQ(map->light({}), std::nullopt);
  map->load(kFirstBlock);
  EXPECT_EQ(map->light({}), 15);
  EXPECT_EQ(map->light({}, 0.3), 15);
  EXPECT_EQ(map->light({}, 0), 2);
  EXPECT_THAT(map->light({}, 0.78).value(), testing::AllOf(testing::Gt(2), testing::Lt(15)));

  map->set({1, 1, 0}, "torch");
  clock.set_time_of_day(0.95);
  // The torch gives 9 and is two steps away, which leaves 7, more than the late evening sky gives.
  EXPECT_EQ(map->light({}), 7);
  EXPECT_EQ(map->light({}, 0.5), 15);
}

TEST_F(Lighting, UnloadedLandIsSkyOnlyAboveGround) {
  map->load(NodePos{0, -200, 0});
  EXPECT_EQ(map->light({0, -200, 0}), 0);

  fill({{0, 40, 0}, {15, 40, 15}}, "stone");
  unload_all();
  // The stone lies in the block above these two. While that block is not loaded the sky counts as
  // open; loading it brings the shade, and deleting it brings the sun back.
  map->load({{0, 0, 0}, {0, 31, 0}});
  EXPECT_EQ(map->light({}), 15);
  map->load(NodePos{0, 40, 0});
  EXPECT_EQ(map->light({}), 0);
  map->delete_area(area_of({0, 2, 0}));
  EXPECT_EQ(map->light({}), 15);
}

TEST_F(Lighting, AgreesWithAFullFloodAsTheLandChanges) {
  const Area land{{-16, -16, 0}, {15, 15, 15}};
  const auto anywhere = [&] {
    return NodePos{random.between(-16, 15), random.between(-16, 15), random.between(0, 15)};
  };
  map->load(land);
  fill({{-16, 12, 0}, {15, 12, 15}}, "stone");
  for (int i = 0; i < 4000; ++i) map->set(anywhere(), i % 4 ? "stone" : "leaves");

  for (int round = 0; round < 6; ++round) {
    const NodePos shaft = anywhere();
    // Opens a column through the roof up to the top of the land, so the sun falls in.
    for (int y = -10; y < 16; ++y) map->set({shaft.x, y, shaft.z}, "air");
    map->set(anywhere(), round % 2 ? "torch" : "glowstone");
    // Leaves over the open shafts take the full sun away again, so light has to shrink as well as
    // spread.
    if (round == 3) fill({{-16, 14, 0}, {15, 14, 15}}, "leaves");
    // There is one to find, since an even round has just placed a glowstone.
    if (round == 4) map->set(map->find_in(land, items->nodes({"glowstone"})).at(0), "air");
    for (const auto& [pos, light] : flooded(land))
      ASSERT_EQ(map->light(pos), light) << format_pos(pos) << " in round " << round;
  }
}

}  // namespace
}  // namespace hollowdeep
