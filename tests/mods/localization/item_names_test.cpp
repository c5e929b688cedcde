/*
 * Checks the Russian item names from three sides: that what a player can hold has a translation,
 * how the tables choose between rows and how the report orders them, and what the HUD shows on
 * wielding. The coverage test walks the names gathered from the live registries, so newly
 * registered content is covered without being listed here. The HUD test reads the text back
 * through the element's screen position.
 */
#include "mods/default/default.h"
#include "mods/localization/localization.h"
#include "mods/localization/tables.h"
#include "tests/support/test_world.h"

namespace hollowdeep::localization {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Whatever the creative inventory lists, a recipe makes or a dig drops.
NameSet holdable_items(const Engine& engine) {
  NameSet names;
  const auto add = [&](const ItemStack& stack) {
    // Goes through the registry, so a name that is not registered is skipped and the rest are
    // stored under the definition's own name.
    if (const ItemDef* item = engine.items.find(stack.name)) names.insert(item->name);
  };
  // Tools and craftitems count even when hidden or undescribed; only nodes are filtered.
  for (const ItemDef* item : engine.items.all())
    if (item->type != ItemType::node || (!item->groups["not_in_creative_inventory"] && !item->description.empty()))
      names.insert(item->name);
  for (const Recipe& recipe : engine.recipes.all()) add(recipe.output);
  for (const NodeDef* node : engine.items.all_nodes()) {
    if (!node->pointable || !node->diggable) continue;
    // A node without a drop of its own yields itself.
    const DropList drops = node->drop.value_or(node->name);
    for (const DropList::Entry& entry : drops.entries)
      for (const std::string& item : entry.items) add(item);
  }
  names.erase("");
  return names;
}

std::string shown_name(const Player& player) {
  for (const auto& [id, element] : player.hud.elements())
    if (element.position == Vec2{0.2, 0}) return element.text;
  // Not empty, so that a missing element cannot pass for a hidden name.
  return "no element";
}

TEST(Localization, EveryItemThatAPlayerCanHoldHasARussianName) {
  TestWorld world;
  // Gathered over the whole loop, so one failure lists every gap.
  std::string missing;
  for (const std::string& name : holdable_items(world.engine())) {
    const ItemDef& item = *world.engine().items.find(name);
    if (!item.extras.find<Translation>()) missing += cat("\n", name, " \"", item.description, "\"");
  }
  EXPECT_TRUE(missing.empty()) << "Add rows in mods/localization/rows/ for:" << missing;
}

TEST(Localization, ARowByDescriptionWinsUnlessEmpty) {
  Tables tables;
  tables.by_id("a", "по коду");
  tables.by_description("A", "по описанию");
  tables.by_description("Blank", "");
  EXPECT_EQ(tables.russian_name("a", "A"), "по описанию");
  EXPECT_EQ(tables.russian_name("a", "Blank"), "по коду");
}

TEST(Localization, TheReportListsTranslatedItemsFirst) {
  TestWorld world;
  for (const char* description : {"Oddity", "You hacker, you!", "Stone"}) {
    ItemDef item;
    item.description = description;
    world.engine().items.register_craftitem(cat("test:", description[0]), item);
  }
  Localization again(world.engine());
  world.engine().hooks.loaded.run();

  const std::string report = world.engine().folder.read("untranslated.txt").value();
  EXPECT_THAT(report, HasSubstr("[\"Stone\"\nmsgstr \"Камень\"\n\n"));
  EXPECT_THAT(report, testing::EndsWith("[\"Oddity\"\nmsgstr \"\"\n\n"));
}

TEST(ItemNames, NameTheWieldedItemForThreeSeconds) {
  TestWorld world;
  auto ann = world.join("ann");
  const auto name_on_wielding = [&](const ItemStack& stack) {
    // Emptying the hand for a step makes the next stack a change, even if it is the same item.
    ann.wield({});
    world.step();
    ann.wield(stack);
    world.step();
    return shown_name(*ann);
  };

  EXPECT_EQ(name_on_wielding("default:stone"), "Stone");
  world.step(3);
  EXPECT_EQ(shown_name(*ann), "Stone");
  // A new count alone does not restart the time: the name still goes in this step.
  ann.wield("default:stone 5");
  world.step();
  EXPECT_THAT(shown_name(*ann), IsEmpty());

  world.default_().lang["ann"] = "ru";
  EXPECT_EQ(name_on_wielding({"default:stone", 1, 0, "Gut 1"}), "Камень\n(Gut 1)");
  EXPECT_THAT(name_on_wielding("test:unknown"), IsEmpty());
  // Sneaking shows the registered name, even with Russian set.
  ann->controls.sneak = true;
  EXPECT_EQ(name_on_wielding("default:stone"), "default:stone");
}

}  // namespace
}  // namespace hollowdeep::localization
