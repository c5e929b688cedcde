/*
 * Checks who may light and defuse TNT and what a blast does to ground, players, containers and
 * objects. Some tests go the whole way from a placed node through a punch, which turns it into a
 * burning entity, to the blast when time is stepped. The others call boom directly with a centre,
 * an effector that may be null and a strength of 4. Damage shows at once after boom, whereas
 * movement and spilled items are looked at after a step.
 */
#include "mods/tnt/tnt.h"

#include "mods/default/player/inventory_names.h"
#include "tests/support/test_world.h"

namespace hollowdeep::tnt {
namespace {

struct Explosives : testing::Test {
  // Placing is done against the node below, so the TNT comes to lie at pos itself. There must be
  // ground under pos for that.
  void lay_and_light(NodePos pos) {
    ann.place("tnt:tnt", pos.below());
    ann.punch(pos);
  }

  TestWorld world;
  TestPlayer ann = world.join("ann");
};

TEST_F(Explosives, OnlyTheOwnerLightsItAndAnyoneMayDefuseIt) {
  auto bob = world.join("bob");
  ann.place("tnt:tnt", {3, -1, 0});
  bob.punch({3, 0, 0});
  EXPECT_EQ(world.node({3, 0, 0}), "tnt:tnt");

  ann.punch({3, 0, 0});
  // With all 36 slots full, the defused TNT has no room in bob's inventory and must fall to the
  // ground.
  bob->inventory.set_slots("main", std::vector<ItemStack>(36, "default:cobble 99"));
  bob.punch(*world.entities("tnt:tnt").at(0));
  EXPECT_EQ(bob->hp(), 19);
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("tnt:tnt"));
}

// A blast digs what a ghost may not dig by hand, so its owner lights it only alive.
TEST_F(Explosives, AGhostLightsNoneOfItsOwn) {
  ann.place("tnt:tnt", {3, -1, 0});
  world.default_().isghost.set("ann");
  ann->quiet_outcome.clear();
  ann.punch({3, 0, 0});
  EXPECT_EQ(world.node({3, 0, 0}), "tnt:tnt");
  EXPECT_THAT(world.entities("tnt:tnt"), testing::IsEmpty());
  EXPECT_THAT(ann->quiet_outcome, testing::HasSubstr("a ghost lights no TNT"));

  world.default_().isghost.set("ann", false);
  ann.punch({3, 0, 0});
  EXPECT_EQ(world.node({3, 0, 0}), "air");
  EXPECT_THAT(world.entities("tnt:tnt"), testing::SizeIs(1));
}

// What the console shows of a hurt: its cause, and who or what did it.
TEST_F(Explosives, AHurtNamesTheBlastOrTheFuse) {
  const auto hurts = [&] {
    std::vector<std::string> seen;
    for (const Event& event : std::exchange(world.events, {}))
      if (event.type == Event::Type::hp && event.change < 0)
        seen.push_back(cat(event.player, ": ", event.name, " ", event.text));
    return seen;
  };
  auto bob = world.join("bob");
  lay_and_light({3, 0, 0});
  bob.punch(*world.entities("tnt:tnt").at(0));
  EXPECT_THAT(hurts(), testing::ElementsAre("bob: entity tnt:tnt"));

  // No time is stepped here, so the TNT lit above does not go off and the hurt comes from the
  // direct blast alone.
  ann.go_to({0, 10, 0});
  boom(world.default_(), {6, 9.5, 0}, &*ann, 4);
  EXPECT_THAT(hurts(), testing::ElementsAre("ann: blast ann"));
}

TEST_F(Explosives, ABlastBreaksSoftGroundAndLightsOtherTntForGood) {
  world.fill({{12, -3, -8}, {28, -1, 8}}, "default:dirt");
  world.set({21, 0, 0}, "default:obsidian");
  world.set({20, 0, 6}, "tnt:tnt");
  lay_and_light({20, 0, 0});
  world.step(3.9);
  EXPECT_EQ(world.node({20, -1, 0}), "default:dirt");
  // The two steps bracket the fuse: nothing has happened after 3.9 seconds, and the blast has come
  // by 4.1.
  world.step(0.2);
  EXPECT_EQ(world.node({20, -1, 0}), "air");
  EXPECT_EQ(world.node({21, 0, 0}), "default:obsidian");

  // The first TNT is gone by now, so entity 0 is the one that the blast lit. Defusing would remove
  // it; that it remains shows that it can no longer be put out.
  ann.punch(*world.entities("tnt:tnt").at(0));
  EXPECT_EQ(world.entities("tnt:tnt").size(), 1u);
}

TEST_F(Explosives, DamageFallsWithDistanceCoverAndArmour) {
  const struct {
    double distance;
    bool behind_wall;
    int blast_percent, damage;
  } kCases[] = {{6, false, 100, 11}, {6, false, 50, 6}, {6, true, 100, 1}, {7.9, false, 100, 1}};
  for (const auto& each : kCases) {
    // The wall stands at x 3, between ann at x 0 and the blast at x 6. Obsidian withstands the
    // blast, so the case after the walled one needs the air fill to clear it away.
    world.fill({{3, 0, -5}, {3, 20, 5}}, each.behind_wall ? "default:obsidian" : "air");
    ann.go_to({0, 10, 0});
    ann->set_hp(20);
    // This is the share of the blast that gets through, so a lower number protects better: 50
    // leaves 6 of the 11 points.
    world.default_().armgr["ann"].set("blast", each.blast_percent);
    boom(world.default_(), {each.distance, 9.5, 0}, &*ann, 4);
    EXPECT_EQ(20 - ann->hp(), each.damage) << &each - kCases;
  }
}

TEST_F(Explosives, ABlastWithoutAnEffectorThrowsButDoesNotHurt) {
  // The floor must outlast the blast, or ann could fall and her movement would say nothing about
  // the push.
  world.fill({{-9, -1, -9}, {9, -1, 9}}, "default:obsidian");
  boom(world.default_(), {5, 0.6, 0}, nullptr, 4);
  world.step(0.5);
  EXPECT_EQ(ann->hp(), 20);
  EXPECT_LT(ann->pos().x, -0.5);

  ann.go_to({0, 10, 0});
  boom(world.default_(), {0, 9.5, 0}, nullptr, 4);
  world.step();
  EXPECT_GT(ann->pos().y, 10);
}

// A container that a blast reaches is gone, and what it held lies about as if it had been dug. A locked or a shared
// chest stands while it holds anything. The starter chest withstands it, as does the wormhole chest, whose lists are
// each player's own; Wikki's slots are the player's too.
TEST(Blast, SpillsWhatEachKindOfContainerHeld) {
  constexpr NodePos kBeside{2, 0, 0};
  struct Contents {
    const char* node;
    std::vector<std::pair<std::string, ItemStack>> lists;  // "" names ann's own list of the same name
    bool removed = true;
  };
  const Contents kKinds[] = {
      {"default:chest", {{"main", "default:diamond 10"}, {"main", "default:gold_ingot 7"}}},
      {"default:chest_locked", {{"main", "default:diamond 10"}}, false},
      {"default:shared_chest", {{"main", "default:diamond 10"}}, false},
      {"default:chest_dungeon", {{"main", "default:diamond 10"}}},
      {"default:furnace",
       {{"fuel", "default:gold_ingot 7"}, {"src", "default:diamond 2"}, {"gdst", "default:diamond 3"}}},
      {"ampforge:macerator",
       {{"src", "default:diamond 4"}, {"dst", "default:gold_ingot 9"}, {"components", "ampforge:overclock 2"}}},
      {"ampforge:miner",
       {{"pipe", "ampforge:mining_pipe 20"}, {"drill", "zutools:diamond_drill"}, {"discharge", "ampforge:re_battery"}}},
      {"default:enchantment_table", {{"itm", "default:diamond 5"}}},
      {"default:wormhole_chest", {{"", "default:diamond 10"}}, false},
      {"default:wikki", {{"", "default:diamond 1"}}},
      {"ruzevavi:chest", {{"", "default:apple 30"}}, false},
  };
  for (const Contents& kind : kKinds) {
    SCOPED_TRACE(kind.node);
    TestWorld world;
    auto ann = world.join("ann");
    auto bob = world.join("bob");
    bob.place(kind.node, kBeside.below());
    ASSERT_EQ(world.node(kBeside), kind.node);

    Inventory& wikki = *world.engine().detached.find(summon_inventory_name(*ann));
    const std::string wikki_list = wikki.lists().front().name;
    for (const auto& [list, stack] : kind.lists) {
      if (!list.empty())
        world.inventory(kBeside).add(list, stack);
      else if (std::string_view(kind.node) == "default:wikki")
        wikki.add(wikki_list, stack);
      else if (std::string_view(kind.node) == "ruzevavi:chest")
        ann.rightclick(kBeside);
      else
        ann->inventory.add("wormhole", stack);
    }
    // Both go far beyond the blast. held does not look into bob's inventory, so anything that he
    // gathered would be missing from the count.
    ann.go_to({-40, -0.5, 0});
    bob.go_to({40, -0.5, 0});

    const auto held = [&](std::string_view item) {
      int count = 0;
      const auto add = [&](const ItemStack& stack) { count += stack.name == item ? stack.count : 0; };
      const auto add_all = [&](const Inventory* inventory) {
        if (inventory)
          for (const Inventory::List& list : inventory->lists()) std::ranges::for_each(list.slots, add);
      };
      for (const std::string& dropped : world.dropped_items()) add(ItemStack(dropped));
      // The container's own lists count just while it stands; once it is gone, its items have to
      // be found on the ground or in ann's lists.
      if (world.node(kBeside) == kind.node) add_all(&world.inventory(kBeside));
      add_all(&ann->inventory);
      add_all(&wikki);
      add_all(world.engine().detached.find(starter_supply_name(*ann)));
      return count;
    };
    // The counts are measured, not taken from the table, because opening the starter chest fills
    // it without the test adding the stack. Stacks of the same item share one entry.
    std::map<std::string, int> before;
    for (const auto& [list, stack] : kind.lists) before[stack.name] = held(stack.name);

    boom(world.default_(), {0, 0, 0}, &*ann, 4);
    world.step(0.5);
    EXPECT_EQ(world.node(kBeside) != kind.node, kind.removed);
    // Equal counts rule out loss as well as doubling. Wikki's diamond, for example, stays in ann's
    // own list though the node is gone, so dropping it too would give 2 instead of 1.
    for (const auto& [item, count] : before) EXPECT_EQ(held(item), count) << item;
  }
}

// Hangs where it is put, as a marker does, and takes no harm.
class Hanging final : public Entity {
 public:
  Hanging() { armour_groups = {{"immortal", 1}}; }
};

TEST(Blast, ShovesACartThatThenStopsOnItsRailsButNotWhatNothingWouldStop) {
  // The type is registered in the hook that runs before the game starts, so that spawn can find it
  // by name later.
  TestWorld world({.before_start = [](Game& game) { game.engine.objects.register_entity<Hanging>("test:hanging"); }});
  auto ann = world.join("ann");
  ann.go_to({-6, -0.5, 0});  // out of reach, behind the blast: its punch pushes the cart away too
  world.fill({{0, -1, -3}, {20, -1, 3}}, "default:obsidian");
  world.fill({{9, 0, 0}, {20, 0, 0}}, "default:rail");
  const ObjectId cart = world.engine().objects.spawn("carts:cart", {10, 0.3, 0})->id();
  const Entity* hanging = world.engine().objects.spawn("test:hanging", {8, 1, 2});

  boom(world.default_(), {3, 0.6, 0}, &*ann, 4);
  EXPECT_GT(world.engine().objects.find(cart)->velocity().x, 0);
  // Hanging has no code that would slow it down, so even a small push would carry it on without
  // end. Its velocity must therefore be exactly zero.
  EXPECT_EQ(hanging->velocity(), Vec3{});

  world.step(5);
  const Object* stopped = world.engine().objects.find(cart);
  EXPECT_EQ(stopped->velocity(), Vec3{});
  // The rails end at x 20, and half a node either way keeps the cart on the last of them.
  EXPECT_NEAR(stopped->pos().x, 20, 0.5);
  EXPECT_NEAR(stopped->pos().y, 0.3, 0.05);
}

}  // namespace
}  // namespace hollowdeep::tnt
