/*
 * Works doors and trapdoors by hand, by key and by lever, on top of the circuit fixture that
 * supplies the world, the player ann, put() and click(). A door is two nodes, one above the other,
 * and the tests act on one half and often read the other, which shows that the halves change
 * together. The checks read the "open" metadata and the param2 of the nodes.
 */
#include "tests/mods/gstone/circuit_fixture.h"

namespace hollowdeep::gstone {
namespace {

constexpr NodePos kBottom{2, 0, 0}, kTop{2, 1, 0};

struct Doors : Circuit {
  bool is_open(NodePos pos = kTop) { return world.meta(pos).get_int("open"); }
  int turn(NodePos pos) { return world.map().get(pos).param2; }
};

TEST_F(Doors, TwoSideBySideSwingOppositeWays) {
  put("zudoors:wooden_door", kBottom);
  put("zudoors:wooden_door", kBottom + kNorth);
  EXPECT_EQ(world.node(kTop + kNorth), "zudoors:wooden_door_t2");

  click(kTop);
  // The second door opens to 0 and closes to 1, while the first opens to 2, so neighbouring doors
  // need opposite turns.
  click(kBottom + kNorth);
  EXPECT_EQ(turn(kBottom), 2);
  EXPECT_EQ(turn(kBottom + kNorth), 0);
  click(kTop + kNorth);
  EXPECT_EQ(turn(kTop + kNorth), 1);
  EXPECT_THAT(world.sounds(), testing::IsSupersetOf({"door_open", "door_close"}));
}

TEST_F(Doors, ADungeonDoorNeedsItsOwnerAndOneKey) {
  put("zudoors:dungeon_door", kBottom);
  auto bob = world.join("bob");
  bob.place("default:d_key", kTop);
  click(kTop);
  EXPECT_FALSE(is_open());

  ann.place("default:d_key 2", kTop);
  EXPECT_EQ(ann->wielded().count, 1);
  click(kTop);
  // The door has to read as open after two clicks, not just after one.
  click(kTop);
  EXPECT_TRUE(is_open());
}

TEST_F(Doors, FollowChangesOfSignalButNotBuildingWork) {
  put("zudoors:iron_door", kBottom);
  put("default:stone", kBottom + kNorth);
  // Building the stone and the lever beside the door must not move it; the lever's changes of
  // state must.
  put("gstone:lever_off", kTop + kNorth);
  EXPECT_FALSE(is_open());
  click(kTop + kNorth);
  EXPECT_TRUE(is_open());
  click(kTop + kNorth);
  EXPECT_FALSE(is_open());
}

TEST_F(Doors, AHalfTakesOnlyItsOtherHalfAlong) {
  put("zudoors:wooden_door", kBottom);
  ann.dig(kTop);
  EXPECT_EQ(world.node(kBottom), "air");
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("zudoors:wooden_door"));

  // A lone top half stands on the floor here. Its bottom half would belong in the stone below,
  // which neither the click nor the dig may touch.
  world.set(kBottom, "zudoors:wooden_door_t");
  click(kBottom);
  ann.dig(kBottom);
  EXPECT_EQ(world.node(kBottom.below()), "default:stone");
}

TEST_F(Doors, NeitherKindReplacesASolidNodeOrStandsNearAReincarnator) {
  world.engine().items.register_node("test:watermill", {});
  world.set(kBottom, "test:watermill");
  world.set({20, 0, 0}, "ghosts:reincarnator");
  for (const char* item : {"zudoors:wooden_door", "zudoors:wooden_door_trapdoor"})
    for (const NodePos cell : {kBottom, NodePos{16, 0, 0}}) {
      put(item, cell);
      EXPECT_EQ(ann->wielded(), item) << format_pos(cell);
    }
}

TEST_F(Doors, APrivateTrapdoorOpensForItsOwner) {
  put("zudoors:iron_door_trapdoor", kBottom);
  world.join("bob").rightclick(kBottom);
  EXPECT_EQ(turn(kBottom), 0);
  click(kBottom);
  EXPECT_EQ(turn(kBottom), 16);
  click(kBottom);
  EXPECT_EQ(turn(kBottom), 0);
}

}  // namespace
}  // namespace hollowdeep::gstone
