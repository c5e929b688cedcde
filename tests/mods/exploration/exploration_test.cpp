/*
 * Checks which depths a player may enter, how further depths are unlocked, and the bedrock layers
 * laid between them. The range tests move a player to a height, let the world run just over two
 * seconds and look for a teleport to the spawn point. The unlocking tests go through crafting,
 * placing and digging, then ask aeons what the player holds. The barrier tests generate real
 * terrain, hence flat = false, and count bedrock by layer.
 */
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

TEST(DepthRanges, TheLastRuleThatIsBrokenSendsAPlayerBack) {
  // A row gives a height, the range unlocked beforehand and the expected reason, empty where the
  // player may stay. At -1500 with nothing unlocked the player is also below the "extra nodes"
  // limit, but the deeper rule is the one reported. The first two rows show the edge: -61 is
  // allowed, and -61.5 needs "extra nodes" even when "something strange" is held.
  const struct {
    double y;
    std::string_view holds, reason;
  } rows[] = {{-61, "", ""},
              {-61.5, "something strange", "extra nodes"},
              {-900, "extra nodes", ""},
              {-1500, "", "something strange"},
              {-5000, "", "ancient civilization"},
              {-6000, "", ""},
              {-9000, "", "aliens"},
              {-20000, "", "the bottom"},
              {17000, "", "dimentional doors"},
              {16500, "dimentional doors", "dimentional doors"},
              {20000, "dimentional doors", "floatlands"}};
  TestWorld world;
  auto ann = world.join("ann");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.y);
    // World and player are shared by the rows, so unlocked ranges and old log lines have to go
    // first, or a row could pass on what an earlier one left.
    world.default_().aeons.ranges.clear();
    world.default_().aeons.unlock("ann", row.holds);
    world.events.clear();
    ann.go_to({0, row.y, 0});
    // Without gravity, and with air all round, the player keeps exactly the height that was set;
    // any change is then the teleport's doing.
    ann->physics.gravity = 0;
    world.fill(Area::around(node_at(ann->pos()), 3), "air");
    world.step(2.1);

    if (row.reason.empty()) {
      EXPECT_EQ(ann->pos().y, row.y);
    } else {
      EXPECT_THAT(world.log_lines(), Contains(cat("teleporting ann; reason: ", row.reason)));
      EXPECT_EQ(ann->pos(), world.default_().spawn_pos);
    }
    EXPECT_EQ(ann->hp(), 20);
  }
}

TEST(DepthRanges, PlacingALampAfterCraftingOneOpensTheNext) {
  TestWorld world;
  auto ann = world.join("ann");
  ann.take_chat();
  ann.place("gstone:lamp", {3, -1, 0});
  // The lamp records who placed it, yet one that was not crafted opens nothing.
  EXPECT_EQ(world.meta({3, 0, 0}).get("preowner"), "ann");
  EXPECT_FALSE(world.default_().aeons.holds("ann", "extra nodes"));

  // Takes the ingredients from the registered recipe, so the test need not repeat them.
  const std::vector<std::string>& cells = world.engine().recipes.making("gstone:lamp").at(0)->inputs;
  ann.craft({cells.begin(), cells.end()});
  ann.place("gstone:lamp", {4, -1, 0});
  // A second lamp must not bring the congratulation again, hence Times(1) below.
  ann.place("gstone:lamp", {5, -1, 0});
  EXPECT_THAT(ann.take_chat(), Contains("Congrats, ann! Now you can go deeper...").Times(1));
  EXPECT_TRUE(world.default_().aeons.holds("ann", "extra nodes"));
}

TEST(DepthRanges, TenFragmentCraftsOrAHundredOresOpenTheThird) {
  TestWorld world;
  Aeons& aeons = world.default_().aeons;
  auto ann = world.join("ann"), bob = world.join("bob");
  for (int crafts = 1; crafts <= 10; ++crafts) {
    ann.craft({"default:uys_crystal"});
    EXPECT_EQ(aeons.holds("ann", "something strange"), crafts == 10);
  }

  // Starts the count at 98, so two digs are enough to cross the limit: 99 opens nothing, 100 does.
  aeons.dig_mesestone["bob"] = 98;
  for (int ores = 99; ores <= 100; ++ores) {
    world.set({3, 0, 0}, "default:stone_with_uys");
    world.engine().dig({3, 0, 0}, &*bob);
    EXPECT_EQ(aeons.holds("bob", "something strange"), ores == 100);
  }
}

// Laid as the land is made, they are stored with it: a kill soon after a save leaves no hole in them.
TEST(Barriers, ComeWithTheLandAndOutliveAKill) {
  // Five layers of 40 by 40 nodes. The lowest is solid at 1600, and the top one is about four
  // fifths bedrock, 1280 give or take 80.
  const Area kLayers{{0, -1004, 0}, {39, -1000, 39}};
  const auto layers = [&](TestWorld& world) {
    world.map().load(kLayers);
    std::vector<std::string> names;
    for (const NodePos pos : kLayers) names.push_back(world.map().name(pos));
    return names;
  };
  const auto bedrock_in = [&](const std::vector<std::string>& names, int y) {
    int found = 0;
    // Relies on kLayers being walked in the same order as when layers() collected the names; i
    // advances once per position.
    for (std::size_t i = 0; const NodePos pos : kLayers) found += names[i++] == "exploration:bedrock" && pos.y == y;
    return found;
  };

  // Two worlds make the same land. One is saved and killed, the other runs on undisturbed as the
  // yardstick.
  TestWorld killed({.on_disk = true, .flat = false}), running({.flat = false});
  const std::vector<std::string> when_made = layers(killed);
  layers(running);
  ASSERT_TRUE(killed.game().server.save());
  killed.kill();
  killed.start();
  // Gives anything that would alter the layers later the same 12 seconds in both worlds.
  killed.step(12);
  running.step(12);

  const std::vector<std::string> after_the_kill = layers(killed);
  EXPECT_EQ(after_the_kill, layers(running));
  EXPECT_EQ(after_the_kill, when_made);
  EXPECT_EQ(bedrock_in(after_the_kill, -1004), 1600);
  EXPECT_NEAR(bedrock_in(after_the_kill, -1000), 1280, 80);
}

TEST(Barriers, LieInTheirBandsAlone) {
  TestWorld world({.flat = false});
  const auto bedrock_in = [&](int y) {
    const Area layer{{0, y, 0}, {39, y, 39}};
    world.map().load(layer);
    return int(world.map().find_in(layer, world.engine().items.nodes({"exploration:bedrock"})).size());
  };
  EXPECT_EQ(bedrock_in(-64), 1600);
  EXPECT_NEAR(bedrock_in(-60), 1280, 80);
  // The band runs from -64 to -60, with no bedrock directly above or below it.
  EXPECT_EQ(bedrock_in(-59) + bedrock_in(-65), 0);
}

}  // namespace
}  // namespace hollowdeep
