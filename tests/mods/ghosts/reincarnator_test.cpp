/*
 * Takes a player through death and back to life at a reincarnator, and follows the ghostly blocks
 * that pay for it as objects in the world. The usual path is to build the altar, become a ghost,
 * open its screen, charge it with blocks and submit the request; other tests leave out or forge a
 * step and expect a refusal.
 */
#include "mods/default/forms/node_screen.h"
#include "tests/mods/ghosts/ghost_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

constexpr char kBlock[] = "ghosts:ghostly_block";
constexpr NodePos kAltar{20, 5, 0};

struct Reincarnator : GhostWorld {
  // Lays a floor of 5 by 5 below the altar and a pillar 2 high on each corner, 33 nodes in all.
  // With "air" the reincarnator stands bare.
  void build(std::string_view material) {
    world.fill(Area{{-2, -1, -2}, {2, -1, 2}}.moved(kAltar), material);
    for (const int x : {-2, 2})
      for (const int z : {-2, 2}) world.fill(Area{{x, 0, z}, {x, 1, z}}.moved(kAltar), material);
    world.set(kAltar, "ghosts:reincarnator");
  }

  void open() {
    ann.rightclick(kAltar);
    world.step(1);
  }

  // Puts the stack straight into the slot, replacing what was there; submitting `g_chk` is what
  // makes the altar take it in.
  void charge(const ItemStack& stack) {
    world.inventory(kAltar).set("gb_place", 1, stack);
    ann.submit({{"g_chk", ""}});
  }
};

TEST_F(Reincarnator, ReturnsAShareThatFollowsTheMaterial) {
  // The dirt returned follows the efficiency: 20% of 15 is 3 and 100% is 15, but at 0% one still
  // comes back. With no structure nothing does, and the empty slot reads as wear 0.
  const struct {
    const char *material, *finished, *efficiency;
    int dirt, wear;
  } rows[] = {{"default:stone", "by 100%", "Efficienty: 20%", 3, 1200},
              {"default:diamondblock", "by 100%", "Efficienty: 100%", 15, 1000},
              {"default:cobble", "by 100%", "Efficienty: 0%", 1, 1000},
              {"air", "by 0%", "Efficienty: 0%", 0, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.material);
    build(row.material);
    ann->inventory.set_slots("main", {{"default:dirt", 15}, {"zutools:ghostpick_tool_2000", 1, 1000}});
    become_ghost();
    open();
    EXPECT_THAT(ann.screen().text, AllOf(HasSubstr(row.finished), HasSubstr(row.efficiency)));
    charge({kBlock, 3});
    d().player_vw["ann"] = 50;
    ann.submit({{"g_rei", ""}});
    world.step(1);

    EXPECT_FALSE(d().isghost.has("ann"));
    EXPECT_FALSE(ann->open_form);
    EXPECT_EQ(ann->hp(), 20);
    EXPECT_EQ(ann->physics.speed, 1);
    EXPECT_EQ(ann.count("default:dirt"), row.dirt);
    EXPECT_EQ(ann->inventory.get("main", 2).wear, row.wear);
    // Where nothing was returned, the stack stays in the ghost's stored inventory instead of being
    // lost.
    EXPECT_EQ(d().ginvs["ann"]["main"][0], row.dirt ? "" : "default:dirt 15");
    // Three blocks went in and one was spent.
    EXPECT_EQ(world.meta(kAltar).get("stored"), "2");
    EXPECT_FALSE(world.map().timer(kAltar));
  }
}

TEST_F(Reincarnator, NeedsEnoughGhostlyBlocksAndARealNode) {
  build("default:stone");
  d().g_blocks_count["ann"] = 44;
  become_ghost();
  open();
  charge({kBlock, 8});
  charge("default:stone 9");
  // Only ghostly blocks are taken in, so the stone stays in the slot.
  EXPECT_EQ(world.inventory(kAltar).get("gb_place", 1), "default:stone 9");
  world.step(1);
  EXPECT_THAT(ann.screen().text, HasSubstr(" +8"));
  ann.submit({{"g_rei", ""}});
  EXPECT_TRUE(d().isghost.has("ann"));

  // With 99 stored here, a shortage of blocks cannot be the reason for the refusal; there is no
  // reincarnator at this position.
  world.meta({0, -1, 0}).set("stored", "99");
  ann.forge(node_form_name("ghosts:reincarnator", {0, -1, 0}), {{"g_rei", ""}});
  EXPECT_TRUE(d().isghost.has("ann"));
}

TEST_F(Reincarnator, AnswersOnlyThoseItShowsItsScreenTo) {
  build("default:diamondblock");
  // The altar has plenty to pay with, so the forged requests can fail only because its screen was
  // not opened.
  world.meta(kAltar).set("stored", "50");
  world.inventory(kAltar).set("gb_place", 1, {kBlock, 5});
  ann->inventory.set_slots("main", {{"default:dirt", 15}});
  become_ghost();

  const std::string name = node_form_name("ghosts:reincarnator", kAltar);
  ann.forge(name, {{"g_chk", ""}});
  ann.forge(name, {{"g_rei", ""}, {"quit", "true"}});
  world.step(1);
  EXPECT_TRUE(d().isghost.has("ann"));
  EXPECT_EQ(world.meta(kAltar).get("stored"), "50");
  EXPECT_EQ(world.inventory(kAltar).get("gb_place", 1), ItemStack(kBlock, 5));

  open();
  ann.submit({{"g_rei", ""}});
  EXPECT_FALSE(d().isghost.has("ann"));
  EXPECT_EQ(ann.count("default:dirt"), 15);
  // One is paid out of the 50 stored. The 5 in the slot do not count until `g_chk` takes them in.
  EXPECT_EQ(world.meta(kAltar).get("stored"), "49");
}

TEST_F(Reincarnator, TurnsTheLivingAwayAndNeverCoversTheChoice) {
  build("default:stone");
  open();
  ann.submit({{"g_rei", ""}});
  world.step(0.2);
  EXPECT_EQ(ann.screen().name, "ann_is_not_a_ghost");
  ann.close();

  open();
  // Death comes while the altar's screen is open; two seconds later the altar must not have drawn
  // its screen over the ghost's choice.
  die();
  world.step(2);
  EXPECT_EQ(ann.screen().name, "ghosts:unlocked");
  EXPECT_FALSE(world.map().timer(kAltar));
}

struct GhostlyBlocks : GhostWorld {
  GhostlyBlocks() {
    world.set({3, 0, 0}, "default:dirt");
    ann.dig({3, 0, 0});
  }
  // Looked up anew on each call, because tests restart the world or lay a new block, and a kept
  // reference would not follow.
  Entity& block() { return *world.entities(kBlock).at(0); }
};

TEST_F(GhostlyBlocks, AreThereOnlyNearAGhostAndOutliveARestart) {
  const Appearance look = block().appearance;
  world.restart();
  world.join("ann");
  EXPECT_EQ(block().appearance.textures, look.textures);
  EXPECT_FALSE(block().body().physical);

  become_ghost();
  EXPECT_TRUE(block().body().physical);
  // The block lies at x 3, so the ghost is now 6 nodes off and the block's box is empty.
  ann.go_to({9, -0.5, 0});
  world.step();
  EXPECT_EQ(block().body().box, Box{});

  ann.go_to({1, -0.5, 0});
  // Bob is alive, so his click must leave the block for ann to take.
  world.join("bob").rightclick(block());
  ann.rightclick(block());
  EXPECT_EQ(ann.count(kBlock), 1);
  EXPECT_THAT(world.entities(kBlock), IsEmpty());

  ann.rightclick({2, -1, 0});
  EXPECT_EQ(ann.count(kBlock), 0);
  EXPECT_EQ(block().pos(), (Vec3{2, 0, 0}));
}

TEST_F(GhostlyBlocks, StayWhenThePackIsFull) {
  become_ghost();
  // One dirt in each of the 36 slots leaves none that could take a different item.
  ann->inventory.set_slots("main", std::vector<ItemStack>(36, "default:dirt"));
  ann.rightclick(block());
  ann.punch(block());
  ASSERT_THAT(world.entities(kBlock), SizeIs(1));

  ann->inventory.set("main", 9, {});
  world.step(2);
  ann.punch(block());
  EXPECT_EQ(ann.count(kBlock), 1);
  EXPECT_THAT(world.entities(kBlock), IsEmpty());
}

}  // namespace
}  // namespace hollowdeep
