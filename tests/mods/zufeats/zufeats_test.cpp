/*
 * Drives a player through digging, crafting, smelting, building and waiting, and checks which
 * achievements follow and what the player is shown. Achievements are looked up by trigger in
 * d.ras, and those reached are recorded by player name in d.got. Some are granted during the
 * action itself, while others, such as sets of tools and the specialisations, need the world to
 * step. A specialisation also opens a help screen and puts its reader in d.immortal until that
 * screen is done with.
 */
#include <limits>

#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep::zufeats {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr NodePos kSpot{3, 0, 0};

class Achievements : public testing::Test {
 protected:
  bool got(std::string_view name) { return has_got(d, "ann", name); }
  // Writes the record directly, so a test can fulfil a requirement without the action that
  // normally earns it.
  void reach(std::string name) { d.got["ann"][name] = {}; }
  // The node is set again for each round because digging removes it. The player uses whatever is
  // in hand, so a node that needs a tool must have it wielded first.
  void dig(std::string_view node, int times = 1) {
    for (int done = 0; done < times; ++done) {
      world.set(kSpot, node);
      ann.dig(kSpot);
    }
  }
  // Each list is a three by three grid read row by row, with {} for an empty cell. The shapes are
  // those of a pickaxe, a shovel and a sword.
  void craft_tools_of(const char* head) {
    const char* stick = "default:stick";
    ann.craft({head, head, head, {}, stick, {}, {}, stick, {}});
    ann.craft({{}, head, {}, {}, stick, {}, {}, stick, {}});
    ann.craft({{}, head, {}, {}, head, {}, {}, stick, {}});
  }
  // Returns null when the player has no such element. The pointer leads into the player's own HUD,
  // so fetch it again after a step, which may move or remove the element.
  static const HudElement* element(const TestPlayer& player, std::string_view name) {
    for (const auto& [id, element] : player->hud.elements())
      if (element.name == name) return &element;
    return nullptr;
  }

  TestWorld world;
  // Members are initialised in the order they are declared, so world has to stay above d and ann,
  // which are both made from it.
  Default& d = world.default_();
  TestPlayer ann = world.join("ann");
};

TEST_F(Achievements, AllSeventyExistAndAskForThingsThatDo) {
  NameSet names;
  for (const auto& [trigger, achievements] : d.ras)
    for (const auto& [name, achievement] : achievements) names.insert(name);
  EXPECT_EQ(names.size(), 70u);
  // Requirements may name these four as well. They join the set after the count, so that 70 covers
  // just the names found in d.ras.
  names.insert({"kill_a_mob", "kill_oneself", "set_time", "became_ghost"});

  for (const auto& [trigger, achievements] : d.ras) {
    for (const auto& [name, achievement] : achievements) {
      for (const std::string_view needed : achievement.requires_) EXPECT_THAT(names, Contains(needed)) << name;
      std::vector<std::string_view> patterns = achievement.node;
      if (achievement.item) patterns.push_back(*achievement.item);
      const auto matches = [&](const ItemDef* item) { return contains_any(item->name, patterns); };
      // One item whose name contains one of the patterns is enough, and an achievement without
      // patterns passes.
      EXPECT_TRUE(patterns.empty() || std::ranges::any_of(world.engine().items.all(), matches)) << name;
    }
  }
}

TEST_F(Achievements, AreAnnouncedOnceInEachReadersLanguageWithAToast) {
  TestPlayer boris = world.join("boris");
  d.lang["boris"] = "ru";
  ann.take_chat();
  boris.take_chat();

  ann.close();
  ann.close();
  // Nothing is due after 0.4 seconds. The next step brings a single line, although the inventory
  // was closed twice.
  world.step(0.4);
  EXPECT_THAT(ann.take_chat(), IsEmpty());
  world.step();
  EXPECT_THAT(ann.take_chat(), ElementsAre("ann got achievement: \"Inventory, huh?\""));
  EXPECT_THAT(boris.take_chat(), ElementsAre("ann открыл(а) новое достижение: \"Проверить карманы\""));
  EXPECT_FALSE(element(boris, "award_xt"));
  ASSERT_TRUE(element(ann, "award_xt"));
  EXPECT_EQ(element(ann, "award_xt")->text, "Inventory, huh?");
  EXPECT_EQ(element(ann, "award_xt")->offset.y, -116);

  // By now the toast has slid from y -116 to 26, and one further step takes all four of its
  // elements away.
  world.step(9.9);
  EXPECT_EQ(element(ann, "award_xt")->offset, (Vec2{-170, 26}));
  EXPECT_EQ(element(ann, "award_ic")->offset, (Vec2{-250, 20}));
  world.step();
  for (const char* name : {"award_bg", "award_ic", "award_tx", "award_xt"}) EXPECT_FALSE(element(ann, name)) << name;
}

TEST_F(Achievements, AToastLeavesTheNextVisitsHudAlone) {
  ann.close();
  world.step(0.5);
  // The new visit starts a HUD of its own, which is filled until it has handed out the same id.
  // When the old toast's time runs out, it must not remove that unrelated element.
  const int toast_id = ann->hud.elements().rbegin()->first;
  ann.leave();
  world.join("ann");
  while (ann->hud.add({}) < toast_id) continue;
  world.step(11);
  EXPECT_TRUE(ann->hud.find(toast_id));
}

TEST_F(Achievements, DigsCountByExactNodeName) {
  dig("default:dirt", 9);
  // Fourteen digs have been made by now, but nine of plain dirt. Matching by part of the name
  // would already have reached ten.
  dig("default:dirt_with_grass", 5);
  EXPECT_FALSE(got("dig_some_dirt"));
  dig("default:dirt");
  EXPECT_TRUE(got("dig_some_dirt"));
}

TEST_F(Achievements, ToolsNeedTheWorkbenchAndMakeASetInTheNextStep) {
  craft_tools_of("default:wood");
  EXPECT_FALSE(got("craft_a_wooden_pickaxe"));

  const ItemStack wood = "default:wood";
  ann.craft({wood, wood, {}, wood, wood, {}, {}, {}, {}});
  // The same tools are made again because those crafted before the workbench did not count.
  craft_tools_of("default:wood");
  EXPECT_TRUE(got("craft_a_workbench") && got("craft_a_wooden_pickaxe"));
  EXPECT_FALSE(got("basic_tool_set"));
  world.step();
  EXPECT_TRUE(got("basic_tool_set"));
}

TEST_F(Achievements, SmeltingWaitsForItsRequirements) {
  reach("make_a_furnace");
  // The ore has not been dug yet, so this smelting grants nothing but is still counted. It adds
  // one for the call, not five for the stack, which is why the count ends at 2.
  d.services.on_furnace_craft("default:iron_ingot 5", *ann);
  EXPECT_FALSE(got("smelt_iron"));
  ann.wield("zutools:pick_stone");
  dig("default:stone_with_iron");
  d.services.on_furnace_craft("default:iron_ingot", *ann);
  EXPECT_TRUE(got("smelt_iron"));
  EXPECT_EQ(d.smelted["ann"]["default:iron_ingot"], 2);
}

// A count comes from the save file, which may hold any number.
TEST_F(Achievements, ACountFromTheFileStopsAtTheLargestNumber) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // One more would overflow the int, which is undefined behaviour, so the count has to stay where
  // it is.
  d.smelted["ann"]["default:iron_ingot"] = kMost;
  d.services.on_furnace_craft("default:iron_ingot", *ann);
  EXPECT_EQ(d.smelted["ann"]["default:iron_ingot"], kMost);
}

TEST_F(Achievements, TheTenthPlacementOpensAHelpScreenThatProtectsItsReader) {
  ann.take_chat();
  for (int z = 0; z < 10; ++z) {
    EXPECT_FALSE(got("builder_spec"));
    ann.place("default:cobble", {3, -1, z});
  }
  EXPECT_EQ(ann.screen().name, "wikki_help_form");
  EXPECT_THAT(ann.screen().text, HasSubstr("dirt hut"));
  // While the help screen is open, lost health is back at 20 within a second. Unlike the inventory
  // achievement, this one puts no line in the chat.
  ann->set_hp(5);
  world.step(1);
  EXPECT_EQ(ann->hp(), 20);
  EXPECT_THAT(ann.take_chat(), IsEmpty());

  ann.submit({{"confirm", ""}});
  EXPECT_FALSE(d.immortal.has("ann"));
  EXPECT_THAT(ann.screen().text, HasSubstr("Builder: 6"));
}

TEST_F(Achievements, HuntingUnlocksInTheTenthStepAndLeavingEndsTheProtection) {
  reach("kill_a_mob");
  world.step(0.9);
  EXPECT_FALSE(got("hunter_spec"));
  world.step();
  EXPECT_TRUE(got("hunter_spec") && d.immortal.has("ann"));
  ann.leave();
  EXPECT_FALSE(d.immortal.has("ann"));
}

TEST_F(Achievements, AHelpScreenThatAnotherHasCoveredProtectsNoLonger) {
  reach("kill_a_mob");
  world.step(1);
  ASSERT_TRUE(d.immortal.has("ann"));
  // The help screen is no longer on top, so the close that follows cannot be relied on to be its
  // own.
  ann.say("/spec");
  ann.close();
  EXPECT_FALSE(d.immortal.has("ann"));
}

}  // namespace
}  // namespace hollowdeep::zufeats
