/*
 * Dresses ann in armour and reads the result from her damage groups, HUD, model, physics and
 * buffs. Most tests write pieces into the armour lists and then let an update pass, which
 * recomputes what the pieces give; closing the form brings an update without waiting. Full sets
 * add buffs or a speed factor on top, and these must be taken back when the set is broken or
 * swapped.
 */
#include "mods/zuarmour/zuarmour.h"
#include "tests/mods/survival/survival_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

// Time for a single armour update. The wear test relies on there being no second one within it.
constexpr double kUpdate = 1.1;

TEST(Armour, EveryPieceButTheAdminsIsCraftedFromARealIngredient) {
  SurvivalWorld world;
  EXPECT_THAT(zuarmour::materials(), SizeIs(25));
  for (const zuarmour::Material& material : zuarmour::materials()) {
    EXPECT_EQ(material.ing.empty(), material.name == "Admin");
    if (material.ing.empty()) continue;
    EXPECT_TRUE(world.engine().items.find(material.ing)) << material.ing;
    const ItemStack i = material.ing, _;
    // The grid is filled row by row, three to a row, and slots left off the end are empty. The
    // helmet is thus a full row over a row with a gap.
    const std::pair<const char*, std::vector<ItemStack>> pieces[] = {{"helmet", {i, i, i, i, _, i}},
                                                                     {"armour", {i, _, i, i, i, i, i, i, i}},
                                                                     {"leggings", {i, i, i, i, _, i, i, _, i}},
                                                                     {"boots", {i, _, i, i, _, i}}};
    for (const auto& [part, grid] : pieces) {
      world.ann->inventory.clear("main");
      EXPECT_EQ(world.ann.craft(grid), ItemStack(cat("zuarmour:", part, "_", lower_case(material.name)), 1, 1));
    }
  }
}

TEST(Armour, WornPiecesGiveProtectionAndABar) {
  // The groups give the share of damage that still gets through, from 100 when bare to 0 for
  // admin. The bar comes near a fifth of what fleshy has lost, (100 - 52) / 5 = 9.6 shown as 9,
  // but mud's 4 where 25 / 5 gives 5 shows that it does not follow from the group's number alone.
  const struct {
    const char* material;
    int fleshy, blast, bar;
  } cases[] = {{"magic", 52, 98, 9}, {"glowing", 84, 36, 3}, {"mud", 75, 98, 4}, {"admin", 0, 0, 20}};
  SurvivalWorld world;
  EXPECT_EQ(world.ann->armour_groups, (Groups{{"fleshy", 100}, {"metal", 100}, {"blast", 100}}));
  for (const auto& [material, fleshy, blast, bar] : cases) {
    world.put_on(material);
    world.step(kUpdate);
    EXPECT_EQ(world.ann->armour_groups, (Groups{{"fleshy", fleshy}, {"metal", 100}, {"blast", blast}})) << material;
    EXPECT_EQ(world.d().armgr["ann"], world.ann->armour_groups);
    EXPECT_EQ(world.bar("huds_armour_a.png"), bar);
  }

  world.ann->inventory.set("armour", 1, {"zuarmour:armour_admin", 1, kMaxWear});
  world.ann->inventory.set("leggings", 1, {});
  // Closing the form recomputes the groups at once, so no step is needed before they are read.
  world.ann.close();
  EXPECT_EQ(world.ann->armour_groups["fleshy"], 70);
}

TEST(Armour, WearsOnceForEachUpdateWithHarmAndBreaks) {
  SurvivalWorld world;
  world.step(kUpdate);
  world.put_on("mud");
  // Set to break on the second wear: 64500 + 546 = 65046 still holds, while another 546 makes
  // 65592, more than a tool can bear.
  world.ann->inventory.set("boots", 1, {"zuarmour:boots_mud", 1, 64500});
  const auto after = [&](std::initializer_list<int> hps) {
    for (const int hp : hps) world.ann->set_hp(hp);
    world.step(kUpdate);
    return world.ann->inventory.get("helmet", 1).wear;
  };
  // Two losses within one update wear the helmet once.
  EXPECT_EQ(after({18, 15}), 546);
  // Going from 15 to 17 is healing and costs no wear.
  EXPECT_EQ(after({17}), 546);
  EXPECT_TRUE(world.d().buffs.fireproof.has("ann"));

  EXPECT_EQ(after({10}), 1092);
  EXPECT_TRUE(world.ann->inventory.is_empty("boots"));
  // The boots broke, so the set is incomplete and its buff must go too.
  EXPECT_FALSE(world.d().buffs.fireproof.has("ann"));
}

TEST(Armour, MisfitsGoToThePackOrTheGround) {
  SurvivalWorld world;
  Inventory& inventory = world.ann->inventory;
  // Leaves slot 1 as the one free place: the first misfit goes there and the next has to be
  // dropped.
  for (int slot = 2; slot <= kMainSize; ++slot) inventory.set("main", slot, "default:dirt 99");
  inventory.set("helmet", 1, "zuarmour:armour_iron");
  inventory.set("armour", 1, "jetpack:jet");
  inventory.set("leggings", 1, "zuarmour:boots_iron 1 500");
  inventory.set("boots", 1, "gone:boots");
  world.step(kUpdate);

  EXPECT_EQ(inventory.get("main", 1).name, "zuarmour:armour_iron");
  EXPECT_THAT(world.dropped_items(), ElementsAre("zuarmour:boots_iron 1 500"));
  // The jetpack belongs in the armour slot, and an unknown item is left where it lies, though
  // neither protects.
  EXPECT_FALSE(inventory.is_empty("armour") || inventory.is_empty("boots"));
  EXPECT_EQ(world.ann->armour_groups["fleshy"], 100);
}

TEST(Armour, ShowsOnTheModelUnlessTheWearerIsAGhost) {
  SurvivalWorld world;
  world.ann->inventory.set("boots", 1, "zuarmour:boots_ice");
  world.ann.wield("jetpack:jet");
  world.d().isghost.set("ann");
  world.step(kUpdate);
  EXPECT_EQ(world.ann->appearance.visual, "upright_sprite");

  world.d().isghost.erase("ann");
  world.step(kUpdate);
  EXPECT_EQ(world.ann->appearance.mesh, "shellgear_character.x");
  // The order is skin, worn armour, wielded item.
  EXPECT_THAT(
      world.ann->appearance.textures,
      ElementsAre("textures_skin.png", "zuarmour_boots_ice_skin.png^zuarmour_boots_overlay.png", "items_jet.png"));
}

TEST(Armour, APumpkinHelmetCoversTheView) {
  // The order matters: each row must also remove the overlay that the row before it put up.
  const std::tuple<const char*, int, int> cases[] = {
      {"farming:pumpkin", 1, 0}, {"farming:jack_o_lantern", 0, 1}, {"", 0, 0}};
  SurvivalWorld world;
  for (const auto& [helmet, dark, lit] : cases) {
    world.ann->inventory.set("helmet", 1, helmet);
    world.ann.close();
    EXPECT_THAT(world.shown("huds_pumpkin_off.png"), SizeIs(dark));
    EXPECT_THAT(world.shown("huds_pumpkin_on.png"), SizeIs(lit));
  }
}

TEST(FullSets, SwappingOneForAnotherUndoesTheFirst) {
  SurvivalWorld world;
  for (const auto& [material, speed] : {std::pair{"gold", 0.9}, {"leather", 1.2}, {"iron", 0.95}, {"diamond", 1}}) {
    world.put_on(material);
    // Several updates in a row must apply the factor once, so gold stays at 0.9 and does not sink
    // to 0.729. If leather came on top of gold, the speed would be 1.08.
    world.step(3 * kUpdate);
    EXPECT_DOUBLE_EQ(world.ann->physics.speed, speed) << material;
    EXPECT_EQ(world.d().buffs.fireproof.has("ann"), speed == 0.9);
    EXPECT_EQ(world.d().buffs.lavaward.has("ann"), speed == 0.9);
  }
}

TEST(FullSets, TheSpeedFactorIsAppliedAnewAfterARejoin) {
  SurvivalWorld world;
  world.put_on("leather");
  world.step(2 * kUpdate);
  world.rejoin();
  world.step(2 * kUpdate);
  // Neither 1, with the factor forgotten, nor 1.44, with it applied twice.
  EXPECT_DOUBLE_EQ(world.ann->physics.speed, 1.2);

  world.ann->inventory.set("helmet", 1, "zuarmour:helmet_mud");
  world.step(kUpdate);
  EXPECT_DOUBLE_EQ(world.ann->physics.speed, 1);
}

TEST(FullSets, TheRainbowWardIsShownOnceAndIsSpentByContact) {
  SurvivalWorld world;
  // Stone in between takes the ward off, so the second rainbow would show a doubled icon or
  // counter if the first were left behind.
  for (const char* material : {"rainbow", "stone", "rainbow"}) {
    world.put_on(material);
    world.step(2 * kUpdate);
  }
  EXPECT_THAT(world.shown("huds_lawaward_buff.png"), SizeIs(1));
  EXPECT_THAT(world.shown("16"), SizeIs(1));

  // The stone shell holds the lava in, with one node of air above it. Three seconds of contact
  // bring the ward from 16 down to 13.
  world.fill(Area::around({0, 0, 0}, 1), "default:stone");
  world.set({0, 1, 0}, "air");
  world.set({0, 0, 0}, "default:liquid_lava_source");
  world.step(3);
  EXPECT_EQ(world.d().buffs.lavaward["ann"], 13);
}

}  // namespace
}  // namespace hollowdeep
