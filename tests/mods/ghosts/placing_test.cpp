#include "tests/mods/ghosts/ghost_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

constexpr NodePos kGround{0, -1, 3};
// The cells that a placing on the ground could reach, a door's top and a bed's head among them.
constexpr Area kReach{{-2, 0, 1}, {2, 2, 5}};

struct Placing : GhostWorld {
  // What is not air there, as "(x,y,z) name".
  std::vector<std::string> reach() {
    std::vector<std::string> nodes;
    for (const NodePos pos : kReach)
      if (const std::string name = world.node(pos); name != "air") nodes.push_back(cat(format_pos(pos), " ", name));
    return nodes;
  }

  // Places `item` on `ground` at kGround and tells what became of the cell above it.
  std::string place(const ItemStack& item, std::string_view ground, bool by_use = false) {
    world.fill(kReach, "air");
    world.set(kGround, ground);
    ann->quiet_outcome.clear();
    if (by_use) {
      ann.wield(item);
      ann.use(Pointed::at_node(kGround));
    } else {
      ann.place(item, kGround);
    }
    return world.node(kGround.above());
  }

  void look_at_the_ground() {
    ann.go_to({0, -0.5, 0});
    ann.look(90, -30);
  }
};

// Each item that sets its nodes itself, with the ground that it needs and what it sets there.
struct OwnPlacing {
  const char* item;
  const char* ground;
  const char* placed;  // a part of the name
  bool by_use = false;
};

constexpr OwnPlacing kOwnPlacings[] = {
    {"zudoors:wooden_door", "default:stone", "zudoors:wooden_door_b"},
    {"zudoors:wooden_door_trapdoor", "default:stone", "zudoors:wooden_door_trapdoor"},
    {"zubeds:red", "default:stone", "zubeds:red_"},
    {"zubucket:water", "default:stone", "default:liquid_water_source"},
    {"zustairs:cobble_slab", "default:stone", "zustairs:cobble_slab"},
    {"zustairs:cobble_stair", "default:stone", "zustairs:cobble_stair"},
    {"farming:seed_wheat", "farming:soil", "farming:wheat_plant_1"},
    {"default:wild_onion_craftingitem", "farming:soil", "default:wild_onion_1"},
    {"default:red_mushroom", "default:marsh_dirt", "default:red_mushroom_node"},
    {"gstone:piston_off", "default:stone", "gstone:piston_off"},
    {"gstone:torch_on", "default:stone", "gstone:torch_"},
    {"gstone:dust", "default:stone", "gstone:dust_off"},
    {"default:cactus", "default:stone", "default:cactus"},
    {"quartz:pillar", "default:stone", "quartz:pillar"},
    {"default:torch", "default:stone", "default:torch"},
    {"fishing:pole", "default:stone", "fishing:pole_deco", true},
    {"zutools:flint_and_steel", "default:stone", "fire:flame_normal"},
    {"default:cobble", "default:stone", "default:cobble"},  // through the engine's own placing
};

TEST_F(Placing, EveryOwnPlacingWorksFarFromAReincarnatorAndNotNearOne) {
  look_at_the_ground();
  for (const OwnPlacing& row : kOwnPlacings) {
    SCOPED_TRACE(row.item);
    EXPECT_THAT(place(row.item, row.ground, row.by_use), HasSubstr(row.placed));

    world.set({4, 0, 0}, "ghosts:reincarnator");
    EXPECT_EQ(place(row.item, row.ground, row.by_use), "air");
    EXPECT_EQ(ann->wielded(), ItemStack(row.item));
    EXPECT_THAT(ann->quiet_outcome, HasSubstr("the reincarnator at (4,0,0) stands within 5 nodes of (0,0,3)"));

    ann.grant("place_near_reincarnator");
    EXPECT_THAT(place(row.item, row.ground, row.by_use), HasSubstr(row.placed));
    world.engine().access.revoke("ann", "place_near_reincarnator");
    world.set({4, 0, 0}, "air");
  }
}

TEST_F(Placing, AReincarnatorSixNodesAwayClosesNothing) {
  look_at_the_ground();
  world.set({6, 0, 3}, "ghosts:reincarnator");
  EXPECT_EQ(place("farming:seed_wheat", "farming:soil"), "farming:wheat_plant_1");
  EXPECT_EQ(place("zudoors:wooden_door", "default:stone"), "zudoors:wooden_door_b");
}

// Flint and steel on a node with something on top of it sets no flame, so nothing is refused: it wears as it always
// does, and the player is told nothing about placing.
TEST_F(Placing, FlintAndSteelOnACoveredNodeWearsNearAReincarnatorAndForAGhost) {
  look_at_the_ground();
  const auto strike = [&] {
    world.fill(kReach, "air");
    world.set(kGround, "default:stone");
    world.set(kGround.above(), "default:cobble");
    ann->quiet_outcome.clear();
    ann.place("zutools:flint_and_steel", kGround);
    EXPECT_EQ(world.node(kGround.above()), "default:cobble");
    EXPECT_GT(ann->wielded().wear, 0);
    EXPECT_EQ(ann->quiet_outcome, "");
  };
  world.set({4, 0, 0}, "ghosts:reincarnator");
  strike();
  world.set({4, 0, 0}, "air");
  become_ghost();
  look_at_the_ground();
  strike();
}

// A table of every registered item, so that an item added later with a placing of its own is held to the rule too.
TEST_F(Placing, AGhostPlacesNothingWithAnyItem) {
  become_ghost();
  look_at_the_ground();

  int tried = 0;
  for (const ItemDef* def : world.engine().items.all()) {
    // A ghostly block is laid as an object, which is what a ghost pays with.
    if (!def->on_place || def->name == "ghosts:ghostly_block") continue;
    SCOPED_TRACE(def->name);
    ++tried;
    for (const char* ground : {"default:stone", "farming:soil", "default:marsh_dirt"}) {
      place(def->name, ground);
      world.set(kGround, "default:stone");
      ASSERT_THAT(reach(), IsEmpty()) << "on " << ground;
    }
  }
  for (const OwnPlacing& row : kOwnPlacings) {
    SCOPED_TRACE(row.item);
    EXPECT_EQ(place(row.item, row.ground, row.by_use), "air");
    EXPECT_EQ(ann->wielded(), ItemStack(row.item));
    EXPECT_THAT(ann->quiet_outcome, HasSubstr("a ghost places nothing"));
  }
  EXPECT_GT(tried, 50);
}

}  // namespace
}  // namespace hollowdeep
