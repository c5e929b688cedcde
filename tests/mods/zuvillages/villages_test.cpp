/*
 * Tests village building at three levels: the choice and placement of rooms, the drawing functions
 * called directly, and the /village command run by a player. The fixture holds a world, a surface
 * and a seeded random source for the first two. The path tests lay land, let two_huts put two huts
 * on it and count nodes in thin slices of the map. The chest tests make worlds of their own, since
 * they need a restart or a fresh world for each loot table.
 */
#include "mods/default/default.h"
#include "mods/zuvillages/buildings.h"
#include "mods/zuvillages/paths.h"
#include "mods/zuvillages/zuvillages.h"
#include "tests/support/test_world.h"

namespace hollowdeep::zuvillages {
namespace {

using namespace testing;

struct VillageTest : Test {
  // Both corners belong to the area, so {5, 1, -5} to {5, 1, 40} is a line of 46 nodes.
  std::vector<NodePos> find(const Area& area, std::string node) {
    world.map().load(area);
    return world.map().find_in(area, world.engine().items.nodes({std::move(node)}));
  }

  // Draws the bases of two huts, 18 apart on x and z, and returns the village for the caller to
  // add to. The load reaches 51 above the origin: for a village at y 100 it spans y -60 to 151.
  Village two_huts(NodePos origin) {
    constexpr BuildingKind kHut{"Hut", 6, 4, 6, 1, 1, "hut"};
    world.map().load({{-5, -60, -5}, {40, origin.y + 51, 40}});
    Village village{origin, {{kHut, 20, 20}, {kHut, 2, 2}}};
    draw_rooms_base(world.map(), surface, village);
    return village;
  }

  TestWorld world;
  // Built from the items of the world's engine, so world must stay declared above it.
  const ForcedSurface surface{world.engine().items};
  Random random{1};
  std::optional<int> turn_marker;
};

TEST_F(VillageTest, BlueprintsFitTheirRowsAndNameRealNodes) {
  for (const Room& room : generate_rooms(random, 18)) {
    SCOPED_TRACE(room.file);
    const std::string path = cat(world.unit<Villages>().blueprint_folder, "/", room.file, ".plan");
    const notation::Value plan = notation::deserialize(read_file(path).value()).value();
    NameSet unknown;
    for (const notation::Value& element : plan.table()->list()) {
      EXPECT_TRUE((Area{{}, {room.l - 1, room.h - 1, room.w - 1}}.contains(node_at(*element.pos()))));
      if (!world.engine().items.find_node(*element["name"].string())) unknown.insert(*element["name"].string());
    }
    EXPECT_THAT(unknown, IsEmpty());
  }
}

TEST_F(VillageTest, BuildingsStandApartAroundTheInn) {
  for (int round = 0; round < 20; ++round) {
    const std::vector<Room> rooms = choose_placement(random, generate_rooms(random, 15));
    EXPECT_EQ(cat(rooms[0].label, rooms[0].x, ",", rooms[0].z), "Inn16,20");
    for (const Room& room : rooms) {
      EXPECT_LE(std::max(room.x + room.l, room.z + room.w), kSquareSide);
      // The area runs one past the room on both axes: x 2 to 8 for a room at x 2 with l of 6. No
      // cell of it may be claimed twice, so two rooms cannot share that edge.
      for (const NodePos cell : Area{{room.x, 0, room.z}, {room.x + room.l, 0, room.z + room.w}})
        ASSERT_EQ(std::ranges::count_if(rooms, [&](const Room& other) { return other.covers(cell); }), 1);
    }
  }
}

// A village wipes out whatever stands on its square.
TEST_F(VillageTest, TheCommandTakesTheRightToEditTheWorld) {
  constexpr NodePos kChest{10, 0, 10}, kInnDoor{24, 1, 20};
  auto ann = world.join("ann");
  auto bob = world.join("bob");
  ann.place("default:chest_locked", kChest.below());
  world.inventory(kChest).add("main", "default:diamond 50");

  bob.say("/village");
  EXPECT_THAT(bob.take_chat(), Contains("You may not run /village (missing privileges: terramold)."));
  // The map is checked as well as the chat: the chest, its contents and the air at the door show
  // that the refused command built nothing.
  EXPECT_EQ(world.node(kChest), "default:chest_locked");
  EXPECT_EQ(world.inventory(kChest).get("main", 1), "default:diamond 50");
  EXPECT_EQ(world.node(kInnDoor), "air");

  ann.grant("terramold");
  ann.say("/village");
  EXPECT_EQ(world.node(kInnDoor), "zudoors:wooden_door_t");
}

TEST_F(VillageTest, TheCommandBuildsAnInnWithWorkingDoorsAndFilledChests) {
  auto ann = world.join("ann");
  ann.grant("terramold");
  ann.say("/village");
  const Area square{{-2, -4, -2}, {52, 14, 52}};

  constexpr NodePos kInnDoor{24, 1, 20};
  ASSERT_EQ(world.node(kInnDoor), "zudoors:wooden_door_t");
  ann.rightclick(kInnDoor);
  EXPECT_EQ(world.meta(kInnDoor).get_int("open"), 1);

  const std::vector<NodePos> chests = find(square, "default:chest");
  EXPECT_TRUE(std::ranges::any_of(chests, [&](NodePos pos) { return !world.inventory(pos).is_empty("main"); }));
  EXPECT_THAT(world.default_().inditems, AllOf(Contains("default:dirt"), Not(Contains("nether:portal"))));
}

// The loot table is every item of the creative inventory. Some of its items go one or a few to a slot.
TEST(VillageChests, HoldNoStackAboveItsLimitBeforeOrAfterARestart) {
  TestWorld world({.on_disk = true});
  auto ann = world.join("ann");
  ann.grant("terramold");
  const Items& items = world.engine().items;
  // A copy, because chests() overwrites the table it is read from.
  const std::vector<std::string> every_item = world.default_().inditems;
  std::vector<std::string> small_stacks;
  std::ranges::copy_if(every_item, std::back_inserter(small_stacks),
                       [&](const std::string& item) { return items.stack_max(item) < 8; });
  ASSERT_THAT(small_stacks, Contains("zubucket:water"));

  const Area square{{-2, -4, -2}, {52, 14, 52}};
  std::map<NodePos, std::vector<ItemStack>> filled;
  // Builds a village from one loot table, at the place where the player stands, and adds copies of
  // its chests' slots to filled. With origins 0 and 100 the squares span x -2 to 52 and 98 to 152,
  // so the second village neither touches the first nor reuses its keys.
  const auto chests = [&](const std::vector<std::string>& loot, NodePos origin) {
    world.default_().inditems = loot;
    ann.go_to(static_cast<Vec3>(origin) + Vec3{0, -0.5, 0});
    ann.say("/village");
    const Area site = square.moved(origin);
    world.map().load(site);
    for (const NodePos pos : world.map().find_in(site, items.containing("chest"))) {
      const auto slots = world.inventory(pos).slots("main");
      filled[pos].assign(slots.begin(), slots.end());
    }
  };
  chests(every_item, {0, 0, 0});
  chests(small_stacks, {100, 0, 0});

  int small_ones = 0;
  for (const auto& [pos, stacks] : filled)
    for (const ItemStack& stack : stacks) {
      EXPECT_LE(stack.count, items.stack_max(stack.name)) << stack.name << " at " << testing::PrintToString(pos);
      small_ones += !stack.empty() && items.stack_max(stack.name) < 8;
    }
  // Chests without small stacks would pass the limit check too, so at least 11 such slots must
  // have turned up.
  EXPECT_GT(small_ones, 10);

  // The copies in filled outlive the restart. The reference items belongs to the game that it
  // destroys, so nothing below may use it.
  world.restart();
  for (const auto& [pos, stacks] : filled) {
    world.map().load(pos);
    const auto slots = world.inventory(pos).slots("main");
    EXPECT_EQ(std::vector(slots.begin(), slots.end()), stacks) << testing::PrintToString(pos);
  }
}

// Splitting a stack draws nothing, so the rest of the loot lies where it would if every stack went into one slot: the
// village's chests, filled from a table whose buckets go one to a slot, hold its dirt in the same slots and numbers as
// when stone, 99 to a slot, stands for the buckets; and the buckets lie in as many slots as the stone numbers, as far
// as the chest has room. A table of buckets alone fills some chests to the last slot.
TEST(VillageChests, SplitStacksLeaveTheOtherLootWhereItWouldHaveLain) {
  using Chests = std::map<NodePos, std::vector<ItemStack>>;
  // Each call starts a world with the same default seed and takes the same steps, so the chests of
  // two tables of equal length can be compared slot by slot.
  const auto fill = [](std::vector<std::string> loot) {
    TestWorld world;
    auto ann = world.join("ann");
    ann.grant("terramold");
    world.default_().inditems = std::move(loot);
    ann.say("/village");
    const Area site{{-2, -4, -2}, {52, 14, 52}};
    world.map().load(site);
    Chests chests;
    for (const NodePos pos : world.map().find_in(site, world.engine().items.containing("chest"))) {
      const auto slots = world.inventory(pos).slots("main");
      chests[pos].assign(slots.begin(), slots.end());
    }
    return chests;
  };
  const struct {
    const char* other;
    bool fills_one;  // to the last slot, at least
  } kRows[] = {{"default:dirt", false}, {"", true}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.other);
    const auto with = [&](std::string first) {
      return fill(*row.other ? std::vector{first, std::string(row.other)} : std::vector{first, first});
    };
    const Chests one_each = with("zubucket:water"), many_each = with("default:stone");
    ASSERT_EQ(one_each.size(), many_each.size());
    ASSERT_GT(one_each.size(), 2u);

    int split = 0, full = 0;
    for (const auto& [pos, stacks] : many_each) {
      SCOPED_TRACE(testing::PrintToString(pos));
      const std::vector<ItemStack>& split_stacks = one_each.at(pos);
      int stones = 0, stone_slots = 0, room = 0, buckets = 0;
      for (std::size_t slot = 0; slot < stacks.size(); ++slot) {
        const ItemStack &stack = stacks[slot], &split_stack = split_stacks[slot];
        const bool stone = stack.name == "default:stone";
        if (stack.empty()) {
          EXPECT_THAT(split_stack.name, AnyOf("", "zubucket:water")) << "slot " << slot + 1;
        } else {
          EXPECT_EQ(split_stack, stone ? ItemStack("zubucket:water", 1) : stack) << "slot " << slot + 1;
        }
        stones += stone ? stack.count : 0;
        stone_slots += stone;
        // Buckets fit where stone lay and in the slots left empty. With 5 stones in one slot and 3
        // empty slots, room is 4, so the chest must hold min(5, 4) = 4 buckets.
        room += stone || stack.empty();
        buckets += split_stack.name == "zubucket:water";
      }
      EXPECT_EQ(buckets, std::min(stones, room));
      split += stones > stone_slots;
      full += std::ranges::none_of(split_stacks, &ItemStack::empty);
    }
    EXPECT_GT(split, 0);
    EXPECT_TRUE(full > 0 || !row.fills_one) << full;
  }
}

TEST_F(VillageTest, PathsAreGravelOverLandAndRailedDecksOverWater) {
  world.fill({{-5, 0, -5}, {40, 1, 40}}, "default:dirt");
  world.fill({{8, 0, -5}, {12, 1, 40}}, "default:liquid_water_source");
  generate_paths(world.engine(), surface, two_huts({0, 2, 0}), random, turn_marker);

  // Each slice crosses the path at one x, so a count is a width: 3 of gravel, 3 of deck, and 2
  // panes one level above the deck.
  EXPECT_THAT(find({{5, 1, -5}, {5, 1, 40}}, "default:gravel"), SizeIs(3));
  EXPECT_THAT(find({{10, 1, -5}, {10, 1, 40}}, "default:wood"), SizeIs(3));
  EXPECT_THAT(find({{10, 2, -5}, {10, 2, 40}}, "zupanes:wooden_7"), SizeIs(2));
  EXPECT_EQ(world.node({20, 1, 17}), "default:gravel");
}

TEST_F(VillageTest, InTheSkyItTapersAndLeavesTheLandAlone) {
  constexpr Area kLand{{-5, 2, -5}, {40, 2, 40}};
  world.fill(kLand, "default:dirt");
  generate_paths(world.engine(), surface, two_huts({0, 100, 0}), random, turn_marker);

  EXPECT_THAT(find({{0, 100, 0}, {9, 100, 9}}, "default:cobble"), SizeIs(Ge(18)));
  // Two levels down, the cobble in the same 10 by 10 square has shrunk from at least 18 nodes to
  // 8.
  EXPECT_THAT(find({{0, 98, 0}, {9, 98, 9}}, "default:cobble"), SizeIs(4 * 2));
  EXPECT_THAT(find(kLand, "air"), IsEmpty());
  EXPECT_TRUE(turn_marker);
}

TEST_F(VillageTest, AnUnreadableBlueprintClearsNothing) {
  const TemporaryFolder folder;
  const Village village = two_huts({});
  // Lies inside the hut at 2, 2, so clearing the hut's space would remove it.
  world.set({4, 1, 4}, "default:dirt");
  ASSERT_FALSE(write_file(folder.path() + "/hut.plan", "return {{x=1, y=0, z=1, name="));
  draw_rooms(world.default_(), village, folder.path(), random);
  // One error for each hut, as both name the same file. Taking them keeps the world from failing
  // the test when it is destroyed.
  EXPECT_THAT(world.take_errors(), SizeIs(2));
  EXPECT_EQ(world.node({4, 1, 4}), "default:dirt");
}

}  // namespace
}  // namespace hollowdeep::zuvillages
