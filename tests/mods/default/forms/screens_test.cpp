/*
 * Reads the inventory forms as parsed text, and drives the summon and language screens through
 * test players who join, submit, leave and come back. The Summon fixture gives a test one world
 * and one player, and moves stacks from slot 1 of the pack into detached lists that carry the
 * player's name. SummonEnds runs one scenario through four ways for a session to end. Each of them
 * finishes with a new join, so the stacks are counted after they have had their chance to come
 * back.
 */
#include "mods/default/forms/inventory_screens.h"
#include "mods/default/forms/summon.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(InventoryScreens, SurvivalShowsASmallGridAndSummonsOnlyAfterTheRescue) {
  TestWorld world;
  Default& d = world.default_();
  const FormContents plain = read_form(get_default_fs(d, "ann").text());
  std::vector<int> grid;
  // Probes all nine craft slots. In a grid three wide, 2, 3, 5 and 6 are the right two columns of
  // the upper two rows.
  for (int slot = 1; slot <= 9; ++slot)
    if (plain.shows({}, "craft", slot)) grid.push_back(slot);
  EXPECT_THAT(grid, ElementsAre(2, 3, 5, 6));
  EXPECT_TRUE(plain.shows({}, "main", 1) && plain.shows({}, "main", 36));
  EXPECT_THAT(get_default_fs(d, "ann").text(), AllOf(HasSubstr("cookdex"), Not(HasSubstr("summon"))));

  d.got_wikki.set("ann");
  d.lang["ann"] = "ru";
  EXPECT_EQ(read_form(get_default_fs(d, "ann").text()).tooltips["summon"], "Саммон");
}

TEST(InventoryScreens, CreativeCarriesItsPage) {
  TestWorld world;
  // The list starts at 56 because the two pages before page 3 hold 4 x 7 = 28 slots each.
  EXPECT_THAT(get_creative_fs(world.default_(), "ann", 56, 3, 10).text(),
              AllOf(HasSubstr("list[detached:creative;main;0,0;4,7;56]"), HasSubstr(";3/10]"), HasSubstr("17.1,0.2")));
}

TEST(LanguageDialog, IsOfferedOnceEverWhenTheServerHasNoLanguage) {
  TestWorld world({.ask_language = true});
  auto ann = world.join("ann");
  // At 4.9 the dialog is still absent and one default step later it is there, so the two checks
  // pin the delay from both sides.
  world.step(4.9);
  EXPECT_EQ(ann.screen().name, "");
  world.step();
  ASSERT_EQ(ann.screen().name, "initial lang warning");
  ann.submit({{"lang_ru", ""}});
  EXPECT_EQ(world.default_().lang.get("ann"), "ru");

  ann.leave();
  // The new handle is dropped, since the old one goes on serving the player of that name. The wait
  // of 6 is longer than the delay that brought the dialog up the first time.
  world.join("ann");
  world.step(6);
  EXPECT_EQ(ann.screen().name, "");
  ann.say("/lang");
  // Closing the dialog without a choice counts as choosing English, and replaces the "ru" set
  // earlier.
  ann.close();
  EXPECT_EQ(world.default_().lang.get("ann"), "en");
}

// The name is that of another screen, which must not catch the player's submissions.
struct Summon : testing::Test {
  // The members below are already built when this body runs. The rescue has to be set before the
  // form is sent, because without it the summon button opens nothing. The group value 2 is what
  // later opens two gem slots.
  Summon() {
    ItemDef handle;
    handle.groups = {{"derzhalo", 2}};
    world.engine().items.register_craftitem("test:handle", handle);
    world.default_().got_wikki.set("beacon7");
    player.forge("", {{"summon", ""}});
  }

  // Answers how many items the list took: 0 for a refusal, and possibly less than the stack, as
  // with five handles of which one is accepted.
  int put(const ItemStack& stack, const char* list) {
    player.wield(stack);
    return player.move({"main", 1}, detached_slot("wikki:beacon7", list));
  }
  bool shows_gem(int slot) {
    return read_form(player.screen().text)
        .shows({InventoryLocation::Kind::detached, {}, "wikki:beacon7"}, "summon_em", slot);
  }

  // On disk, so that a restart finds what was saved. It must stay above player, which is made by
  // joining it.
  TestWorld world{{.on_disk = true}};
  TestPlayer player = world.join("beacon7");
};

TEST(SummonButton, OpensNothingBeforeTheRescue) {
  TestWorld world;
  TestPlayer ann = world.join("ann");
  ann.forge("", {{"summon", ""}});
  EXPECT_FALSE(ann->open_form);

  world.default_().got_wikki.set("ann");
  ann.forge("", {{"summon", ""}});
  EXPECT_EQ(ann.screen().name, "wikki_ann");
}

TEST_F(Summon, RefillTurnsEctoplasmIntoMana) {
  EXPECT_EQ(put("default:stone", "summon_ecto"), 0);
  EXPECT_EQ(put("ghosts:ectoplasm 12", "summon_ecto"), 12);
  player.submit({{"wikki_summon_ecto_btn", ""}});
  // The second press adds nothing: twelve ectoplasm give 12 mana, not 24.
  player.submit({{"wikki_summon_ecto_btn", ""}});
  EXPECT_THAT(player.screen().text, HasSubstr("Wikki's mana: 12 ]"));
}

TEST_F(Summon, AHandleOpensGemSlots) {
  EXPECT_EQ(put("default:stone", "summon_stick"), 0);
  // One of the five handles goes in, and its group value of 2 shows gem slots 1 and 2 but not 3.
  // Taking it out again hides even the first.
  EXPECT_EQ(put("test:handle 5", "summon_stick"), 1);
  EXPECT_TRUE(shows_gem(2));
  EXPECT_FALSE(shows_gem(3));

  player.move(detached_slot("wikki:beacon7", "summon_stick"), {"main", 2});
  EXPECT_FALSE(shows_gem(1));
}

TEST_F(Summon, ItemsComeBackAtLeaveAndShutdown) {
  put("ghosts:ectoplasm 12", "summon_ecto");
  world.restart();
  world.join("beacon7");
  EXPECT_EQ(player.count("ghosts:ectoplasm"), 12);

  player.forge("", {{"summon", ""}});
  put("ghosts:ectoplasm 12", "summon_ecto");
  // All 36 slots are full of another item, so the returning stack finds no place and has to end up
  // on the ground instead of vanishing.
  player->inventory.set_slots("main", std::vector<ItemStack>(36, "default:stone 99"));
  player.leave();
  world.join("beacon7");
  EXPECT_THAT(world.dropped_items(), ElementsAre("ghosts:ectoplasm 12"));
}

// Adds up all lists of the inventory, so that a second copy shows up even when it lies outside the
// main list.
int ectoplasm_in(const Inventory& inventory) {
  int count = 0;
  for (const Inventory::List& list : inventory.lists()) count += inventory.count(list.name, "ghosts:ectoplasm");
  return count;
}

enum class Ending { killed_before_a_save, killed_after_a_save, left, shut_down };

struct SummonEnds : Summon, testing::WithParamInterface<Ending> {
  void end(Ending ending) {
    switch (ending) {
      case Ending::killed_after_a_save:
        world.game().server.save();
        // Both kills share the code below and differ only in whether the slots were saved first.
        [[fallthrough]];
      case Ending::killed_before_a_save:
        world.kill();
        world.start();
        break;
      case Ending::left:
        player.leave();
        break;
      case Ending::shut_down:
        world.restart();
        break;
    }
    world.join("beacon7");
  }
};

// However the program ends, what lay in the slots at the last save is back in the pack once, and only once.
TEST_P(SummonEnds, WhatLayInTheSlotsComesBackOnce) {
  player.wield("ghosts:ectoplasm 12");
  // This save catches the stack in the pack. A kill without a further save therefore goes back to
  // 12 in the pack, while a kill after one goes back to 12 in the slot. Both must come to the same
  // count.
  world.game().server.save();
  ASSERT_EQ(put("ghosts:ectoplasm 12", "summon_ecto"), 12);

  end(GetParam());
  EXPECT_EQ(ectoplasm_in(player->inventory), 12);
  EXPECT_EQ(player.count("ghosts:ectoplasm"), 12);
  EXPECT_TRUE(world.engine().detached.find("wikki:beacon7")->is_empty("summon_ecto"));
  EXPECT_THAT(world.dropped_items(), ElementsAre());

  // A second end shows that the return itself was recorded: had the slot's content stayed in the
  // save, the join would hand out another 12.
  end(Ending::killed_after_a_save);
  EXPECT_EQ(ectoplasm_in(player->inventory), 12);
}

std::string name_of(const testing::TestParamInfo<Ending>& info) {
  // Indexed by the value of the enum, so the names must keep the order of Ending. GoogleTest
  // accepts only letters, digits and underscores here, and each name must be unique.
  constexpr const char* kNames[] = {"KilledBeforeASave", "KilledAfterASave", "Left", "ShutDown"};
  return kNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, SummonEnds,
                         testing::Values(Ending::killed_before_a_save, Ending::killed_after_a_save, Ending::left,
                                         Ending::shut_down),
                         name_of);

TEST_F(Summon, AGhostStoresNothingOfTheSlots) {
  put("ghosts:ectoplasm 12", "summon_ecto");
  world.game().server.save();
  player->set_hp(0);
  world.step(0.2);
  player.submit({{"g_close", ""}});
  world.step();
  ASSERT_TRUE(world.default_().isghost.has("beacon7"));
  // A copy in the ghost's own store would be a second 12 beside the stack that comes back at the
  // join.
  EXPECT_EQ(ectoplasm_in(*world.engine().detached.find("ghosts:beacon7")), 0);

  player.leave();
  world.join("beacon7");
  EXPECT_EQ(player.count("ghosts:ectoplasm"), 12);
  EXPECT_EQ(ectoplasm_in(*world.engine().detached.find("ghosts:beacon7")), 0);
}

}  // namespace
}  // namespace hollowdeep
