#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

TEST(DepthRanges, TheLastRuleThatIsBrokenSendsAPlayerBack) {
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
    world.default_().aeons.ranges.clear();
    world.default_().aeons.unlock("ann", row.holds);
    world.events.clear();
    ann.go_to({0, row.y, 0});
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
  EXPECT_EQ(world.meta({3, 0, 0}).get("preowner"), "ann");
  EXPECT_FALSE(world.default_().aeons.holds("ann", "extra nodes"));

  const std::vector<std::string>& cells = world.engine().recipes.making("gstone:lamp").at(0)->inputs;
  ann.craft({cells.begin(), cells.end()});
  ann.place("gstone:lamp", {4, -1, 0});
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

  aeons.dig_mesestone["bob"] = 98;
  for (int ores = 99; ores <= 100; ++ores) {
    world.set({3, 0, 0}, "default:stone_with_uys");
    world.engine().dig({3, 0, 0}, &*bob);
    EXPECT_EQ(aeons.holds("bob", "something strange"), ores == 100);
  }
}

TEST(Barriers, ComeTenSecondsAfterTheLandOrAtShutdown) {
  TestWorld world({.on_disk = true, .flat = false});
  const auto bedrock_in = [&](int y) {
    const Area layer{{0, y, 0}, {39, y, 39}};
    world.map().load(layer);
    return int(world.map().find_in(layer, world.engine().items.nodes({"exploration:bedrock"})).size());
  };

  EXPECT_EQ(bedrock_in(-64), 0);
  world.step(10);
  EXPECT_EQ(bedrock_in(-64), 1600);
  EXPECT_NEAR(bedrock_in(-60), 1280, 80);
  EXPECT_EQ(bedrock_in(-59) + bedrock_in(-65), 0);

  EXPECT_EQ(bedrock_in(-1004), 0);
  world.restart();
  EXPECT_EQ(bedrock_in(-1004), 1600);
}

}  // namespace
}  // namespace hollowdeep
