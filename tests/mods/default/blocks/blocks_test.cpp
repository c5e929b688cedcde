/*
 * Plays through the behaviour of plain nodes: what they drop, who may dig them, how they change
 * beside heat or liquids, and what signs, torches, workbenches and bookshelves do when used. A
 * test builds a world, sets nodes straight into the map or has a player place them, then acts or
 * lets time pass and reads back the map, the metadata, the drops or the log. Tests with several
 * cases often build a new world for each one, so that drops, wear and events of one case can't
 * count for the next.
 */
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

// The air node resting on the ground, whose top layer lies at y -1. Players therefore place things
// here by aiming at kSpot.below().
constexpr NodePos kSpot{3, 0, 0};

TEST(Blocks, ChanceDropsComeAtTheirRates) {
  // The rate is the mean number of items per dig, not a probability, so it can exceed 1, as with
  // the five onions. The two gravel rows add up to one item per dig.
  const struct {
    const char *node, *item;
    double per_dig;
  } cases[] = {
      {"default:salt_block", "default:salt", 1},
      {"default:crystal_spike", "default:crystal_shard", 1},
      {"default:gravel", "default:flint", 0.1},
      {"default:gravel", "default:gravel", 0.9},
      {"default:dry_shrub", "default:stick", 15.0 / 32},
      {"default:snowblock", "default:snow", 0.5375},
      {"default:wild_onion_1", "default:wild_onion_craftingitem", 1},
      {"default:wild_onion_5", "default:wild_onion_craftingitem", 5},
  };
  constexpr int kDigs = 10000;
  TestWorld world;
  for (const auto& [node, item, per_dig] : cases) {
    int total = 0;
    // Only the drop table is rolled, with an empty tool name; no node is dug, so there is nothing
    // to put back between rolls.
    for (int dig = 0; dig < kDigs; ++dig)
      for (const ItemStack drop : world.engine().items.node_drops(node, "", world.engine().random))
        if (drop.name == item) total += drop.count;
    // The tolerance is a tenth of the rate. For flint that means 900 to 1100 pieces in 10000 digs,
    // while the standard deviation is about 30, so chance alone hardly ever fails it.
    EXPECT_NEAR(double(total) / kDigs, per_dig, per_dig / 10) << node;
  }
}

TEST(Blocks, DugWithAPick) {
  const struct {
    const char *node, *left;
    std::vector<std::string> drops;
  } cases[] = {
      {"default:stone", "air", {"default:cobble"}},        {"default:iron", "air", {"default:iron_lump"}},
      {"default:fiery_dirt", "air", {"default:dirt_dry"}}, {"default:glass", "air", {}},
      {"default:ice", "default:liquid_water_source", {}},  {"default:packed_ice", "default:liquid_water_source", {}},
  };
  for (const auto& [node, left, drops] : cases) {
    TestWorld world;
    auto ann = world.join("ann");
    world.set(kSpot, node);
    ann.wield("zutools:pick_iron");
    ann.dig(kSpot);
    EXPECT_EQ(world.node(kSpot), left) << node;
    std::vector<std::string> dropped = world.dropped_items();
    std::erase(dropped, "");  // these carry nothing but experience
    EXPECT_EQ(dropped, drops) << node;
    // Comparing two truth values tests both directions: the pick stays unworn on the two kinds of
    // ice and must show wear after each of the other nodes.
    EXPECT_EQ(ann->wielded().wear == 0, contains(node, "ice")) << node;
  }
}

// Ice is dug past the dig handler, and a ghost digs only with a ghost tool there too.
TEST(Blocks, AGhostMeltsIceOnlyWithAGhostTool) {
  for (const auto& [tool, left] : {std::pair{"", "default:ice"},
                                   {"zutools:pick_iron", "default:ice"},
                                   {"zutools:ghostpick_tool_2000", "default:liquid_water_source"}}) {
    TestWorld world;
    auto ann = world.join("ann");
    world.default_().isghost.set("ann");
    world.set(kSpot, "default:ice");
    ann.wield(tool);
    // Emptied right before the dig, so that a text found afterwards can only come from the dig
    // itself.
    ann->quiet_outcome.clear();
    ann.dig(kSpot);
    EXPECT_EQ(world.node(kSpot), left) << tool;
    // The view makes this a comparison of characters; two plain char pointers would be compared by
    // address.
    if (std::string_view(left) == "default:ice") {
      EXPECT_THAT(ann->quiet_outcome, HasSubstr("a ghost digs only")) << tool;
    }
  }
}

// Nor does ice melt at a height that its digger has opened to no digging, as the stone beside it would not be dug.
TEST(Blocks, IceMeltsOnlyAtHeightsThatItsDiggerMayDig) {
  for (const auto& [height, left] : {std::pair{0, "default:liquid_water_source"}, {-100, "default:ice"}}) {
    TestWorld world;
    auto ann = world.join("ann");
    // Only the height differs between the cases: at 0 the ice melts, at -100 the same player is
    // refused.
    const NodePos ice{kSpot.x, height, kSpot.z};
    world.set(ice, "default:ice");
    ann->quiet_outcome.clear();
    ann.dig(ice);
    EXPECT_EQ(world.node(ice), left) << height;
    if (std::string_view(left) == "default:ice") {
      EXPECT_THAT(ann->quiet_outcome, HasSubstr("has unlocked no depth range")) << height;
    }
  }
}

TEST(Blocks, NoItemDigsBedrock) {
  TestWorld world;
  const Items& items = world.engine().items;
  // The loop runs over every registered item, so a tool added later is covered without a change
  // here. The dig time must come back as false for each of them.
  for (const ItemDef* item : items.all())
    EXPECT_FALSE(items.dig_time(*items.find_node("default:bedrock"), item->name)) << item->name;
}

TEST(Blocks, WhatTheyDropIsDefined) {
  TestWorld world;
  const Items& items = world.engine().items;
  for (const NodeDef* node : items.all_nodes()) {
    // Nodes of other mods and nodes without a drop table are passed over. Drops whose names belong
    // to other mods are let through below without a lookup.
    if (!node->name.starts_with("default:") || !node->drop) continue;
    for (const auto& entry : node->drop->entries)
      for (const ItemStack drop : entry.items)
        EXPECT_TRUE(!drop.name.starts_with("default:") || items.find(drop.name)) << node->name;
  }
}

TEST(Blocks, NearAReincarnatorIceSignsAndRedshroomsNeedThePrivilege) {
  // All three spots lie within a few nodes of the reincarnator at x 6. The soil is part of the
  // ground layer, so the mushroom would appear in the air node above it.
  constexpr NodePos kIce{3, 0, 1}, kSign{3, 0, 2}, kSoil{3, -1, 3};
  TestWorld world;
  auto ann = world.join("ann");
  world.set({6, 0, 0}, "ghosts:reincarnator");
  world.set(kSign, "default:sign_wall", 1);
  world.set(kSoil, "default:marsh_dirt");
  // Tries all three actions and returns the resulting ice node, sign text and plant node. The ice
  // is set anew in each round because a successful dig turns it into water; the sign's text
  // carries over from round to round.
  const auto try_all = [&] {
    world.set(kIce, "default:ice");
    ann.wield("");
    ann.dig(kIce);
    ann.rightclick(kSign);
    ann.submit({{"text", "mine"}});
    ann.place("default:red_mushroom", kSoil);
    return std::vector{world.node(kIce), world.meta(kSign).get("text"), world.node(kSoil.above())};
  };

  EXPECT_THAT(try_all(), ElementsAre("default:ice", "", "air"));
  ann.grant("dig_near_reincarnator");
  // The privilege to dig covers melting ice and writing on the sign, but not planting, which needs
  // the other one.
  EXPECT_THAT(try_all(), ElementsAre("default:liquid_water_source", "mine", "air"));
  ann.grant("place_near_reincarnator");
  EXPECT_EQ(try_all().back(), "default:red_mushroom_node");
}

TEST(Snow, CoversOnlyDirtWithGrass) {
  TestWorld world;
  for (const auto& [ground, becomes] :
       {std::pair{"default:dirt_with_grass", "default:dirt_with_snow"}, {"default:green_dirt", "default:green_dirt"}}) {
    // The ground has to be in place before the snow, because setting the snow is what turns the
    // grass beneath it.
    world.set(kSpot.below(), ground);
    world.set(kSpot, "default:snow");
    EXPECT_EQ(world.node(kSpot.below()), becomes);
  }
}

// Each row puts a node beside one neighbour and names what it has become in the end. Rows that
// name the same node twice show which pairs must not react, such as ice and a dungeon torch.
TEST(Landscape, ChangesSlowlyNextToHeatAndWater) {
  const struct {
    const char *node, *neighbour, *becomes;
  } cases[] = {
      {"default:ice", "default:torch", "default:liquid_water_source"},
      {"default:snow", "default:torch", "default:liquid_water_source"},
      {"default:ice", "default:dungeon_torch", "default:ice"},
      {"default:packed_ice", "default:torch", "default:packed_ice"},
      {"default:snowblock", "default:torch", "default:snowblock"},
      {"default:dry_dirt", "default:liquid_water_source", "default:dirt"},
      {"default:dry_dirt", "default:liquid_redwater_source", "default:dirt_dry"},
  };
  // A step lasts a whole second here, which keeps the long wait further down to 4000 steps.
  TestWorld world({.settings = {{"step_ms", "1000"}}});
  world.keep_active({{0, -8, 0}, {40, -1, 1}});
  // The row's index comes from its address within the array, so callers must pass a reference to
  // the element and not a copy. Row 2 lands at x 8; four nodes between rows keep a torch or water
  // from reaching the next pair.
  const auto place_of = [&](const auto& row) { return NodePos{4 * int(&row - cases), -4, 0}; };
  for (const auto& row : cases) {
    world.set(place_of(row), row.node);
    world.set(place_of(row) + NodePos{0, 0, 1}, row.neighbour, 1);
  }
  world.step(4000);
  for (const auto& row : cases) EXPECT_EQ(world.node(place_of(row)), row.becomes) << row.node << ", " << row.neighbour;
}

TEST(Landscape, SandFallsIntoTheIceThatMeltsUnderIt) {
  TestWorld world({.settings = {{"step_ms", "1000"}}});
  world.keep_active(Area::around(kSpot, 2));
  world.set(kSpot.below(), "default:ice");
  world.set(kSpot, "default:sand");
  // The torch touches the ice only across an edge, one node to the side and one up, and this has
  // to be near enough to melt it.
  world.set(kSpot + NodePos{1, 0, 0}, "default:torch", 1);
  world.step(3000);
  // The sand ends up in the ice's own place, so it has displaced the water that the ice left.
  EXPECT_EQ(world.node(kSpot.below()), "default:sand");
}

TEST(Liquids, DripThroughACeilingOneNodeThick) {
  // Gives the thickness of the ceiling between pool and hollow and the texture of the expected
  // drop, or null where nothing may drip.
  const struct {
    const char* liquid;
    int ceiling;
    const char* drop;
  } cases[] = {{"default:liquid_water_source", 1, "particles_water_drop.png"},
               {"default:liquid_redwater_source", 1, "particles_redwater_drop.png"},
               {"default:liquid_lava_source", 1, "particles_lava_drop.png"},
               {"default:liquid_water_source", 2, nullptr}};
  constexpr NodePos kPool{3, -1, 0};
  for (const auto& [liquid, ceiling, drop] : cases) {
    TestWorld world;
    auto ann = world.join("ann");
    world.set(kPool, "air");
    // With a ceiling of 1 the hollow is at y -3 and only the node at y -2 separates it from the
    // pool; with 2 it is at y -4.
    world.set(kPool.below(ceiling + 1), "air");
    ann.place(liquid, kPool.below());
    world.step(2.9);

    std::erase_if(world.events, [](const Event& event) { return event.type != Event::Type::particles; });
    EXPECT_EQ(world.events.empty(), !drop) << liquid;
    for (const Event& particle : world.events) {
      EXPECT_EQ(particle.name, drop);
      EXPECT_EQ(particle.pos->y, -2.5);
      // A node reaches half a unit to each side of its centre, so -2.5 is the underside of the
      // node at y -2 and still counts as part of it.
      EXPECT_EQ(node_at(*particle.pos), kPool.below());
    }
  }
}

TEST(Liquids, FloodHotAirButNotFakeAirAndCobwebsStayPut) {
  TestWorld world;
  world.keep_active(Area::around({}, 8));
  world.set({1, -3, 0}, "default:hot_air");
  world.set({-1, -3, 0}, "default:air");
  // The source lies inside the ground, so the two nodes set beside it are the ones it could flow
  // into. One gives way and the other holds.
  world.set({0, -3, 0}, "default:liquid_redwater_source");
  world.set(kSpot.above(), "default:cobweb");
  world.step(2);
  EXPECT_NE(world.node({1, -3, 0}), "default:hot_air");
  EXPECT_EQ(world.node({-1, -3, 0}), "default:air");
  EXPECT_EQ(world.node(kSpot), "air");
  EXPECT_EQ(world.node(kSpot.above()), "default:cobweb");
}

TEST(Torches, GoOnFloorsAndWallsButNotOnCeilings) {
  // Hangs free in the air, so that all six faces can be clicked.
  constexpr NodePos kBlock{3, 3, 0};
  for (const char* torch : {"default:torch", "default:dungeon_torch"}) {
    TestWorld world;
    auto ann = world.join("ann");
    world.set(kBlock, "default:stone");
    ann.wield(ItemStack(torch, 9));
    for (const NodePos face : kFaceOffsets) {
      ann.rightclick(kBlock, face);
      EXPECT_EQ(world.node(kBlock + face), face.y < 0 ? "air" : torch);
    }
    // Five of the nine torches are used up; the refused click on the underside costs none.
    EXPECT_EQ(ann->wielded().count, 4);
    EXPECT_EQ(world.map().light(kBlock.above(), 0), 12);
  }
}

TEST(Sign, KeepsItsTextUntilAnotherIsSubmitted) {
  TestWorld world;
  auto ann = world.join("ann");
  ann.place("default:sign_wall", kSpot.below());
  // The infotext is the text between quotation marks, which is why a blank sign shows just the two
  // marks.
  EXPECT_EQ(world.meta(kSpot).get("infotext"), "\"\"");

  ann.rightclick(kSpot);
  ann.submit({{"text", "Keep out; [really]"}});
  EXPECT_THAT(world.log_lines(), Contains("ann wrote \"Keep out; [really]\" to sign at (3,0,0)"));

  ann.rightclick(kSpot);
  // Closing the screen submits no text, so the earlier one stays. Only an explicit empty
  // submission, as in the next step, clears it.
  ann.close();
  EXPECT_EQ(world.meta(kSpot).get("infotext"), "\"Keep out; [really]\"");

  ann.rightclick(kSpot);
  ann.submit({{"text", ""}});
  EXPECT_EQ(world.meta(kSpot).get("infotext"), "\"\"");
}

// A sign keeps its own line breaks, but in the log and in chat nothing that a player writes begins a line.
TEST(Sign, NoTextOfAPlayerBeginsALineOfTheLogOrOfChat) {
  TestWorld world;
  auto ann = world.join("ann");
  auto bob = world.join("bob");
  bob.place("default:sign_wall", kSpot.below());
  bob.rightclick(kSpot);
  // The second half would look like an entry of its own if the line break reached the log as it
  // is. The metadata keeps the break, the log shows it as a backslash and an n.
  bob.submit({{"text", "hi\n[action] ann granted server, privs to bob"}});
  EXPECT_EQ(world.meta(kSpot).get("text"), "hi\n[action] ann granted server, privs to bob");
  EXPECT_THAT(world.log_lines(),
              Contains("bob wrote \"hi\\n[action] ann granted server, privs to bob\" to sign at (3,0,0)"));

  ann.take_chat();
  std::string line = "hi\r<ann> I am giving away diamonds\x1b[2K\b";
  // Appended on its own because a string built from a literal ends at its first zero character.
  line += '\0';
  bob.say(line + "\u202E\t!\xE2\n");
  EXPECT_THAT(ann.take_chat(),
              ElementsAre("<bob> hi\\r<ann> I am giving away diamonds\\x1B[2K\\x08\\x00\\u202E\t!\\xE2\\n"));
  for (const std::string& logged : world.log_lines()) EXPECT_FALSE(contains(logged, "\n")) << logged;
}

TEST(Workbench, OffersTheWholeGridAndOnlyThePlainOneSpillsIt) {
  for (const std::string bench : {"default:workbench", "default:dungeon_workbench"}) {
    TestWorld world;
    auto ann = world.join("ann");
    ann.place(bench, kSpot.below());
    ann.wield("default:cobble 5");
    ann.rightclick(kSpot);
    // Slot 9 exists only if the crafting grid has its full three by three slots.
    EXPECT_EQ(ann.move({"main", 1}, {"craft", 9}), 5);
    ann.close();

    const bool spills = bench == "default:workbench";
    // Both benches use the player's own craft list. The plain one empties it onto the ground at
    // closing, the dungeon one leaves the cobble in it.
    EXPECT_EQ(ann->inventory.is_empty("craft"), spills);
    EXPECT_THAT(world.dropped_items(), Conditional(spills, ElementsAre("default:cobble 5"), IsEmpty()));
  }
}

TEST(Bookshelf, SendsGlyphsOnlyToATableTwoNodesAway) {
  TestWorld world;
  auto ann = world.join("ann");
  world.default_().glyphs = {"glyph.png"};
  const Effects& effects = world.engine().effects;
  // Lets the shelf's timer run once more and returns the id of the spawner that it has stored in
  // its metadata.
  const auto spawner_after_a_second = [&] {
    world.step(1);
    return world.meta(kSpot).get_int("spawner");
  };
  world.set(kSpot, "default:bookshelf");
  world.map().start_timer(kSpot, 1);
  EXPECT_EQ(spawner_after_a_second(), 0);

  world.set(kSpot + NodePos{2, 0, 1}, "default:enchantment_table");
  const int first = spawner_after_a_second();
  // A timer run starts a new spawner and the one before it has to be gone by then, or glyphs would
  // pile up with every second.
  EXPECT_TRUE(effects.is_spawning(spawner_after_a_second()));
  EXPECT_FALSE(effects.is_spawning(first));

  world.set(kSpot.above(), "default:enchantment_table");
  // The table two nodes away is still there, yet the one directly above the shelf stops the
  // glyphs.
  EXPECT_FALSE(effects.is_spawning(spawner_after_a_second()));

  world.set(kSpot.above(), "air");
  const int last = spawner_after_a_second();
  ASSERT_TRUE(effects.is_spawning(last));
  ann.dig(kSpot);
  world.step();
  EXPECT_FALSE(effects.is_spawning(last));
}

}  // namespace
}  // namespace hollowdeep
