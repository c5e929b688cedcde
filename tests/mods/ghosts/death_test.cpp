/*
 * Covers what a player goes through from the moment of death: the choice screen, ghost life, quick
 * reincarnation and its penalties. A death opens "ghosts:unlocked"; closing it makes the player a
 * ghost with the items in a detached store, while g_reinc brings the player back at the spawn
 * point with items dropped and a smaller pack. Most tests use GhostWorld's helpers to die or to
 * become a ghost, then read Default's tables, the HUD and the inventories. Several leave, rejoin
 * or restart in the middle, as the pending state must survive that.
 */
#include "mods/default/player/inventory_names.h"
#include "tests/mods/ghosts/ghost_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

struct Death : GhostWorld {};

TEST_F(Death, OffersTheChoiceOnTheSpotAndHoldsThePlayerAlive) {
  d().lang["ann"] = "ru";
  ann.go_to({9, -0.5, 9});
  die();
  EXPECT_EQ(ann.screen().name, "ghosts:unlocked");
  EXPECT_THAT(ann.screen().text, AllOf(HasSubstr("Приветствуем в ином мире!"), HasSubstr("#cc7700")));
  EXPECT_EQ(ann->pos(), (Vec3{9, -0.5, 9}));
  EXPECT_EQ(ann->nametag_colour.a, 0);

  // While the choice is open, damage is undone on the next step, so the player cannot die a second
  // time behind the screen.
  ann->set_hp(3);
  world.step();
  EXPECT_EQ(ann->hp(), 20);
}

TEST_F(Death, EscapeMakesAGhostWhoseItemsAreStored) {
  ann.give("default:dirt 5");
  // One tree in the grid is enough to fill the crafting preview. The check before closing makes
  // sure of that, so the empty preview in the store later on means something.
  ann->inventory.set("craft", 2, "default:tree");
  // A list outside the usual set, to show that the store takes whatever lists the player has.
  ann->inventory.set_size("late", 2);
  ann->inventory.set("late", 2, "default:coal 3");
  d().g_blocks_count["ann"] = 44;
  die();
  ASSERT_FALSE(ann->inventory.is_empty("craftpreview"));
  ann.close();
  ann.leave();  // before any step could mirror the store
  world.restart();
  world.join("ann");

  EXPECT_TRUE(ann->inventory.is_empty("main"));
  const Inventory& store = *world.engine().detached.find("ghosts:ann");
  EXPECT_EQ(store.get("main", 1), "default:dirt 5");
  EXPECT_EQ(store.get("craft", 2), "default:tree");
  EXPECT_EQ(store.get("late", 2), "default:coal 3");
  EXPECT_TRUE(store.is_empty("craftpreview"));
  // The 44 set before the death does not carry over into the ghost life.
  EXPECT_EQ(hud_text("gm_counter"), "GM: 9");

  rejoin();
  // HUD and ghost physics belong to the session and have to be set up again on joining.
  EXPECT_EQ(hud_text("ghostly_vision"), "huds_gv.png");
  EXPECT_EQ(ann->physics.speed, 0.5);
  EXPECT_EQ(ann->physics.jump, 1.05);
}

TEST_F(Death, NoScreenReachesTheStoredItems) {
  ann.give("default:dirt 5");
  die();
  ann.close();
  auto bob = world.join("bob");
  bob.give("default:stone 2");
  // As a dishonest client's screen, or the editor's form tester, could name the store.
  for (TestPlayer* player : {&ann, &bob})
    (*player)->show_form("any", "size[8,8]list[detached:ghosts:ann;main;0,0;8,4;]list[current_player;main;0,5;8,4;]");

  // Each attempt must move 0 items: out of the store, into it, by its owner, and between two of
  // its own slots.
  EXPECT_EQ(bob.move(detached_slot("ghosts:ann", "main", 1), {"main", 9}), 0);
  EXPECT_EQ(bob.move({"main", 1}, detached_slot("ghosts:ann", "main", 2)), 0);
  EXPECT_EQ(ann.move(detached_slot("ghosts:ann", "main", 1), {"main", 9}), 0);
  EXPECT_EQ(ann.move(detached_slot("ghosts:ann", "main", 1), detached_slot("ghosts:ann", "main", 3)), 0);
  EXPECT_EQ(world.engine().detached.find("ghosts:ann")->get("main", 1), "default:dirt 5");
  EXPECT_TRUE(ann->inventory.is_empty("main"));
}

// Another unit's inventory of one player could once be named like the ghost store of another.
TEST(GhostStore, NoOtherPlayersInventoryIsEverTheStore) {
  // Joined with underscores, the two names of a pair run together: ghosts_ + y_wikki and ghosts_y
  // + _wikki both spell ghosts_y_wikki. The second pair does the same with _sort.
  const std::pair<const char*, const char*> kNames[] = {{"y_wikki", "ghosts_y"}, {"x_sort", "ghosts_x"}};
  for (const auto& [ghost_name, other_name] : kNames) {
    SCOPED_TRACE(ghost_name);
    TestWorld world;
    auto ghost = world.join(ghost_name);
    ghost.give("default:diamond 40");
    ghost->set_hp(0);
    world.step(0.2);
    ghost.submit({{"g_close", ""}});
    world.step();
    ghost.leave();

    auto other = world.join(other_name);
    world.join(ghost_name);
    other->inventory.set("main", 28, "default:gold_ingot 99");
    other->inventory.set("main", 29, "default:gold_ingot 99");
    // Sorting makes the other player's sort inventory take in the gold, which would land in the
    // ghost store if the two were one.
    other.submit({{"sort_horz", ""}});
    other.leave();
    world.join(other_name);

    EXPECT_EQ(other.count("default:diamond"), 0);
    EXPECT_EQ(other.count("default:gold_ingot"), 198);
    const Inventory& store = *world.engine().detached.find(ghost_store_name(ghost_name));
    EXPECT_EQ(store.get("main", 1), "default:diamond 40");
    EXPECT_EQ(store.count("main", "default:gold_ingot"), 0);
  }
}

TEST_F(Death, QuickReincarnationDropsEverythingAndShrinksThePack) {
  ann.go_to({20, -0.5, 0});
  ann.give("default:dirt 5");
  ann->inventory.set("craft", 2, "default:tree");
  // The wormhole list is spared: its coal is still there afterwards and is missing from the drops.
  ann->inventory.set("wormhole", 1, "default:coal");
  die();
  ann.submit({{"g_reinc", ""}});

  EXPECT_THAT(world.dropped_items(), ElementsAre("default:dirt 5", "default:tree"));
  // Items fall near the place of death at x = 20, between 19.9 and 23.1, not at the spawn point.
  for (const Entity* item : world.entities(ItemEntity::kName)) EXPECT_NEAR(item->pos().x, 21.5, 1.6);
  EXPECT_EQ(ann->pos(), d().spawn_pos);
  EXPECT_EQ(ann->inventory.get("wormhole", 1), "default:coal");

  world.step(1);
  EXPECT_FALSE(ann->open_form) << "an answered choice must not come up again";
  EXPECT_FALSE(d().immortal.has("ann"));
  EXPECT_EQ(ann->hp(), 20);
  rejoin();
  EXPECT_EQ(ann->inventory.size("main"), 35);
}

TEST_F(Death, EachDeathAsAGhostDoublesThePenaltyDownToOneSlot) {
  // One ordinary death costs 1 slot of 36. Two ghost deaths double that to 4, leaving 32. The
  // second row goes on with the same player, and the pack stops shrinking at one slot.
  for (const auto& [ghost_deaths, slots] : {std::pair{2, 32}, {4, 1}}) {
    for (int i = 0; i < ghost_deaths; ++i) become_ghost();
    die();
    ann.submit({{"g_reinc", ""}});
    world.step();
    EXPECT_EQ(ann->inventory.size("main"), slots);
    EXPECT_EQ(ann->physics.speed, 1);
    EXPECT_EQ(hud_text("gm_counter"), "");
  }
}

TEST_F(Death, AnswersCountOnlyWhileTheChoiceIsPending) {
  ann.give("default:dirt 5");
  // No choice is open yet, so each of these answers must be ignored and the dirt stays in the
  // pack.
  for (const char* field : {"g_close", "g_reinc", "quit"}) ann.forge("ghosts:unlocked", {{field, ""}});
  EXPECT_EQ(ann.count("default:dirt"), 5);

  become_ghost();
  ann.forge("ghosts:unlocked", {{"g_reinc", ""}});
  EXPECT_TRUE(d().isghost.has("ann"));
}

TEST_F(Death, NeitherAnotherScreenNorLeavingEvadesTheChoice) {
  die();
  world.step(1);
  // Another screen replaces the choice on the client. Once that is closed, the choice has to come
  // back.
  ann->show_form("notice", Form(1, 1));
  ann.close();
  world.step();
  EXPECT_EQ(ann.screen().name, "ghosts:unlocked");
  rejoin();
  EXPECT_EQ(ann.screen().name, "ghosts:unlocked");
  ann.submit({{"g_reinc", ""}});
  EXPECT_FALSE(d().ghosts.has("ann"));
  EXPECT_FALSE(d().immortal.has("ann"));
}

TEST_F(Death, WithoutTheReminderItLeadsStraightToTheGhostLife) {
  // Switches the reminder off, after which a death makes a ghost at once without a screen to
  // close.
  ann.forge("", {{"g_rem", ""}});
  die();
  EXPECT_FALSE(ann->open_form);
  EXPECT_TRUE(d().isghost.has("ann"));
}

TEST_F(Death, AGhostFadesUntilItDiesAgain) {
  become_ghost();
  ann->set_hp(5);
  world.step(79);
  EXPECT_EQ(ann->hp(), 20);
  // Crosses the first deadline, which falls between 79 and 81 seconds: the maximum drops to 19 and
  // the next wait is twice as long, about 160 seconds with one already gone.
  world.step(2);
  EXPECT_EQ(ann->hp(), 19);
  EXPECT_NEAR(d().ghosts_maxhp["ann"].time_before_diminish, 159, 0.2);

  // Skips the long decline: with no time left and a maximum of 1, the next loss kills the ghost
  // and opens the choice again.
  d().ghosts_maxhp["ann"] = {.time_before_diminish = 0, .max_hp = 1};
  world.step(0.3);
  EXPECT_EQ(ann.screen().name, "ghosts:unlocked");
  EXPECT_EQ(d().deaths_count.get("ann"), 1);
  ann.close();
  EXPECT_EQ(d().g_blocks_count.get("ann"), 10);
  EXPECT_TRUE(d().ghosts_maxhp["ann"].enabled);
}

TEST_F(Death, AGhostsTwentyFirstPassLeavesEctoplasmWhereThereIsRoom) {
  world.set({6, 0, 0}, "default:torch", 1);
  become_ghost();
  // One round visits x = 5 and then x = 6, so each node is passed once per round.
  const auto walk = [&](int times) {
    for (int i = 0; i < times * 2; ++i) {
      ann.go_to({5.0 + i % 2, -0.5, 0});
      world.step();
    }
  };
  walk(20);
  EXPECT_EQ(world.node({5, 0, 0}), "air");
  walk(1);
  // The 21st pass leaves ectoplasm on the free node, while the torch, passed just as often, must
  // not be replaced.
  EXPECT_EQ(world.node({5, 0, 0}), "ghosts:ectoplasm");
  EXPECT_EQ(world.node({6, 0, 0}), "default:torch");
}

TEST_F(Death, ChoosingTheGhostLifeEarnsAnAchievement) {
  die();
  ann.submit({{"g_reinc", ""}});
  world.step();
  EXPECT_FALSE(has_got(d(), "ann", "award_isghost1"));
  become_ghost();
  EXPECT_TRUE(has_got(d(), "ann", "award_isghost1"));
}

TEST_F(Death, DyingWithABoonLeavesNoTraceInThePhysics) {
  const Physics plain = ann->physics;
  ann.wield({"enchantment:pick_iron", 1, 0, "Hyper 5;Antigravity 3"});
  world.step();
  // Dies twice with the boon tool's factors in force, the second time as a ghost whose own physics
  // differ. Once alive and empty-handed, the player must be back at the plain values.
  become_ghost();
  die();
  ann.submit({{"g_reinc", ""}});
  ann.wield({});
  world.step();
  EXPECT_DOUBLE_EQ(ann->physics.speed, plain.speed);
  EXPECT_DOUBLE_EQ(ann->physics.jump, plain.jump);
}

TEST_F(Death, OperatorsCommands) {
  ann.grant("server");
  ann.say("/giveme_items");
  ann.say("/isghost");
  ann.say("/ann");
  world.step();
  EXPECT_FALSE(ann->inventory.is_empty("main"));
  EXPECT_EQ(hud_text("gm_counter"), "GM: 0");
  EXPECT_EQ(ann.screen().name, "fake announce");

  // The announcement is a fake, so answering it must not end the ghost state. The command below
  // does, as it switches the state back.
  ann.submit({{"g_fake_reinc", ""}});
  EXPECT_TRUE(d().isghost.has("ann"));
  ann.say("/isghost");
  world.step();
  EXPECT_EQ(hud_text("gm_counter"), "");
}

}  // namespace
}  // namespace hollowdeep
