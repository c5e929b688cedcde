/*
 * Submits sort buttons and closed forms, and compares what is then left in the lists, on the
 * ground, in the node timers and among the branches reached. The sorting tests go through one
 * helper that builds a new world for each pack. The closing and dispatch tests either act as a
 * player or call sort_inv directly with a form name, which lets them name nodes that the player
 * never opened.
 */
#include "mods/default/forms/sort_inv.h"

#include "mods/default/forms/node_screen.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pack = std::map<int, std::string>;

const Fields kQuit{{"quit", "true"}};

// Takes and returns only the occupied slots, keyed from 1, so an expected pack also states that
// every other slot is empty. The tool "t" is registered because tools do not stack, unlike "a" and
// "z".
Pack sorted(const char* button, const Pack& before, int size = 36) {
  TestWorld world;
  world.engine().items.register_tool("t", {});
  auto ann = world.join("ann");
  ann->inventory.set_size("main", size);
  ann->inventory.clear("main");
  for (const auto& [slot, stack] : before) ann->inventory.set("main", slot, stack);
  ann.submit({{button, ""}});

  Pack after;
  for (int slot = 1; slot <= size; ++slot)
    if (const ItemStack stack = ann->inventory.get("main", slot); !stack.empty()) after[slot] = stack.to_string();
  return after;
}

TEST(Sorting, CompactsThePackAndLeavesTheHotbar) {
  // Rows of nine are packed one by one: 10 + 95 = 105 becomes 99 and 6 in slots 10 and 11, while
  // the 2 from slot 27 stays in its own row and moves to 19. Slot 3 is in the hotbar and keeps its
  // place.
  EXPECT_EQ(sorted("sort_horz", {{3, "a 2"}, {10, "a 10"}, {12, "a 95"}, {27, "a 2"}}),
            (Pack{{3, "a 2"}, {10, "a 99"}, {11, "a 6"}, {19, "a 2"}}));
  // Columns are packed from the top: 36 rises to 18, and the two tools in 19 and 28 rise to 10 and
  // 19 without merging.
  EXPECT_EQ(sorted("sort_vert", {{9, "a 2"}, {36, "a 2"}, {19, "t"}, {28, "t"}}),
            (Pack{{9, "a 2"}, {18, "a 2"}, {10, "t"}, {19, "t"}}));
  EXPECT_EQ(sorted("sort_norm", {{20, "z 10"}, {25, "a 10"}, {36, "z 10"}}), (Pack{{10, "z 20"}, {11, "a 10"}}));
  // With 20 slots the last row has only 19 and 20, and the stack must still move within it.
  EXPECT_EQ(sorted("sort_horz", {{20, "a 2"}}, 20), (Pack{{19, "a 2"}}));
}

TEST(Sorting, NeverLosesAnOversizedStack) { EXPECT_EQ(sorted("sort_vert", {{10, "a 500"}}), (Pack{{10, "a 500"}})); }

TEST(Closing, DropsTheWholeCraftGridWhereThereIsRoom) {
  TestWorld world;
  auto ann = world.join("ann");
  // Slot 9 is not among the craft slots that the survival form shows, yet its content has to drop
  // as well.
  ann->inventory.set("craft", 9, "default:stone 2");

  // The stone fills the cells around the workbench, so a drop there has no room. The second call
  // names a position where no workbench was set. Neither may take the stack out of the grid.
  world.fill(Area::around({10, 1, 0}, 1), "default:stone");
  world.map().set({10, 0, 0}, "default:workbench");
  sort_inv(world.default_(), {*ann, "default:workbench", kQuit, NodePos{10, 0, 0}});
  sort_inv(world.default_(), {*ann, "default:workbench", kQuit, NodePos{5, 0, 0}});
  EXPECT_THAT(world.dropped_items(), IsEmpty());

  ann.close();
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:stone 2"));
  EXPECT_TRUE(ann->inventory.is_empty("craft"));
}

TEST(Closing, PacksAGhostsGridWhereItFitsAndKeepsTheRestInIt) {
  TestWorld world;
  auto ann = world.join("ann");
  world.default_().isghost.set("ann");
  // Each of the 35 stacks has room for one more dirt and slot 36 is free. The stone takes the free
  // slot, 35 of the 36 dirt top up the stacks to 99, and one dirt and the cobble remain in the
  // grid.
  ann->inventory.set_slots("main", std::vector<ItemStack>(35, "default:dirt 98"));
  ann->inventory.set_slots("craft", {"default:stone 2", "default:dirt 36", "default:cobble 3"});

  ann.close();
  world.step();
  EXPECT_EQ(ann->inventory.get("main", 36), "default:stone 2");
  EXPECT_EQ(ann.count("default:dirt"), 35 * 99);
  EXPECT_THAT(world.dropped_items(), IsEmpty());
  EXPECT_THAT(ann->inventory.slots("craft"),
              ElementsAre("", "default:dirt", "default:cobble 3", "", "", "", "", "", ""));
}

TEST(Closing, TheLastViewerStopsTheTimerAndAStrangerCannot) {
  TestWorld world;
  auto ann = world.join("ann"), bob = world.join("bob");
  const NodePos pos{2, -1, 3};
  const std::string form = node_form_name("default:furnace", pos);
  world.map().start_timer(pos, 5);

  // Ann is not yet a viewer here, so her closing must leave the timer running.
  ann.forge(form, kQuit);
  EXPECT_TRUE(world.map().timer(pos));

  add_viewer(world.map(), pos, "ann");
  add_viewer(world.map(), pos, "bob");
  ann.forge(form, kQuit);
  EXPECT_THAT(viewers(world.map(), pos), ElementsAre("bob"));
  EXPECT_TRUE(world.map().timer(pos));

  bob.forge(form, kQuit);
  EXPECT_FALSE(world.map().timer(pos));
}

TEST(Dispatch, EachScreenReachesItsBranches) {
  TestWorld world;
  auto ann = world.join("ann");
  std::string reached;
  // The inner lambda takes any arguments, so it fits branches of different signatures. It copies
  // name, which is a parameter of the outer lambda and is gone when the branch runs.
  const auto note = [&](const char* name) { return [&reached, name](const auto&...) { reached += name; }; };
  // The notes are assigned by position and must follow the order of the fields.
  world.default_().form_branches = {note("pad "),   note("event "),  note("spawner "), note("beacon "),
                                    note("close "), note("locked "), note("shared "),  note("reincarnator ")};
  const auto at_node = [](const char* prefix) { return node_form_name(prefix, {1, 2, 3}); };
  add_viewer(world.map(), {1, 2, 3}, "ann");  // a reincarnator answers only those it shows its screen to

  // The second and third chest reach the common close branch first and then their own. The last
  // three forms reach nothing: one has no position, one lacks coordinates and one has a coordinate
  // far out of range.
  const std::pair<std::string, std::string> kCases[] = {
      {"teleport_pad", "pad "},
      {at_node("eventnode"), "event "},
      {at_node("spawner"), "spawner "},
      {at_node("beacon"), "beacon "},
      {at_node("default:3dchest"), "close "},
      {at_node("default:3dchest2"), "close locked "},
      {at_node("default:3dchest3"), "close shared "},
      {at_node("ghosts:reincarnator"), "reincarnator "},
      {"default:3dchest2", ""},
      {"beacon_return {x = 1}", ""},
      {"beacon_return {x = 1e99, y = 0, z = 0}", ""},
  };
  for (const auto& [form, expected] : kCases) {
    reached.clear();
    sort_inv(world.default_(), {*ann, form, kQuit});
    EXPECT_EQ(reached, expected) << form;
  }
}

}  // namespace
}  // namespace hollowdeep
