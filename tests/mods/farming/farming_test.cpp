/*
 * Follows crops from tilled ground to harvest on a single bed, kBed, with the plant on the node
 * above it. Tests set up the nodes directly, act through the player's hand with use(), and let
 * time pass with pass_minutes_at(), since growth depends on daylight. They cover the hoe, water,
 * fertilizer, seeds and saplings, reading results from the nodes, the drops and the held stack.
 */
#include "mods/farming/farming.h"

#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr NodePos kBed{8, -1, 8}, kPlant = kBed.above();

struct Farming : testing::Test {
  void use(const ItemStack& stack, NodePos pos) {
    ann.wield(stack);
    ann.use(Pointed::at_node(pos));
  }
  void pass_minutes_at(double time_of_day, int minutes) {
    for (int minute = 0; minute < minutes; ++minute) {
      // Set again before each minute because the clock moves on during the step; otherwise a long
      // wait at noon would drift into the evening.
      world.engine().clock.set_time_of_day(time_of_day);
      world.step(60);
    }
  }

  TestWorld world{{.settings = {{"step_ms", "1000"}}}};
  TestPlayer ann = world.join("ann");
};

TEST_F(Farming, AHoeTillsBareDirtAndWearsOnlyThen) {
  // Two uses that must fail without wear: on the ground as the flat world has it, and on grass
  // covered by cobble.
  use("farming:hoe_wood", kBed);
  world.set(kBed, "default:dirt_with_grass");
  world.set(kPlant, "default:cobble");
  ann.use(Pointed::at_node(kBed));
  EXPECT_EQ(ann->wielded().wear, 0);

  world.set(kPlant, "air");
  ann.use(Pointed::at_node(kBed));
  EXPECT_EQ(world.node(kBed), "farming:soil");
  EXPECT_GT(ann->wielded().wear, 0);
}

TEST_F(Farming, SoilFollowsTheWaterAndWheatRipensByDay) {
  world.set(kBed, "farming:soil");
  // Water three nodes from the bed is near enough to wet it.
  world.set(kBed + NodePos{3, 0, 0}, "default:liquid_water_source");
  ann.place("farming:seed_wheat", kBed);
  // At midnight the soil still turns wet, but the plant stays at its first stage.
  pass_minutes_at(0, 5);
  EXPECT_EQ(world.node(kBed), "farming:soil_wet");
  EXPECT_EQ(world.node(kPlant), "farming:wheat_plant_1");

  pass_minutes_at(0.5, 15);
  ASSERT_EQ(world.node(kPlant), "farming:wheat_plant");
  // With the water gone, two minutes are enough for the soil to dry out.
  world.set(kBed + NodePos{3, 0, 0}, "default:stone");
  pass_minutes_at(0.5, 2);
  EXPECT_EQ(world.node(kBed), "farming:soil");
}

TEST_F(Farming, EveryCropGivesItsHarvestAndCanBeSownAgain) {
  // Seed and harvest. Carrots, potatoes and pumpkins are sown as themselves, so both names are the
  // same.
  const std::pair<const char*, const char*> crops[] = {
      {"farming:seed_wheat", "farming:wheat"},       {"farming:seed_cotton", "farming:string"},
      {"farming:seed_melon", "farming:melon_slice"}, {"farming:carrot", "farming:carrot"},
      {"farming:potato", "farming:potato"},          {"farming:pumpkin", "farming:pumpkin"}};
  world.set(kBed, "farming:soil");
  for (const auto& [seed, harvest] : crops) {
    ann.place(seed, kBed);
    ann.wield("farming:fertilizer 5");
    // Four uses ripen the plant, and the fifth finds it ripe and costs nothing: of 5 fertilizer 1
    // is left.
    for (int i = 0; i < 5; ++i) ann.rightclick(kPlant);
    EXPECT_EQ(ann.count("farming:fertilizer"), 1) << seed;

    ann.dig(kPlant);
    world.step();
    EXPECT_THAT(world.dropped_items(), Contains(harvest));
    // A prefix match, as the dropped stack may carry a count after the name.
    EXPECT_THAT(world.dropped_items(), Contains(StartsWith(seed)));
  }
}

TEST_F(Farming, SeedsNeedTilledSoilAndComeBackFromAnUnripePlant) {
  world.set(kBed, "default:dirt");
  ann.place("farming:seed_cotton", kBed);
  EXPECT_EQ(world.node(kPlant), "air");
  // The pumpkin is also a block in its own right, so on untilled dirt it is simply set down, while
  // the cotton seed is refused.
  ann.place("farming:pumpkin", kBed);
  EXPECT_EQ(world.node(kPlant), "farming:pumpkin");

  world.set(kPlant, "farming:cotton_plant_4");
  ann.dig(kPlant);
  world.step();
  EXPECT_THAT(world.dropped_items(), ElementsAre("farming:seed_cotton"));
}

TEST_F(Farming, AHarvestWithAHoeCountsAsFarming) {
  // Harvesting with a hoe has to be found in the can_dig listing for that tool and the ripe plant.
  EXPECT_TRUE(world.default_().can_dig.lists("farming:hoe_wood", world.engine().items.id("farming:wheat_plant")));
}

TEST_F(Farming, FertilizerGrowsARegisteredSaplingOnItsOwnSoils) {
  // Registers the sapling with marsh dirt as its one permitted soil. On the bed's first soil the
  // fertilizer has no effect and is kept; on marsh dirt the tree grows and the fertilizer is used
  // up.
  farming::register_sapling(world.engine(), {"test:sapling", "Sapling", "sapling.png"}, {"default:marsh_dirt"},
                            "tree.gxs");
  world.set(kPlant, "test:sapling");
  use("farming:fertilizer", kPlant);
  EXPECT_EQ(ann.count("farming:fertilizer"), 1);

  world.set(kBed, "default:marsh_dirt");
  use("farming:fertilizer", kPlant);
  EXPECT_GT(world.map().def(kPlant).groups["tree"], 0);
  EXPECT_EQ(ann.count("farming:fertilizer"), 0);
}

}  // namespace
}  // namespace hollowdeep
