#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

constexpr Area kFrame{{10, 0, 0}, {13, 4, 0}};

struct PortalWorld {
  void build(const Area& frame) {
    const NodePos rim = frame.size().z == 1 ? NodePos{1, 1, 0} : NodePos{0, 1, 1};
    world.fill(frame, "default:obsidian");
    world.fill({frame.min + rim, frame.max - rim}, "air");
  }

  // Returns where the frame leads.
  NodePos light(NodePos clicked) {
    ann.place("default:uys_crystal_fragment 2", clicked);
    return node_at(parse_pos(world.meta(clicked).get("target")).value_or(Vec3{}));
  }

  int portals_in(const Area& area) {
    world.map().load(area);
    return int(world.map().find_in(area, world.engine().items.nodes({"nether:portal"})).size());
  }

  TestWorld world;
  TestPlayer ann = world.join("ann");
};

struct Portal : Test, PortalWorld {};

TEST_F(Portal, LightsOnlyAWholeEmptyFrame) {
  for (const auto& [cell, lights] : {std::pair{NodePos{11, 2, 0}, false}, {{13, 0, 0}, false}, {kFrame.min, true}}) {
    build(kFrame);
    world.set(cell, "default:stone");
    light({11, 0, 0});
    EXPECT_EQ(portals_in(kFrame), lights ? 20 : 0);
    EXPECT_EQ(ann->wielded().count, lights ? 1 : 2);
  }
}

// A lit frame takes its two corners whatever they hold, as a dig would: a corner that the lighter could not dig keeps
// the frame dark, and stays with what it holds, as does the fragment; what a corner that goes held falls out.
TEST_F(Portal, TakesItsCornersOnlyAsItsLighterWouldDigThem) {
  struct Corner {
    std::string_view what, node, owner;
    bool holds_items, lights;
    std::string_view why;
  };
  const Corner corners[] = {
      {"stone", "default:stone", "", false, true, ""},
      {"obsidian, near a reincarnator", "default:obsidian", "", false, true, ""},
      {"grass", "default:grass_1", "", false, true, ""},
      {"a full wooden chest", "default:chest", "", true, true, ""},
      {"another's empty locked chest", "default:chest_locked", "bob", false, false, "is bob's"},
      {"another's full locked chest", "default:chest_locked", "bob", true, false, "is bob's"},
      {"her own full locked chest", "default:chest_locked", "ann", true, false, "once it is empty"},
      {"a spawner that bob set up", "default:spawner", "", false, false, "only bob digs it"},
      {"a reincarnator, to one who may build beside it but not dig there", "ghosts:reincarnator", "", false, false,
       "is dug only with the privilege"},
  };
  ann.grant("place_near_reincarnator");
  std::ptrdiff_t spilled = 0;  // the dropped items stay from row to row
  for (const Corner& corner : corners) {
    SCOPED_TRACE(corner.what);
    build(kFrame);
    world.set(kFrame.min, corner.node);
    if (!corner.owner.empty()) world.meta(kFrame.min).set("owner", corner.owner);
    if (corner.node == "default:spawner") world.meta(kFrame.min).set("curator", "bob");
    // As the rim is, obsidian there is built over, which one who may build beside a reincarnator may.
    world.set(kFrame.max.above(2), corner.node == "default:obsidian" ? "ghosts:reincarnator" : "air");
    if (corner.holds_items) world.inventory(kFrame.min).add("main", ItemStack("default:cobble 5"));
    ann->quiet_outcome.clear();
    light({11, 0, 0});
    world.step();

    EXPECT_EQ(portals_in(kFrame), corner.lights ? 20 : 0);
    EXPECT_EQ(ann->wielded().count, corner.lights ? 1 : 2);
    if (corner.holds_items && corner.lights) ++spilled;
    EXPECT_EQ(std::ranges::count(world.dropped_items(), "default:cobble 5"), spilled);
    if (corner.lights) continue;
    EXPECT_EQ(world.node(kFrame.min), corner.node);
    EXPECT_THAT(ann->quiet_outcome, HasSubstr(corner.why));
    if (corner.holds_items) {
      EXPECT_TRUE(world.inventory(kFrame.min).contains("main", ItemStack("default:cobble 5")));
    }
  }
}

TEST_F(Portal, LeadsUpFromBelowTheNethersTop) {
  build({{10, -5006, 0}, {10, -5002, 3}});
  const NodePos target = light({10, -5006, 1});
  EXPECT_THAT(target, FieldsAre(11, AllOf(Ge(-50), Le(20)), 0));
  EXPECT_EQ(world.map().get({10, -5004, 1}).param2, 1);
}

TEST_F(Portal, CarriesAPlayerThereAndBack) {
  build(kFrame);
  const NodePos target = light({11, 0, 0});
  ASSERT_THAT(target, FieldsAre(11, AllOf(Ge(-6505), Le(-5505)), 0));
  ann.go_to({11, -0.5, 0});
  world.step(12);
  EXPECT_EQ(node_at(ann->pos()), (target + NodePos{1, 0, 1}));

  ann.go_to(target);
  world.step(12);
  EXPECT_EQ(node_at(ann->pos()), (NodePos{12, 0, 1}));
  EXPECT_EQ(ann->hp(), 20);
}

// Coming home, she steps out where she can get to from the frame's opening: where another's sealed room stands
// against the frame's front, on its back, and where both sides are walled up, in the opening itself; never through the
// wall into the room.
TEST(PortalJourney, StepsOutHomeOnlyWhereSheCanGetToFromTheOpening) {
  const Area kRoom{{10, 0, 2}, {13, 2, 4}};
  const struct {
    const char* what;
    std::vector<std::pair<Area, const char*>> behind;  // what stands behind the frame
    NodePos comes_out;
  } kRows[] = {
      {"the front walled", {}, {12, 0, -1}},
      {"both sides walled", {{{{9, 0, -1}, {14, 3, -1}}, "default:obsidian"}}, {11, 0, 0}},
      {"the front walled, and a pit behind", {{{{9, -40, -3}, {14, -1, -1}}, "air"}}, {11, 0, 0}},
      {"the front walled, and behind only a tunnel one wide from the opening's first column",
       {{{{9, 0, -3}, {14, 3, -1}}, "default:stone"}, {{{11, 0, -3}, {11, 2, -1}}, "air"}},
       {11, 0, -1}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.what);
    PortalWorld portal;
    TestWorld& world = portal.world;
    portal.build(kFrame);
    const NodePos target = portal.light({11, 0, 0});
    portal.ann.go_to({11, -0.5, 0});
    world.step(12);
    ASSERT_EQ(node_at(portal.ann->pos()), (target + NodePos{1, 0, 1}));

    world.fill({{9, -1, 1}, {14, 3, 5}}, "default:obsidian");
    world.fill(kRoom, "air");
    for (const auto& [area, node] : row.behind) world.fill(area, node);
    portal.ann.go_to(target);
    world.step(12);
    EXPECT_EQ(node_at(portal.ann->pos()), row.comes_out);
    EXPECT_FALSE(kRoom.contains(node_at(portal.ann->pos())));
    EXPECT_EQ(portal.ann->hp(), 20);
  }
}

TEST_F(Portal, LeavesAtHomeOneWhoStepsOutInTime) {
  build(kFrame);
  const NodePos target = light({11, 4, 0});  // from the top row no far frame is built yet
  ann.go_to({11, -0.5, 0});
  for (int steps = 0; steps < 50 && ann->pos() != target; ++steps) world.step();
  EXPECT_THAT(world.log_lines(), Contains("building portal for ann..."));
  world.step();
  EXPECT_EQ(ann->pos(), (Vec3{11, -0.5, 0}));

  ann.go_to({11, -0.5, 3});
  world.step(11);
  EXPECT_EQ(ann->pos(), (Vec3{11, -0.5, 3}));
}

// A landing that the frame would take her away from is charged where she landed, on the ground or on the edge of a
// block with air under her middle, and one that kills her there leaves her there: no other node of the frame sends her
// off.
TEST_F(Portal, OneWhomALandingKillsOnTheThresholdStaysAndLeavesHerThingsThere) {
  const Area raised_frame{kFrame.min.above(), kFrame.max.above()};
  const struct {
    Area frame;
    Vec3 threshold;
  } kThresholds[] = {{kFrame, {11, -0.5, 0}}, {raised_frame, {11, 0.5, 0.4}}};
  for (const auto& [frame, threshold] : kThresholds) {
    PortalWorld portal;
    TestWorld& world = portal.world;
    TestPlayer& ann = portal.ann;
    world.engine().settings.set("enable_damage", "true");
    portal.build(frame);
    world.set({11, 0, 1}, "default:stone");
    const NodePos target = portal.light(frame.min + NodePos{1, 0, 0});
    ann.go_to(threshold);
    int steps = 0;
    for (; steps < 60 && node_at(ann->pos()) != target; ++steps) world.step();
    ann.go_to({11, -0.5, 3});
    world.step(4.9);  // the frame looks for travellers again in the next step

    ann.go_to(threshold);
    ann.give("default:cobble 50");
    // She has just come down there from over air, and would be charged in the next step.
    world.default_().player_vw["ann"] = 50;
    world.default_().jumped.set("ann");
    world.step();
    EXPECT_EQ(std::ranges::count(world.events, Event::Type::death, &Event::type), 1) << threshold.y;
    EXPECT_EQ(ann->pos(), threshold);
    world.step(6);
    EXPECT_EQ(ann->pos(), threshold);

    ann.submit({{"g_reinc", ""}});
    world.step();
    EXPECT_THAT(world.dropped_items(), Contains("default:cobble 50")) << threshold.y;
    for (const Entity* item : world.entities(ItemEntity::kName)) EXPECT_LT(distance(item->pos(), threshold), 5);
  }
}

TEST_F(Portal, BreakingTheFarRimSwitchesBothOffEvenInUnloadedLand) {
  build(kFrame);
  const NodePos target = light({11, 0, 0});
  world.step(0.5);
  ASSERT_EQ(portals_in(Area::around(target, 4)), 6);
  ann.leave();
  world.unload();

  world.set(target.below(), "air");
  EXPECT_EQ(portals_in(Area::around(target, 4)) + portals_in(kFrame), 0);
  EXPECT_EQ(world.node(target.above(3)), "default:obsidian");
  EXPECT_FALSE(world.meta(target.above(3)).has("p1"));
}

// The far frame falls where it falls, maybe in another player's house. It clears its place as a blast would: what it
// removes spills what it held, and what no blast takes stands, in the rim, the opening or the room beside it.
TEST_F(Portal, TheFarFrameSpillsWhatItClearsAndLeavesWhatNoBlastTakes) {
  build({{10, -5006, 0}, {10, -5002, 3}});
  const NodePos target = light({10, -5006, 1});
  world.keep_active(Area::around(target, 4));
  const struct {
    NodePos offset;  // from the target, which is the opening's lowest cell nearest the corner
    const char* node;
    const char* stack;  // in `main`, or nothing
    bool stands;
  } kRows[] = {
      {{1, 0, 1}, "default:chest_locked", "default:diamond 10", true},
      {{1, 1, 0}, "default:shared_chest", "default:gold_ingot 7", true},
      {{-1, 1, 0}, "ghosts:reincarnator", nullptr, true},
      {{0, 1, -1}, "default:chest_locked", nullptr, false},
      {{0, 0, -2}, "default:chest", "default:uys_crystal 3", false},
      {{2, 2, 0}, "default:chest", "default:cobble 5", false},
  };
  for (const auto& row : kRows) {
    world.set(target + row.offset, row.node);
    if (row.stack) world.inventory(target + row.offset).add("main", row.stack);
  }
  world.step(0.5);
  ASSERT_EQ(world.node(target), "nether:portal");

  for (const auto& row : kRows) {
    SCOPED_TRACE(cat(row.node, " at ", format_pos(row.offset)));
    EXPECT_EQ(world.node(target + row.offset) == row.node, row.stands);
    if (!row.stack) continue;
    if (row.stands) {
      EXPECT_EQ(world.inventory(target + row.offset).get("main", 1), ItemStack(row.stack));
      EXPECT_THAT(world.dropped_items(), Not(Contains(row.stack)));
    } else {
      EXPECT_THAT(world.dropped_items(), Contains(row.stack));
    }
  }
}

// A full locked chest where the far opening starts keeps the frame from being whole there. Every journey builds the far
// frame again over its own rim, and that must not switch off the frame she set out from: she arrives, and comes back.
TEST_F(Portal, CarriesAPlayerThereAndBackPastAFullLockedChestInTheFarOpening) {
  build({{10, -5006, 0}, {10, -5002, 3}});
  world.fill({{11, -5006, 1}, {12, -5004, 3}}, "air");  // room to step out into at home
  const NodePos target = light({10, -5006, 1});
  world.keep_active(Area::around(target, 4));
  world.set(target, "default:chest_locked");
  world.inventory(target).add("main", "default:diamond 10");
  world.step(0.5);
  ASSERT_EQ(world.node(target), "default:chest_locked");

  ann.go_to({10, -5005.5, 1.5});
  world.step(12);
  EXPECT_EQ(world.node({10, -5005, 1}), "nether:portal");
  EXPECT_EQ(node_at(ann->pos()), (target + NodePos{1, 0, 1}));
  EXPECT_EQ(world.inventory(target).get("main", 1), ItemStack("default:diamond 10"));

  ann.go_to(target + NodePos{1, 0, 0});
  world.step(12);
  EXPECT_EQ(world.node(target + NodePos{1, 0, 0}), "nether:portal");
  EXPECT_EQ(node_at(ann->pos()), (NodePos{11, -5006, 2}));
}

// A traveller steps out of the far frame in front of its opening. A full locked chest and the reincarnator stand
// through the clearing of the far frame's place: where they stand where she would step out, she steps out beside them,
// never inside them, and the chest keeps its diamonds.
TEST(PortalJourney, StepsOutClearOfWhatStoodInFrontOfTheFarOpening) {
  const NodePos kStepOut{1, 0, 1};
  const struct {
    const char* what;
    std::optional<NodePos> chest, reincarnator;  // from the far frame's target
  } kRows[] = {
      {"a full locked chest at her feet and the reincarnator at her head", kStepOut, kStepOut.above()},
      {"a full locked chest at her feet", kStepOut, std::nullopt},
      {"the reincarnator at her head", std::nullopt, kStepOut.above()},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.what);
    PortalWorld portal;
    TestWorld& world = portal.world;
    portal.build({{10, -5006, 0}, {10, -5002, 3}});
    const NodePos target = portal.light({10, -5006, 1});
    world.keep_active(Area::around(target, 4));
    if (row.chest) {
      world.set(target + *row.chest, "default:chest_locked");
      world.inventory(target + *row.chest).add("main", "default:diamond 10");
    }
    if (row.reincarnator) world.set(target + *row.reincarnator, "ghosts:reincarnator");
    world.step(0.5);

    portal.ann.go_to({10, -5005.5, 1.5});
    world.step(12);
    ASSERT_LT(distance(portal.ann->pos(), (target + kStepOut).centre()), 2);
    const NodePos feet = node_at(portal.ann->pos());
    EXPECT_EQ(world.node(feet), "air");
    EXPECT_EQ(world.node(feet.above()), "air");
    if (row.chest) {
      EXPECT_EQ(world.inventory(target + *row.chest).get("main", 1), ItemStack("default:diamond 10"));
    }
  }
}

TEST(Nether, OnlyMarkedMagnesiumYieldsDust) {
  TestWorld world;
  auto ann = world.join("ann");
  for (const int param2 : {0, 2}) {
    world.set({5, 0, 0}, "nether:magnesium", param2);
    ann.dig({5, 0, 0});
    world.step();
    const auto dust = std::ranges::count(world.dropped_items(), "nether:magnesium_dust");
    EXPECT_TRUE(param2 == 2 ? dust >= 1 && dust <= 4 : dust == 0) << dust;
  }
}

TEST(Nether, IsNetherrackWithQuartzInIt) {
  TestWorld world({.flat = false});
  const Area area{{-32, -6000, -32}, {47, -5940, 47}};
  world.map().load(area);
  const auto count = [&](std::vector<std::string> nodes) {
    return std::ssize(world.map().find_in(area, world.engine().items.nodes(std::move(nodes))));
  };
  EXPECT_GT(count({"nether:rack"}), area.volume() / 2);
  EXPECT_GT(count({"quartz:quartz_ore"}), 0);
  EXPECT_EQ(count({"default:stone", "default:gravel", "default:dirt", "default:sand", "default:gold"}), 0);
}

}  // namespace
}  // namespace hollowdeep
