/*
 * Digs and places nodes as a player and checks what falls, who is paid, which callbacks run and
 * what refuses the action. The fixture registers its own nodes before the world starts and has
 * their callbacks write into calls, while a replaced service writes payments into paid. A test
 * usually sets a node and digs it with dig, then empties the ground with take_drops, so that the
 * next dig starts clean. Some callbacks run only at the next world step, which is why several
 * tests step the world before they look.
 */
#include "mods/default/functions/ghostly_block.h"
#include "mods/default/functions/loose_items.h"
#include "mods/zutools/zutools.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

constexpr NodePos kSpot{8, 0, 0};

// Adds nothing to GhostlyBlock. It is registered under that name so that a dig has an entity to
// spawn.
struct PlainGhostlyBlock : GhostlyBlock {};

class DigAndPlace : public Test {
 protected:
  DigAndPlace() {
    default_.aeons.unlock("ann", "vanilla");
    // Payments are kept as text such as "builder 1", in the order in which they come.
    default_.services.changeXP = [this](PlayerName, Skill skill, double amount) {
      paid.push_back(cat(skill_name(skill), " ", amount));
      return true;
    };
  }

  // The tool set is loaded again, so that it rates these nodes too.
  void register_nodes(Game& game) {
    // A node registered without a drop falls as itself. The callbacks write down their order, the
    // meta they were handed and whether a digger was still there.
    const auto add = [&](std::string_view name, Groups groups, std::optional<DropList> drop = {}) {
      NodeDef def;
      def.tiles = {"top.png", "side.png"};
      def.groups = groups;
      def.drop = drop;
      def.on_destruct = [this](NodePos) { calls.push_back("destruct"); };
      def.after_destruct = [this](NodePos pos, Node) { calls.push_back("after destruct " + format_pos(pos)); };
      def.after_dig_node = [this](NodePos, Node, const NodeMeta& meta, Object* digger) {
        calls.push_back(cat("after dig ", meta.get("note"), digger ? "" : " by nobody"));
      };
      game.engine.items.register_node(name, def);
    };
    add("test:rock", {{"cracky", 16008}});
    add("test:clay", {{"crumbly", 6000}}, "test:lump 4");
    add("test:salt", {{"cracky", 16008}}, DropList(2, {{.items = {"test:lump 2"}}, {.items = {"test:rock"}}}));
    add("test:log", {{"choppy", 20000}});
    add("test:loam", {{"crumbly", 5000}, {"wormy", 5}});
    add("test:farming_crop", {{"cracky", 1000}});
    add("test:grasses_1", {});
    add("test:zupanes_1", {});
    add("ghosts:reincarnator", {{"cracky", 16008}});
    add("ghosts:ectoplasm", {{"diggy", 5}});
    game.engine.objects.register_entity<PlainGhostlyBlock>(GhostlyBlock::kName);
    zutools::Zutools(game.engine, game.unit<Default>());
  }

  // Whether the node went.
  bool dig(std::string_view node, const ItemStack& tool = {}, NodePos pos = kSpot) {
    // The node is set anew on each call, so a spot can be dug again and again, and one that
    // refused the dig is still there for the caller.
    world.set(pos, node);
    ann.wield(tool);
    ann.dig(pos);
    return world.node(pos) != node;
  }

  // Clears the dropped items away, and tells each with its experience.
  std::vector<std::string> take_drops() {
    std::vector<std::string> drops;
    for (Entity* entity : world.entities(ItemEntity::kName)) {
      const DroppedItem& item = *as<DroppedItem>(entity);
      drops.push_back(item.item().to_string());
      // Experience travels with the dropped item: a lump that carries some reads "test:lump +1
      // digger", one without it just "test:lump".
      if (item.xp.skill) drops.back() += cat(" +", item.xp.amount, " ", skill_name(*item.xp.skill));
      entity->remove();
    }
    return drops;
  }

  // Declared before the world because register_nodes runs while that is being built and hands out
  // callbacks that write here. default_ and ann in turn need the finished world.
  std::vector<std::string> calls, paid;
  TestWorld world{{.before_start = [this](Game& game) { register_nodes(game); }}};
  Default& default_ = world.default_();
  TestPlayer ann = world.join("ann");
};

TEST_F(DigAndPlace, DropsAndExperienceFollowTheTool) {
  const struct {
    const char *node, *tool;
    std::vector<std::string> drops;
  } cases[] = {
      {"test:rock", "", {}},
      {"test:rock", "zutools:sword_diamond", {}},
      {"test:rock", "zutools:pick_wood", {"test:rock +1 miner"}},
      {"test:clay", "zutools:shovel_wood", std::vector<std::string>(4, "test:lump +1 digger")},
      {"test:clay", "zutools:pick_wood", std::vector<std::string>(4, "test:lump")},
      {"test:salt", "zutools:pick_wood", {"test:lump 2 +1 miner"}},
      {"test:log", "zutools:axe_wood", {"test:log +1 lumberjack"}},
      {"test:farming_crop", "zutools:pick_wood", {"test:farming_crop +1 farmer"}},
  };
  // A bare hand and a sword remove the rock without a drop. A pick gets the lumps out of clay but
  // no experience. The four lumps fall as four items, each with its own point.
  for (const auto& [node, tool, drops] : cases) {
    EXPECT_TRUE(dig(node, tool));
    EXPECT_EQ(take_drops(), drops) << node << " with " << tool;
  }
  // Three rocks were dug above, but only the one that dropped something is counted.
  EXPECT_EQ(default_.dug["ann"]["test:rock"], 1);
}

TEST_F(DigAndPlace, FellerAxeEarnsByTheTrunkAbove) {
  // The copy has the wooden axe's abilities but another name, so it also has to be allowed
  // wherever that axe is.
  world.engine().items.register_tool("test:axe_feller", *world.engine().items.find("zutools:axe_wood"));
  default_.can_dig.allow_like("test:axe_feller", "zutools:axe_wood");
  // Four logs stand here, the one to be dug and three above it. The single drop carries 3.
  world.fill({kSpot, kSpot.above(3)}, "test:log");

  dig("test:log", "test:axe_feller");
  EXPECT_THAT(take_drops(), ElementsAre("test:log +3 lumberjack"));
}

TEST_F(DigAndPlace, NodeActionsAndHooksRunOnceWithOrWithoutDrops) {
  world.engine().hooks.node_dug.add([&](NodePos, Node, Object*) { calls.push_back("hook"); });
  for (const char* tool : {"", "zutools:pick_wood"}) {
    world.set(kSpot, "test:rock");
    world.meta(kSpot).set("note", "kept");
    calls.clear();
    ann.wield(tool);
    ann.dig(kSpot);
    // These three run within the dig itself. The node's after-dig action is not among them yet.
    EXPECT_THAT(calls, ElementsAre("destruct", "after destruct (8,0,0)", "hook"));
    world.step();
    // The action comes with the next step, when the node is long gone, and still gets the meta
    // that the node had. Both passes expect the same list, so a dig without drops skips none of
    // it.
    EXPECT_THAT(calls, ElementsAre(_, _, _, "after dig kept"));
  }
}

TEST_F(DigAndPlace, GrassWormsAndColumnsGoWithTheNode) {
  world.set(kSpot.above(), "test:grasses_1");
  dig("test:loam");
  EXPECT_THAT(take_drops(), ElementsAre(StartsWith("fishing:bait_worm"), "test:loam"));
  EXPECT_EQ(world.node(kSpot.above()), "air");
  // The digger leaves before the step that runs the after-dig actions, so both the loam and the
  // grass must cope with a null digger. The two spaces in the text surround their empty note.
  ann.leave();
  world.step();
  EXPECT_THAT(calls, Contains("after dig  by nobody").Times(2));

  world.join("ann");
  world.set(kSpot.above(), "default:cactus");
  world.set(kSpot.above(2), "default:cactus");
  dig("default:cactus", "zutools:axe_wood");
  // The two cacti above fall with the one dug. The experience for all three rides on the last drop
  // alone.
  EXPECT_THAT(take_drops(), ElementsAre("default:cactus", "default:cactus", "default:cactus +3 lumberjack"));
}

TEST_F(DigAndPlace, ToolsWearOutSlowerWithEverlast) {
  const auto digs_until_broken = [&] {
    int digs = 0;
    // Wields the pick once and then passes on the worn stack each time, because dig puts whatever
    // it is given into the hand. The loop ends when the tool breaks and the hand is empty.
    for (ann.wield("zutools:pick_wood"); !ann->wielded().empty(); ++digs) dig("test:rock", ann->wielded());
    return digs;
  };
  EXPECT_EQ(digs_until_broken(), 61);
  EXPECT_THAT(world.sounds(), Contains("default_break_tool").Times(1));
  default_.pchants["Everlast 4"].set("ann");
  // 61 is 60 + 1 and 241 is 4 * 60 + 1, so the boon makes the pick last four times as long.
  EXPECT_EQ(digs_until_broken(), 241);
}

TEST_F(DigAndPlace, DrillSpendsChargeAndItsLastDigStillDrops) {
  // The dig takes the charge from 3 to 1 and the drill turns into its discharged form, yet this
  // dig still drops. The next one finds too little charge: nothing falls and the wear stays the
  // same.
  dig("test:rock", {"zutools:diamond_drill", 1, 0, "3"});
  EXPECT_EQ(ann->wielded(), ItemStack("zutools:diamond_drill_discharged", 1, 65263, "1"));
  EXPECT_THAT(take_drops(), ElementsAre("test:rock"));

  dig("test:rock", ann->wielded());
  EXPECT_EQ(ann->wielded().wear, 65263);
  EXPECT_THAT(take_drops(), IsEmpty());
}

TEST_F(DigAndPlace, BoonsChangeASingleDrop) {
  default_.services.get_guts = [](std::string_view item) { return cat(item, "_guts"); };
  // One lump becomes one brick, although the recipe yields nine.
  world.engine().recipes.cooking("test:brick 9", "test:lump");
  const auto drops_with = [&](std::vector<std::string> boons, std::string_view node) {
    default_.pchants.clear();
    for (const std::string& boon : boons) default_.pchants[boon].set("ann");
    dig(node, "zutools:drill");
    return take_drops();
  };
  EXPECT_THAT(drops_with({"Tenderness 5", "Treasurer 4"}, "test:clay"), AllOf(SizeIs(4), Each("test:clay")));
  EXPECT_THAT(drops_with({"Gut 3"}, "test:rock"), ElementsAre("test:rock_guts"));
  EXPECT_THAT(drops_with({"Arson 3"}, "test:clay"), AllOf(SizeIs(4), Each("test:brick")));
  // The salt drops a stack of two, and only single items are cooked.
  EXPECT_THAT(drops_with({"Arson 3"}, "test:salt"), ElementsAre("test:lump 2"));

  std::set<std::size_t> counts;
  // The count is random. 300 digs are meant to bring up each size from 1 to 9 at least once, and
  // the set keeps them sorted without repeats.
  for (int i = 0; i < 300; ++i) counts.insert(drops_with({"Treasurer 2"}, "test:clay").size());
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(DigAndPlace, AchievementsNeedCountToolAndRequirements) {
  std::vector<std::string> awarded;
  default_.services.award = [&](PlayerName player, const Achievement& achievement) {
    default_.got[player][std::string(achievement.name)];
    awarded.emplace_back(achievement.name);
  };
  // An empty node name matches any node. "a" is listed first but can only follow "b".
  default_.ras["dig"] = {{"a", {.name = "a", .node = {"log", "rock"}, .count = 1, .requires_ = {"b"}}},
                         {"b", {.name = "b", .node = {""}, .tool = {"iron"}, .count = 2}}};

  dig("test:log", "zutools:axe_iron");
  dig("test:rock", "zutools:pick_iron");
  dig("test:rock", "zutools:pick_wood");
  // Two iron digs on different nodes and one with a wooden pick do not earn "b", so "a" waits too.
  EXPECT_THAT(awarded, IsEmpty());
  for (int i = 0; i < 3; ++i) dig("test:rock", "zutools:pick_iron");
  EXPECT_THAT(awarded, ElementsAre("b", "a"));
}

TEST_F(DigAndPlace, DigLeavesOneGhostlyBlockToASpot) {
  dig("test:rock");
  dig("test:rock");
  // The fallback of -1 tells a stored 0 from a missing entry. The second dig at the same spot
  // neither adds a block nor raises the count.
  EXPECT_EQ(default_.g_blocks_count.get("ann", -1), 0);
  EXPECT_EQ(world.meta(kSpot.below()).get_int("ecto"), -5);
  const auto blocks = world.entities(GhostlyBlock::kName);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(as<GhostlyBlock>(blocks[0])->destroyer, "ann");
  // Two tiles have to cover six faces: the first is used once and the last fills the other five.
  EXPECT_THAT(blocks[0]->appearance.textures, AllOf(SizeIs(6), Contains("side.png").Times(5)));

  dig("test:rock", {}, kSpot.above());
  EXPECT_EQ(default_.g_blocks_count.get("ann"), 1);
}

TEST_F(DigAndPlace, LocksDepthAndGhosthoodRefuseADig) {
  // The refused heights begin at -60 and at 257, but do not go on downwards without end, as -5000
  // is open again.
  for (const auto& [y, open] : {std::pair{-59, true}, {-60, false}, {256, true}, {257, false}, {-5000, true}})
    EXPECT_EQ(dig("test:rock", {}, {8, y, 0}), open) << y;

  world.set(kSpot, "test:rock");
  world.meta(kSpot).set("curator", "bob");
  ann.wield("zutools:pick_wood");
  ann.dig(kSpot);
  // A dig by nobody is refused by bob's lock just like one by ann, and her refused dig costs the
  // pick no wear.
  world.engine().dig(kSpot, nullptr);
  EXPECT_EQ(world.node(kSpot), "test:rock");
  EXPECT_EQ(ann->wielded().wear, 0);

  // A node's own test that gives no reason still leaves the player told which node refused.
  world.engine().items.override_node("test:log", [](NodeDef& def) { def.can_dig = [](auto&&...) { return false; }; });
  ann->quiet_outcome.clear();
  EXPECT_FALSE(dig("test:log"));
  EXPECT_EQ(ann->quiet_outcome, "test:log at (8,0,0) refuses the dig");

  default_.isghost.set("ann");
  EXPECT_FALSE(dig("test:rock", "zutools:pick_mythril"));
  // This dig leaves the spot as air, so the check after the placing shows that a ghost placed
  // nothing.
  EXPECT_TRUE(dig("test:rock", "zutools:ghostpick_tool_2000"));
  ann.place("test:rock", kSpot.below());
  EXPECT_EQ(world.node(kSpot), "air");
}

TEST_F(DigAndPlace, ReincarnatorGuardsSevenNodesFromDigsAndFiveFromPlacing) {
  // Aims at the ground at height -1, so the node would land on top of it at height 0.
  const auto place = [&](int x) {
    ann.place("test:rock", {x, -1, 3});
    return world.node({x, 0, 3}) == "test:rock";
  };
  // The refused dig leaves the reincarnator at {8, 0, 0}, and the distances below are measured
  // from there.
  EXPECT_FALSE(dig("ghosts:reincarnator"));
  // Seven away on all three axes is still guarded, so the range is a cube and not a sphere. x = 16
  // is eight away and free.
  EXPECT_FALSE(dig("test:rock", {}, {15, 7, 7}));
  EXPECT_TRUE(dig("test:rock", {}, {16, 0, 0}));
  EXPECT_TRUE(dig("ghosts:ectoplasm", {}, {9, 0, 0}));
  // 13 is five away and refused, 14 is six away and allowed.
  EXPECT_FALSE(place(13));
  EXPECT_TRUE(place(14));

  ann.grant("place_near_reincarnator");
  EXPECT_TRUE(place(13));
  ann.grant("dig_near_reincarnator");
  EXPECT_TRUE(dig("ghosts:reincarnator"));
}

TEST_F(DigAndPlace, BuilderIsPaidOnlyForAPlacedNodeAndPaysItBack) {
  // The log fills the cell where the rock would go, so the placing fails and must neither pay nor
  // mark a builder.
  world.set(kSpot, "test:log");
  ann.place("test:rock", kSpot.below());
  EXPECT_THAT(paid, IsEmpty());
  EXPECT_EQ(world.meta(kSpot).get("builder"), "");

  // The node takes the place of the flame that is aimed at, not the cell above it.
  world.set(kSpot, "fire:flame_normal");
  world.set({9, 0, 0}, "test:zupanes_1");
  ann.place("test:rock", kSpot);
  EXPECT_EQ(world.meta(kSpot).get("builder"), "ann");

  ann.wield("zutools:pick_wood");
  ann.dig(kSpot);
  // Digging one's own placed node takes the point back, so placing and digging in turn earns
  // nothing. The drop carries no experience either.
  EXPECT_THAT(paid, ElementsAre("builder 1", "builder -1"));
  EXPECT_THAT(take_drops(), ElementsAre("test:rock"));
  // The pane beside the spot is replaced twice in the course of the placing and the dig.
  EXPECT_THAT(calls, Contains("after destruct (9,0,0)").Times(2));
}

TEST_F(DigAndPlace, RemovalLeavesHotAirOnlyWhereThatOutnumbersAir) {
  const NodePos centre{8, 5, 0};
  // The centre has 26 neighbours. 13 of hot air leave 13 of air, and the tie goes to air; 14
  // against 12 leaves hot air.
  for (const auto& [hot, left] : {std::pair{13, "air"}, {14, "default:hot_air"}}) {
    int filled = 0;
    for (const NodePos pos : Area::around(centre, 1))
      world.set(pos, pos == centre ? "test:rock" : filled++ < hot ? "default:hot_air" : "air");
    world.engine().actions.remove_node(centre);
    EXPECT_EQ(world.node(centre), left);
  }
}

TEST(Digging, ABedDugJustBeforeShutdownLeavesNoHalfBehind) {
  TestWorld world({.on_disk = true});
  auto ann = world.join("ann");
  const auto bed_nodes = [&] {
    int count = 0;
    for (const NodePos pos : Area::around(kSpot, 1)) count += world.node(pos).starts_with("zubeds:");
    return count;
  };
  ann.place("zubeds:red", kSpot.below());
  ASSERT_EQ(bed_nodes(), 2);

  ann.dig(kSpot);
  // No step runs between the dig and the restart, so the second half must not depend on a later
  // step to be removed.
  world.restart();
  EXPECT_EQ(bed_nodes(), 0);
}

}  // namespace
}  // namespace hollowdeep
