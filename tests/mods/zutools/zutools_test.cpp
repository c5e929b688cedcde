/*
 * Checks how long tools take on nodes, whether the dug node drops anything, and how flint and
 * steel lights fires. Dig times come from the item registry, while drops come from the separate
 * can_dig table, so a tool may do well in one and fail in the other. Both are worked out per node,
 * which makes order matter: nodes have to be registered before the tool that is to be rated for
 * them.
 */
#include "mods/default/functions/tool_wear.h"
#include "mods/zutools/register_tool.h"
#include "tests/support/test_world.h"

namespace hollowdeep::zutools {
namespace {

// Speed does not imply drops. Shears take stone in 0.5328 seconds, faster than the wooden pick's
// 1.2, yet yield nothing. On cobweb the shears and the bronze sword both need 1.332 seconds, but
// just the sword gives drops.
TEST(ToolSet, DigTimesAndDropsFollowKindAndTier) {
  const struct {
    const char *node, *tool;
    double seconds;
    bool drops;
  } cases[] = {
      {"default:stone", "zutools:pick_wood", 1.2, true},
      {"default:stone", "zutools:pick_stone", 0.6, true},
      {"default:stone", "zutools:pick_iron", 0.4, true},
      {"default:stone", "zutools:pick_bronze", 0.48, true},
      {"default:stone", "zutools:pick_uys", 0.24, true},
      {"default:stone", "zutools:pick_gold", 0.2, true},
      {"default:stone", "zutools:pick_diamond", 0.3, true},
      {"default:stone", "zutools:pick_mythril", 0.8, true},
      {"default:stone", "", 7.992, false},
      {"default:stone", "zutools:sword_iron", 5.328, false},
      {"default:stone", "zutools:shears", 0.5328, false},
      {"default:stone", "zutools:drill", 0.4, true},
      {"default:stone", "zutools:drill_discharged", 7.992, false},
      {"default:stone_with_diamond", "zutools:pick_wood", 7.4925, true},
      {"default:dirt", "", 0.75, true},
      {"default:dirt", "zutools:pick_iron", 1.0 / 8, true},
      {"default:cobweb", "zutools:sword_gold", 0.4, true},
      {"default:cobweb", "zutools:sword_bronze", 1.332, true},
      {"default:cobweb", "zutools:shears", 1.332, false},
  };
  TestWorld world;
  const Items& items = world.engine().items;
  for (const auto& [node, tool, seconds, drops] : cases) {
    SCOPED_TRACE(cat(node, " with ", tool));
    const NodeDef* def = items.find_node(node);
    ASSERT_TRUE(def);
    // A missing dig time becomes -1, which fails against the table's positive times instead of
    // reading an empty optional.
    EXPECT_NEAR(items.dig_time(*def, tool).value_or(-1), seconds, 1e-9);
    EXPECT_EQ(world.default_().can_dig.gives_drops(tool, def->id), drops);
  }
}

// A node that is registered after the tool set would fail this.
TEST(ToolSet, RatesEveryNodeOfTheGame) {
  TestWorld world;
  const CanDig& can_dig = world.default_().can_dig;
  for (const NodeDef* def : world.engine().items.all_nodes()) {
    // Nodes without a positive rating in one of the node_types groups are left out. The others
    // need at least one of the four mythril tools to bring a drop.
    if (std::ranges::none_of(node_types, [&](std::string_view group) { return def->groups[group] > 0; })) continue;
    const auto drops = [&](const char* kind) {
      return can_dig.gives_drops(cat("zutools:", kind, "_mythril"), def->id);
    };
    EXPECT_TRUE(drops("pick") || drops("shovel") || drops("axe") || drops("sword")) << def->name;
  }
}

TEST(ToolSet, TimesAreKeptPerGroupAndCanBeOverridden) {
  TestWorld world;
  Items& items = world.engine().items;
  const auto rated = [&](std::string_view group) -> const NodeDef& {
    NodeDef def;
    def.groups = {{group, 20008}};
    return items.register_node(cat("test:", group), def);
  };
  // These references are kept while more nodes and a tool are registered, so the registry must not
  // move its definitions.
  const NodeDef &rock = rated("cracky"), &log = rated("choppy"), &soil = rated("crumbly");

  // The grade applies to groups without an override. The log is outside the pick's kind and takes
  // 3.33 times as long as the rock, 1.665 seconds against 0.5. For crumbly nodes the override
  // replaces both kind and tier, which gives 1.5 seconds and also lists the soil for drops.
  register_tool(items, DigRatings(world.default_()),
                {.name = "test:mattock",
                 .uses = 9,
                 .grade = {pick_id, iron_id},
                 .enchantability = 4,
                 .overrides = {{"crumbly", {spade_id, wood_id}}}});

  EXPECT_DOUBLE_EQ(*items.dig_time(rock, "test:mattock"), 0.5);
  EXPECT_DOUBLE_EQ(*items.dig_time(log, "test:mattock"), 0.5 * 3.33);
  EXPECT_DOUBLE_EQ(*items.dig_time(soil, "test:mattock"), 1.5);
  EXPECT_TRUE(world.default_().can_dig.lists("test:mattock", soil.id));
  EXPECT_EQ(tool_record(items, "test:mattock").enchantability, 4);
}

TEST(FlintAndSteel, LightsOnlyAirAlwaysWearsAndTheFlameBurnsOut) {
  TestWorld world;
  TestPlayer ann = world.join("ann");
  ann.place("zutools:flint_and_steel", {5, -1, 0});
  // The node above this one is stone, so nothing is lit, but the tool wears all the same: two uses
  // at 1008 each.
  ann.rightclick({5, -2, 0});

  EXPECT_EQ(world.node({5, 0, 0}), "fire:flame_normal");
  EXPECT_EQ(world.node({5, -1, 0}), "default:stone");
  EXPECT_EQ(ann->wielded().wear, 2 * 1008);
  world.step(31);
  EXPECT_EQ(world.node({5, 0, 0}), "air");
}

}  // namespace
}  // namespace hollowdeep::zutools
