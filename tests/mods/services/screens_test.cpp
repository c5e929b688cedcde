/*
 * Works the screens and slots that players see, and checks what they show, hand out and refuse,
 * then turns to the sounds a diver hears. Forms are pressed with submit, which throws when the
 * shown form lacks the field, or with forge, which sends fields regardless. Item moves return how
 * many items went across, so 0 means refused. The chest tests read the inventory's name from the
 * form on screen, as a real client would.
 */
#include "mods/ambience_by_morrow/sound_lists.h"
#include "mods/default/default.h"
#include "mods/game_rules/pages.h"
#include "mods/recipedex/craft_index.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(CraftingGuide, TwoGroupsGiveTheSumOfTheirVariants) {
  TestWorld world;
  for (const std::string name : {"a1", "a2", "b1", "b2", "b3", "out"}) {
    ItemDef item;
    // The group is the first letter of the name, so a has two members and b has three.
    item.groups.set(name.substr(0, 1), 0);
    world.engine().items.register_craftitem("t:" + name, item);
  }
  world.engine().recipes.shapeless("t:out", {"group:a", "group:b", "group:a"});

  const auto index = recipedex::load_all(world.engine());
  std::vector<std::string> seen;
  for (const auto& variant : index.crafts.at("t:out")) seen.push_back(join(variant.items, " "));
  // Not every pairing is shown, which would be 2 times 3. The b items run through beside a1, then
  // a2 comes with the last b, which makes four. Both places for group a show the same item.
  EXPECT_THAT(seen, testing::ElementsAre("t:a1 t:b1 t:a1", "t:a1 t:b2 t:a1", "t:a1 t:b3 t:a1", "t:a2 t:b3 t:a2"));
}

TEST(CraftingGuide, PagesAndRemembersWhatWasLookedAt) {
  TestWorld world;
  auto ann = world.join("ann");
  ann.submit({{"cookdex", ""}});
  ann.submit({{"recipedex_page:1", ""}});
  // Neither field need be on the screen. A page before the first and a variant that does not exist
  // leave her on page 2.
  ann.forge("", {{"recipedex_page:-1", ""}, {"recipedex_alt:99", ""}});
  EXPECT_THAT(ann.screen().text, HasSubstr("Page 2/"));

  // The air has no entry to show, so the torch stays on screen and the history holds the workbench
  // alone. One step back uses it up, and the button is gone after that.
  for (const char* item : {"default:workbench", "default:torch", "air"}) ann.forge("", {{cat("recipedex:", item), ""}});
  EXPECT_THAT(ann.screen().text, HasSubstr("[7,1;1,1;default:torch;"));
  ann.submit({{"recipedex_previous", ""}});
  EXPECT_THAT(ann.screen().text, HasSubstr("[7,1;1,1;default:workbench;"));
  EXPECT_THROW(ann.submit({{"recipedex_previous", ""}}), ActionError);
}

TEST(Creative, SuppliesWithoutEndAndTurnsPages) {
  TestWorld world({.settings = {{"creative_mode", "true"}}});
  auto ann = world.join("ann");
  ann.close();
  ann.submit({{"creative_prev", ""}});
  ann.submit({{"creative_next", ""}});
  const ItemStack offered = world.engine().detached.find("creative")->get("main", 29);
  EXPECT_GT(ann.move(detached_slot("creative", "main", 29), {"main", 1}), 0);
  EXPECT_EQ(world.engine().detached.find("creative")->get("main", 29), offered);
  EXPECT_EQ(ann.move({"main", 1}, detached_slot("creative", "main", 29)), 0);

  ann.move({"main", 1}, detached_slot("creative_trash", "main"));
  EXPECT_TRUE(ann->wielded().empty() && world.engine().detached.find("creative_trash")->is_empty("main"));

  // Her screen still offers the slot, so the move itself has to look at the setting.
  world.engine().settings.set("creative_mode", "false");
  EXPECT_EQ(ann.move(detached_slot("creative", "main", 29), {"main", 1}), 0);
}

TEST(RuleBook, IsGivenOnceAndReadInThePlayersLanguage) {
  TestWorld world({.settings = {{"language", "ru"}}});
  auto ann = world.join("ann");
  world.step(21);
  EXPECT_EQ(ann.count("game_rules:rules"), 1);

  ann.use();
  for (const game_rules::Page& page : game_rules::pages()) {
    ann.submit({{std::string(page.key), ""}});
    world.step();
    EXPECT_THAT(ann.screen().text, HasSubstr(std::string(page.title.ru)));
    ann.submit({{"rules", ""}});
    world.step();
  }
  EXPECT_THAT(ann.screen().text, HasSubstr("size[9,6]"));
}

TEST(StarterChest, EachChestSuppliesEachPlayerOnce) {
  TestWorld world;
  // A player may be called "creative", which is also the name of the inventory used by creative
  // mode. The last check shows that the supply was not put into that one.
  for (const char* name : {"ann", "creative"}) {
    auto player = world.join(name);
    for (const NodePos chest : {NodePos{2, 0, 0}, NodePos{4, 0, 0}}) {
      if (world.node(chest) == "air") world.set(chest, "ruzevavi:chest");
      // A second visit to the same chest must add nothing: two chests with 12 wood each make the
      // 24 below.
      for (int visit = 0; visit < 2; ++visit) {
        player.rightclick(chest);
        player.move({"initial", 2, read_form(player.screen().text).slots.at(0).location}, {"main", 5});
      }
    }
    EXPECT_EQ(player.count("default:wood"), 24) << name;
  }
  EXPECT_FALSE(world.engine().detached.find("creative")->has_list("initial"));
}

// Other units name inventories after a player too, with an ending that may make another player's name.
TEST(StarterChest, ASupplyOutlastsTheInventoriesOfOtherUnits) {
  // If bob's inventories are named after him with such an ending, "bob_sort" is both one of those
  // and this first player's name. Bob's joining must not wipe the supply that was opened before.
  for (const char* ending : {"_sort", "_wikki"}) {
    TestWorld world;
    auto first = world.join(cat("bob", ending));
    world.set({2, 0, 0}, "ruzevavi:chest");
    const auto supply_slot = [&](int slot) {
      return Slot{"initial", slot, read_form(first.screen().text).slots.at(0).location};
    };
    first.rightclick({2, 0, 0});
    first.move(supply_slot(1), {"main", 5});
    first.close();
    world.join("bob");

    first.rightclick({2, 0, 0});
    EXPECT_EQ(first.move(supply_slot(2), {"main", 6}), 12) << ending;
  }
}

TEST(StarterChest, NobodyReachesAnotherPlayersSupply) {
  TestWorld world;
  auto ann = world.join("ann");
  auto bob = world.join("bob");
  world.set({2, 0, 0}, "ruzevavi:chest");
  ann.rightclick({2, 0, 0});
  bob.give({"default:dirt", 5});
  // As a screen of a dishonest client, or the editor's form tester, could show it.
  bob->show_form("any", "size[8,8]list[detached:ruzevavi:ann;initial;0,0;4,1;]list[current_player;main;0,2;8,4;]");

  EXPECT_EQ(bob.move(detached_slot("ruzevavi:ann", "initial", 1), {"main", 9}), 0);
  EXPECT_EQ(bob.move(detached_slot("ruzevavi:ann", "initial", 1), detached_slot("ruzevavi:ann", "initial", 2)), 0);
  EXPECT_EQ(bob.move({"main", 1}, detached_slot("ruzevavi:ann", "initial", 1)), 0);
  EXPECT_EQ(bob.count("default:apple"), 0);

  // Ann still gets the full 30, so bob's attempts took nothing from her supply.
  EXPECT_EQ(ann.move(detached_slot("ruzevavi:ann", "initial", 1), {"main", 9}), 30);
  ann.rightclick({2, 0, 0});
  EXPECT_THAT(ann.screen().text, Not(HasSubstr("default:apple")));
}

TEST(Ambience, ADiverHearsOnlyBubblesAndGaspsOnSurfacing) {
  TestWorld world;
  auto ann = world.join("ann");
  world.fill({{-3, -5, -3}, {3, -1, 3}}, "default:liquid_water_source");
  ann.go_to({0, -5.5, 0});
  // Drops the sounds of joining and of the way down, so that the list holds what is heard under
  // water.
  world.events.clear();
  world.step(3);
  EXPECT_THAT(world.sounds(), testing::ElementsAre(testing::StartsWith("scuba1")));

  ann.go_to({9, -0.5, 0});
  world.step(1);
  EXPECT_THAT(world.sounds(), Contains("drowning_gasp"));
}

// A sound that was cut off and begun again runs its full length, whenever the first one would have ended.
TEST(Ambience, ASoundBegunAgainIsNotCutShortByTheOneBefore) {
  TestWorld world;
  auto ann = world.join("ann");
  world.fill({{-3, -5, -3}, {3, -1, 3}}, "default:liquid_water_source");
  ann.go_to({0, -5.5, 0});
  // Long enough for a first sound to begin; coming up then cuts it off before the second dive.
  world.step(1.5);
  ann.go_to({9, -0.5, 0});
  world.step(1);
  ann.go_to({0, -5.5, 0});
  world.events.clear();
  world.step(1);
  ASSERT_EQ(world.sounds().size(), 1U);
  const std::string again = world.sounds().front();

  // A stop is matched by name alone, so a late stop meant for the first sound would be found here
  // too.
  const auto stopped = [&] {
    return std::ranges::any_of(
        world.events, [&](const Event& event) { return event.type == Event::Type::sound_stop && event.name == again; });
  };
  double length = 0;
  for (const auto& list : ambience_by_morrow::kSoundLists)
    for (const auto& entry : list.entries)
      if (entry.name == again) length = entry.seconds;
  // Counting starts after the step of one second in which the sound began, so up to a second of it
  // is missed. A sound of 8 seconds must therefore be heard for at least 7.
  double heard = 0;
  for (; heard < 20 && !stopped(); heard += 0.1) world.step(0.1);
  EXPECT_GE(heard, length - 1) << again;  // it began within the last second
}

}  // namespace
}  // namespace hollowdeep
