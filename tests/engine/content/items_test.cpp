/*
 * Exercises the item registry: names, aliases and ids, the node sets that follow it, and the dig
 * times and drops worked out from definitions. Many cases look something up before it is
 * registered and again afterwards, because references, ids and sets handed out early must stay
 * good as the registry changes. The last case turns directions into node facings and back.
 */
#include "engine/content/items.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

NodeDef node_in(Groups groups) {
  NodeDef def;
  def.groups = std::move(groups);
  return def;
}

ItemDef digger(NameMap<DigCapability> groups) {
  ItemDef def;
  def.tool_capabilities = ToolCapabilities{.groups = std::move(groups)};
  return def;
}

TEST(Items, AliasesResolveLateThroughChainsAndNeverHideAnId) {
  Items items;
  items.add_alias("rock", "old:stone");
  items.add_alias("old:stone", "t:stone");
  // Both aliases are in place, but the chain ends at a name nobody has registered yet.
  EXPECT_EQ(items.find("rock"), nullptr);

  const NodeDef& stone = items.register_node("t:stone", {});
  EXPECT_EQ(items.find("rock"), &stone);
  EXPECT_EQ(items.id("rock"), stone.id);

  // A registered name wins over an alias of the same name, so this changes nothing.
  items.add_alias("t:stone", "air");
  EXPECT_EQ(items.find("t:stone"), &stone);
  // Registering the middle of the chain makes "rock" stop there instead of going on to "t:stone".
  const ItemDef& pebble = items.register_craftitem("old:stone", {});
  EXPECT_EQ(items.find("rock"), &pebble);
}

TEST(Items, AnAliasCycleIsNothingAndNotTheHand) {
  Items items;
  items.add_alias("a", "b");
  items.add_alias("b", "a");
  // A cycle resolves to the empty name, which must not then be looked up as if it meant the hand.
  EXPECT_EQ(items.resolve("a"), "");
  EXPECT_EQ(items.find("a"), nullptr);
  EXPECT_FALSE(items.matches("", "a"));
  EXPECT_EQ(items.def(items.id("a")).name, "a");
}

TEST(Items, ANameKeepsItsIdAddressAndPlace) {
  Items items;
  // Asking for the id of an unknown name creates an unregistered, walkable definition, which find
  // still does not report. Later registration fills in that same object, so references to it stay
  // valid.
  const NodeDef& stand_in = items.def(items.id("t:late"));
  EXPECT_FALSE(stand_in.registered);
  EXPECT_TRUE(stand_in.walkable);
  EXPECT_EQ(items.find("t:late"), nullptr);
  const ContentId id = stand_in.id;

  items.register_node("t:late", {});
  items.register_node("t:other", {});
  EXPECT_EQ(&items.register_node("t:late", node_in({{"soft", 2}})), &stand_in);
  // Even an override that replaces the whole definition cannot change the id or the name.
  items.override_node("t:late", [](NodeDef& def) { def = {}; });
  EXPECT_EQ(stand_in.id, id);
  EXPECT_EQ(stand_in.name, "t:late");
  // Registering "t:late" again left it in its first place, just before "t:other".
  EXPECT_EQ(items.all_nodes().end()[-2], &stand_in);

  const std::size_t count = items.all().size();
  // A tool under the name of a node replaces it: the count stays, but the name is no longer a
  // node.
  items.register_tool("t:late", {});
  EXPECT_EQ(items.all().size(), count);
  EXPECT_EQ(items.find_node("t:late"), nullptr);
  EXPECT_EQ(items.stack_max("t:late"), 1);
}

TEST(Items, NodeSetsKeepUpWithTheRegistry) {
  Items items;
  // Made before any of its nodes exist. The first entry needs both groups at once, and a rating of
  // 0, as on the log below, counts as not being in the group.
  const NodeSet set = items.nodes({"group:wood,dry", "rock"});
  EXPECT_FALSE(set.contains(kAir));

  const ContentId plank = items.register_node("t:plank", node_in({{"wood", 1}, {"dry", 1}})).id;
  const ContentId log = items.register_node("t:log", node_in({{"wood", 1}, {"dry", 0}})).id;
  const ContentId stone = items.register_node("t:stone", {}).id;
  EXPECT_TRUE(set.contains(plank));
  EXPECT_FALSE(set.contains(log));
  EXPECT_FALSE(set.contains(stone));
  EXPECT_FALSE(set.contains(items.id("t:unknown")));

  items.add_alias("rock", "t:stone");
  EXPECT_TRUE(set.contains(stone));
  items.override_item("t:log", [](ItemDef& def) { def.groups.set("dry", 1); });
  EXPECT_TRUE(set.contains(log));
  items.register_node("t:plank", {});
  EXPECT_FALSE(set.contains(plank));
}

TEST(Items, DigTimeIsTheToolsShortestElseTheHands) {
  Items items;
  items.register_hand(digger({{"crumbly", {{{1, 0.5}}}}}));
  // Each inner pair is a group rating and the time to dig it: rating 1 of "cracky" takes 4 and
  // rating 2 takes 2.
  items.register_tool("t:pick", digger({{"cracky", {{{1, 4}, {2, 2}}}}, {"brittle", {{{1, 3}}}}}));
  const auto time = [&](Groups groups, std::string_view tool) {
    // Each call registers "t:node" afresh, so only the groups just given count.
    return items.dig_time(items.register_node("t:node", node_in(std::move(groups))), tool);
  };
  // The pick's best is 3, from "brittle". The hand would need only 0.5 for "crumbly" but is asked
  // only when the tool can do nothing.
  EXPECT_EQ(time({{"cracky", 1}, {"brittle", 1}, {"crumbly", 1}}, "t:pick"), 3);
  EXPECT_EQ(time({{"crumbly", 1}}, "t:pick"), 0.5);
  EXPECT_EQ(time({{"cracky", 3}}, "t:pick"), std::nullopt);
  EXPECT_EQ(time({{"cracky", 1}}, ""), std::nullopt);
  EXPECT_EQ(items.dig_time(items.def(kAir), "t:pick"), std::nullopt);
  EXPECT_EQ(items.dig_time(items.def(items.id("t:unknown")), ""), 0);
}

TEST(Items, DropsGoByToolRarityAndLimit) {
  Items items;
  Random random(1);
  NodeDef ore;
  // At most one entry drops, tried in order: the first needs a tool with "pick" in its name, the
  // second falls one time in four, and the third is what remains. An axe therefore gets flint
  // about 250 times in 1000 and gravel otherwise.
  ore.drop = DropList(1, {{{"t:gem", "t:dust 2"}, 1, {"~pick"}}, {{"t:flint"}, 4}, {{"t:gravel"}}});
  items.register_node("t:ore", ore);
  items.register_node("t:dirt", {});
  ore.drop = "";
  items.register_node("t:glass", ore);

  EXPECT_THAT(items.node_drops("t:dirt", "", random), ElementsAre("t:dirt"));
  EXPECT_THAT(items.node_drops("t:glass", "", random), IsEmpty());
  // The listed form keeps the empty string that node_drops leaves out.
  EXPECT_THAT(items.node_drops_as_listed("t:glass", "", random), ElementsAre(""));
  EXPECT_THAT(items.node_drops("t:ore", "t:pick_iron", random), ElementsAre("t:gem", "t:dust 2"));
  NameMap<int> seen;
  for (int i = 0; i < 1000; ++i) ++seen[join(items.node_drops("t:ore", "t:axe", random), "+")];
  EXPECT_NEAR(seen["t:flint"], 250, 50);
  EXPECT_EQ(seen["t:flint"] + seen["t:gravel"], 1000);
}

TEST(Facing, DirectionsRoundTrip) {
  for (const NodePos direction : kFaceOffsets) {
    EXPECT_EQ(wallmounted_to_dir(dir_to_wallmounted(direction)), direction);
    // A lean of 0.2 never outweighs the main axis, so the facing must not change.
    for (const NodePos lean : kFaceOffsets)
      EXPECT_EQ(facedir_to_dir(dir_to_facedir(direction.centre() + lean.centre() * 0.2, true)), direction);
  }
  // Without the second argument the vertical part is ignored, and the small x decides.
  EXPECT_EQ(dir_to_facedir({0.1, -1, 0}), 1);
}

}  // namespace
}  // namespace hollowdeep
