/*
 * Checks the life of an item on the ground: how it is thrown, when it may be collected, who gets
 * it, and what becomes of it in lava, in water, in the map store and with age. The fixture gives
 * each test one player with an empty pack and a counter in place of the experience service. Tests
 * either spawn items as the game does, and then have to wait until they can be collected, or lay
 * them down ready to be taken.
 */
#include "mods/default/functions/loose_items.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

// Too far from the player's starting place for an item there to be pulled in.
constexpr Vec3 kAway{8, 0, 0};

// Already spent and collectable when it spawns, so no flight has to be played through first.
struct SpentArrow : Ammo {
  SpentArrow() { dead = collect = true; }
  std::string_view itemname() const override { return "test:arrow"; }
};

class DroppedItems : public Test {
 protected:
  DroppedItems() {
    world.default_().services.changeXP = [this](PlayerName, Skill skill, double amount) {
      if (skill == Skill::miner) mined += amount;
      return true;
    };
    ann->inventory.clear("main");
  }

  DroppedItem& lay(const ItemStack& stack, Vec3 pos = {}) {
    auto& item = *as<DroppedItem>(world.default_().add_item(pos, stack));
    item.collect = true;
    return item;
  }

  void fill_pack() {
    // Full stacks of something else leave no room in any slot, not even for part of a stack.
    for (int slot = 1; slot <= ann->inventory.size("main"); ++slot) ann->inventory.set("main", slot, "test:junk 99");
  }

  // Declared first because the engine reference and the player below are taken from it.
  TestWorld world;
  Engine& engine = world.engine();
  TestPlayer ann = world.join("ann");
  double mined = 0;
};

TEST_F(DroppedItems, AreThrownByWhoeverStandsThereAndElsePop) {
  ann.look(90);
  const auto* thrown = as<DroppedItem>(engine.actions.spawn_item({1, 0, 0}, "test:coal"));
  const auto* popped = as<DroppedItem>(engine.actions.spawn_item(kAway, "test:coal"));
  EXPECT_LT(distance(thrown->velocity(), {0, 2, 3}), 1e-9);
  EXPECT_THAT(1 / std::abs(popped->velocity().x), AllOf(Ge(1), Le(5)));

  // Out of reach of both items, so only the clock decides. The popped one is ready between 0.9 and
  // 1.2 seconds, the thrown one between 1.2 and 2.2.
  ann.go_to({-8, -0.5, 0});
  world.step(0.9);
  EXPECT_FALSE(popped->collect);
  world.step(0.3);
  EXPECT_TRUE(popped->collect);
  EXPECT_FALSE(thrown->collect);
  world.step(1);
  EXPECT_TRUE(thrown->collect);
  EXPECT_EQ(thrown->velocity(), Vec3{});
}

TEST_F(DroppedItems, ExperienceWaitsUntilCollectableAndIsPaidOnce) {
  fill_pack();
  drop_items(engine, kAway, 3, "test:coal 2", {Skill::miner, 5});
  // An empty stack carries experience alone. The sum is 3 * 5 + 1 = 16, and this item vanishes
  // once it is paid, which leaves three.
  drop_items(engine, kAway, 1, {}, {Skill::miner, 1});
  ann.go_to({8, -0.5, 0});
  world.step(0.5);
  EXPECT_EQ(mined, 0);

  // They popped apart when dropped, so they are put back within reach.
  for (Entity* item : world.entities(ItemEntity::kName)) item->set_pos(kAway);
  world.step(2);
  EXPECT_EQ(mined, 16);
  EXPECT_EQ(world.dropped_items().size(), 3u);

  ann->inventory.clear("main");
  world.step(1);
  EXPECT_EQ(ann.count("test:coal"), 6);
  EXPECT_EQ(mined, 16);
}

TEST_F(DroppedItems, ArmourGoesToItsOwnSlotFirst) {
  ann->inventory.set_size("leggings", 1);
  ItemDef leggings;
  leggings.groups = {{"leggings", 1}};
  engine.items.register_tool("armour:leggings_test", leggings);
  lay("armour:leggings_test");
  lay("armour:leggings_test");
  world.step();

  EXPECT_EQ(ann->inventory.get("leggings", 1).name, "armour:leggings_test");
  EXPECT_EQ(ann.count("armour:leggings_test"), 1);
  EXPECT_THAT(world.sounds(), Contains("item_drop_pickup").Times(2));
}

TEST_F(DroppedItems, ArePulledInAndSettleWhenThePlayerGoes) {
  lay("test:coal", {1.7, 0, 0});
  world.step(1);
  EXPECT_EQ(ann.count("test:coal"), 1);

  DroppedItem& left = lay("test:coal", {1.6, -0.33, 0});
  left.set_velocity({});
  world.step();
  ann.go_to({-20, -0.5, 0});
  world.step(2);
  EXPECT_LT(distance(left.pos(), {1.6, -0.33, 0}), 0.5);
  // The item must have its collision box again once the pull ends, or nothing would hold it up.
  EXPECT_NE(left.body().box, Box{});
}

TEST_F(DroppedItems, PunchTakesWhatFitsAndAGhostTakesNothing) {
  fill_pack();
  ann->inventory.set("main", 2, "test:coal 59");
  ann.punch(lay("test:coal 99", kAway));
  // The stack of 59 has room for 40 of the 99, so 59 stay on the ground.
  EXPECT_THAT(world.dropped_items(), ElementsAre("test:coal 59"));

  ann->inventory.clear("main");
  world.default_().isghost.set("ann");
  ann.punch(lay("test:coal"));
  world.step();
  EXPECT_EQ(ann.count("test:coal"), 0);
}

TEST_F(DroppedItems, SpentArrowWaitsForRoom) {
  engine.objects.register_entity<SpentArrow>("test:arrow");
  fill_pack();
  engine.objects.spawn("test:arrow", {});
  // Marked as already taken, so it must not be given out again: of two arrows, one reaches the
  // pack and one entity remains.
  as<Ammo>(engine.objects.spawn("test:arrow", {}))->collected = true;
  world.step();
  ann->inventory.clear("main");
  world.step();

  EXPECT_EQ(ann.count("test:arrow"), 1);
  EXPECT_EQ(world.entities("test:arrow").size(), 1u);
}

TEST_F(DroppedItems, BurnInLavaAndDriftDownstream) {
  world.set({8, 0, 0}, "default:liquid_lava_source");
  lay("test:coal", kAway);
  world.set({8, 0, 8}, "default:liquid_water_flowing", 5);
  world.set({7, 0, 8}, "default:liquid_water_flowing", 6);
  // The lowest neighbouring level, 4 against 5 and 6, sets the direction, so the item drifts along
  // z only.
  world.set({8, 0, 9}, "default:liquid_water_flowing", 4);
  const DroppedItem& afloat = lay("test:wood", {8, 0, 8});
  world.step();

  EXPECT_THAT(world.dropped_items(), ElementsAre("test:wood"));
  EXPECT_THAT(world.sounds(), Contains("builtin_item_lava"));
  EXPECT_EQ(afloat.velocity().x, 0);
  EXPECT_EQ(afloat.velocity().z, 0.5);
}

TEST_F(DroppedItems, ComeBackFromTheMapStoreCollectableAndOlder) {
  // Wear and a quoted text show that the stack survives being written out and read back.
  const ItemStack tool("test:tool", 1, 500, "a \"boon\"");
  drop_items(engine, kAway, 1, tool, {Skill::miner, 2});
  // Going 500 nodes away unloads the land with the item, and coming back loads it as a new entity,
  // so pointers from before the trip must not be used.
  const auto go_away_for = [&](double seconds) {
    ann.go_to({500, -0.5, 0});
    world.step(seconds);
    ann.go_to({0, -0.5, 0});
    world.step(0.3);
  };

  go_away_for(0.3);
  const auto items = world.entities(ItemEntity::kName);
  ASSERT_EQ(items.size(), 1u);
  const DroppedItem& item = *as<DroppedItem>(items[0]);
  EXPECT_EQ(item.item(), tool);
  EXPECT_EQ(item.xp.skill, Skill::miner);
  // Collectable at once, although less than the usual second has passed since the drop.
  EXPECT_TRUE(item.collect);

  // The time away counts towards its age.
  go_away_for(300);
  EXPECT_THAT(world.dropped_items(), IsEmpty());
}

TEST(DroppedItemSettings, LimitItsLife) {
  const struct {
    NameMap<std::string> settings;
    double seconds;
    std::size_t left;
  } cases[] = {{{{"remove_items", "2"}}, 2.5, 0}, {{{"remove_items", "0"}}, 301, 1}, {{{"items_ttl", "1"}}, 1.5, 0}};
  for (const auto& [settings, seconds, left] : cases) {
    TestWorld world({.settings = settings});
    // No player joins, so the land has to be kept active for the item to age.
    world.keep_active(Area::around({}, 4));
    world.engine().actions.spawn_item({}, "test:coal");
    world.step(seconds);
    EXPECT_EQ(world.dropped_items().size(), left) << settings.begin()->first;
  }
}

}  // namespace
}  // namespace hollowdeep
