// Using the furnaces and chests is played in tests/play/containers-*.txt. These are the cases that need a closer look.
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The world is kept on disk for the restart test, and it stands before the player because she
// joins it.
struct Containers : testing::Test {
  static constexpr NodePos kSpot{2, 0, 0};

  TestWorld world{{.on_disk = true}};
  TestPlayer ann = world.join("ann");
};

TEST_F(Containers, AFurnaceWaitsWhileUnloadedAndFinishesAfterARestart) {
  ann.place("default:desert_furnace", kSpot.below());
  world.inventory(kSpot).add("src", "default:iron_lump 5");
  world.inventory(kSpot).add("fuel", "default:coal");
  world.step(6);
  ASSERT_EQ(world.node(kSpot), "default:desert_furnace_active");
  const ItemStack done = world.inventory(kSpot).get("dst", 1);
  // Some of the five lumps must still be uncooked here, otherwise the wait while unloaded would
  // show nothing.
  EXPECT_LT(done.count, 5);

  // With her gone and the map unloaded, nothing keeps the furnace running, so the 60 seconds must
  // add no ingot.
  ann.leave();
  world.unload();
  world.step(60);
  world.restart();
  EXPECT_EQ(world.inventory(kSpot).get("dst", 1), done);

  world.join("ann");
  world.step(45);
  EXPECT_EQ(world.inventory(kSpot).get("dst", 1), ItemStack("default:iron_ingot 5"));
  // The coal lasts for all five lumps, and with the work done the node returns to its unlit form.
  EXPECT_EQ(world.node(kSpot), "default:desert_furnace");
}

TEST_F(Containers, AFurnaceTakesOnlyFuelAsFuelAndNothingIntoItsOutput) {
  ann.place("default:furnace", kSpot.below());
  ann.rightclick(kSpot);
  // The moves are tried in order on one furnace. Only the last two are accepted, the coal as fuel
  // and the cobble as source.
  const struct {
    const char *item, *list;
    int moved;
  } kCases[] = {{"default:cobble", "fuel", 0},
                {"ghosts:ghostly_block", "fuel", 0},
                {"default:coal", "dst", 0},
                {"default:coal", "fuel", 1},
                {"default:cobble", "src", 1}};
  for (const auto& [item, list, moved] : kCases) {
    ann.wield(item);
    EXPECT_EQ(ann.move({"main"}, node_slot(kSpot, list)), moved) << item << " into " << list;
  }
}

TEST_F(Containers, ALostLidComesBackAndGoesWithItsChest) {
  ann.place("default:chest", kSpot.below());
  world.inventory(kSpot).add("main", "default:cobble 7");
  world.entities("default:3dchest").at(0)->remove();
  // The chest's own timer brings the lid back, which takes about fifteen seconds.
  world.step(17);
  EXPECT_THAT(world.entities("default:3dchest"), SizeIs(1));

  ann.dig(kSpot);
  world.step(0.2);
  EXPECT_THAT(world.entities("default:3dchest"), IsEmpty());
  EXPECT_THAT(world.dropped_items(), testing::Contains("default:cobble 7"));
}

TEST_F(Containers, ADugPadIsNoTargetAndASpotNameCannotAddToTheScreen) {
  // The brackets and semicolons are form syntax. Left as they are in the screen's text, they would
  // add a button called evil.
  constexpr std::string_view kName = "a];button[0,0;1,1;evil;x";
  ann.place("default:teleport", kSpot.below());
  ann.place("default:teleport", {5, -1, 0});
  ann.rightclick(kSpot);
  ann.submit({{"proceed", ""}, {"teleport_pad_name", std::string(kName)}});
  ann.dig({5, 0, 0});
  world.step();

  // The name is stored exactly as typed, so it must be escaped when the screen is built. The list
  // holds one pad because the second was dug.
  EXPECT_THAT(world.default_().teleport_pads["ann"], ElementsAre(testing::Field(&TeleportPad::i, kName)));
  ann.rightclick(kSpot);
  // The player can press only buttons that her screen shows, so the error proves that the name
  // made none.
  EXPECT_THROW(ann.submit({{"evil", ""}}), ActionError);
}

}  // namespace
}  // namespace hollowdeep
