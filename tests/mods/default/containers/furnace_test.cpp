/*
 * Runs a furnace cycle by cycle with small recipes of its own, so that fuel, progress and output
 * can be counted exactly. The constructor registers the recipes, sets the furnace and runs its
 * first cycle; the tests load lists directly through the node's inventory, or through ann's screen
 * where permissions matter. The ordinary track uses src, fuel and dst, the ghost track the same
 * names with a g in front.
 */
#include "mods/default/default.h"
#include "mods/default/forms/node_screen.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

constexpr NodePos kSpot{3, 0, 0};

class Furnace : public Test {
 protected:
  // An ore takes 2 seconds to become a bar and a twig burns for 3, so no twig ends together with a
  // bar. The first cycle also puts one ectoplasm into gdst, which later counts include.
  Furnace() {
    Recipes& recipes = world.engine().recipes;
    for (const char* item : {"test:ore", "test:bar", "test:twig"}) world.engine().items.register_craftitem(item, {});
    recipes.cooking("test:bar", "test:ore", 2);
    recipes.fuel("test:twig", 3);
    world.set(kSpot, "default:furnace");
    run();
  }

  // Steps until the cycle has run that often, which shows in the infotext being written.
  void run(int times = 1) {
    for (int i = 0; i < times; ++i) {
      world.meta(kSpot).set("infotext", "");
      // Gives up after ten steps, so a furnace that has stopped makes a test fail instead of
      // hanging it.
      for (int steps = 0; steps < 10 && infotext().empty(); ++steps) world.step();
    }
  }
  std::string infotext() { return world.meta(kSpot).get("infotext"); }
  void load(std::string_view list, const ItemStack& stack) { world.inventory(kSpot).set(list, 1, stack); }
  int count(std::string_view list, std::string_view item) { return world.inventory(kSpot).count(list, item); }
  int put(const ItemStack& stack, std::string list) {
    ann->inventory.set("main", 1, stack);
    return ann.move({"main", 1}, node_slot(kSpot, std::move(list)));
  }

  TestWorld world{{.on_disk = true}};
  TestPlayer ann = world.join("ann");
};

TEST_F(Furnace, GoesOutBetweenFuelItemsAndTheLastGivesOneStepMore) {
  EXPECT_EQ(count("gdst", "ghosts:ectoplasm"), 1);
  load("src", "test:ore 9");
  load("fuel", "test:twig 2");

  std::vector<std::string> seen;
  for (int i = 0; i < 9; ++i) {
    run();
    // An active furnace shows its progress through the recipe, where one of two seconds is 50%.
    // The node is unlit for one cycle between the twigs, though cooking goes on.
    seen.push_back(world.node(kSpot) == "default:furnace" ? "idle" : infotext());
  }
  EXPECT_THAT(seen, ElementsAre("idle", "Furnace active: 50%", "Furnace active: 100%", "idle", "Furnace active: 100%",
                                "Furnace active: 50%", "idle", "idle", "idle"));
  EXPECT_EQ(count("dst", "test:bar"), 3);
  // Three bars take six steps, and the seventh has begun a fourth bar.
  EXPECT_EQ(world.meta(kSpot).get_int("src_time"), 1);  // seven steps from two fuel items of three
  EXPECT_EQ(infotext(), "Furnace out of fuel");
}

TEST_F(Furnace, TheGhostTrackAddsEctoplasmAlsoWhileItBurnsEmpty) {
  load("gsrc", "test:ore");
  load("gfuel", "test:twig");
  // Longer than the twig and the ore last, so the later cycles have nothing left to cook.
  run(8);
  EXPECT_EQ(count("gdst", "test:bar"), 1);
  EXPECT_EQ(count("gdst", "ghosts:ectoplasm"), 1 + 1 + 2);
}

TEST_F(Furnace, AFullOutputKeepsTheSource) {
  // All four output slots hold full stacks of something else, so the bar fits nowhere and the ore
  // must not be used up.
  world.inventory(kSpot).set_slots("dst", std::vector<ItemStack>(4, "default:dirt 99"));
  load("src", "test:ore");
  load("fuel", "test:twig");
  run(3);
  EXPECT_EQ(count("src", "test:ore"), 1);
  EXPECT_THAT(world.log_lines(), Contains("There's no place in furnace output for 'test:bar'"));
}

TEST_F(Furnace, GhostlyFuelGetsInByWayOfTheSourceAndEveryTakeIsReported) {
  ann.rightclick(kSpot);
  EXPECT_EQ(put("ghosts:ghostly_block 2", "src"), 2);
  // Putting this block straight into the fuel list is refused, but a move between two lists of the
  // furnace is accepted.
  EXPECT_EQ(ann.move(node_slot(kSpot, "src"), node_slot(kSpot, "fuel")), 2);

  std::vector<ItemStack> reported;
  // The callback refers to a local vector, so it must not be called once this test has ended.
  world.default_().services.on_furnace_craft = [&](const ItemStack& stack, Player&) { reported.push_back(stack); };
  ann.move(node_slot(kSpot, "fuel"), {"main", 5});
  EXPECT_THAT(reported, ElementsAre("ghosts:ghostly_block 2"));
}

TEST_F(Furnace, TheGhostTrackRefusesTheLiving) {
  world.default_().isghost.set("ann");
  ann.rightclick(kSpot);
  EXPECT_EQ(put("ghosts:ghostly_block", "gfuel"), 1);

  // Permission has to be checked at each move and not only when the screen is opened. Putting in,
  // taking out and moving within the ghost track are all refused now.
  world.default_().isghost.erase("ann");  // the screen stays open
  EXPECT_EQ(put("test:ore", "gsrc"), 0);
  EXPECT_EQ(ann.move(node_slot(kSpot, "gdst"), {"main", 5}), 0);
  EXPECT_EQ(ann.move(node_slot(kSpot, "gfuel"), node_slot(kSpot, "gsrc")), 0);
}

TEST_F(Furnace, ABurningOneRefreshesItsViewersUntilTheyClose) {
  load("src", "test:ore 9");
  load("fuel", "default:coal");
  run(2);
  ann.rightclick(kSpot);
  world.step(2);
  EXPECT_EQ(ann.screen().name, node_form_name("default:furnace", kSpot));
  const std::string earlier = ann.screen().text;
  world.step(1);
  EXPECT_NE(ann.screen().text, earlier);

  // A refresh after this must not open the screen again, although the furnace is still burning.
  ann.close();
  world.step(2);
  EXPECT_EQ(ann.screen().name, "");
}

TEST_F(Furnace, ADesertOneBurnsOnAfterARestartAndSpillsWhenDugByHand) {
  world.set(kSpot, "default:desert_furnace");
  load("src", "default:cobble 2");
  load("fuel", "default:coal");
  run(2);
  world.restart();
  world.join("ann");
  world.step(20);
  // The two cobble are cooked long before this, so it is the coal that keeps the furnace lit.
  EXPECT_EQ(world.node(kSpot), "default:desert_furnace_active");

  ann.wield({});
  ann.dig(kSpot);
  world.step();
  // Both tracks spill: the stone comes from the ordinary output and the ectoplasm from the ghost
  // one.
  EXPECT_THAT(world.dropped_items(), IsSupersetOf({"default:stone 2", "ghosts:ectoplasm"}));
}

}  // namespace
}  // namespace hollowdeep
