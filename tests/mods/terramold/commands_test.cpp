/*
 * Runs the region editing commands as a player types them and compares the reply in chat with the
 * nodes, meta and entities left in the world. A command works on the selected region at once or,
 * if it could touch many nodes, waits for //y; some go on working in later steps, so tests let a
 * little time pass. Further tests measure how much memory hidden nodes take and whether copied
 * meta is shared or separate. The last ones reach the same commands through form fields.
 */
#include <malloc.h>

#include "mods/default/default.h"
#include "tests/mods/terramold/editing_fixture.h"

namespace hollowdeep::terramold {
namespace {

using testing::HasSubstr;

TEST_F(Editing, ADoorKeepsBothItsHalves) {
  const Area around{{-8, 10, -8}, {8, 14, 8}};
  for (const char* command : {"//move x 1", "//move z -3", "//move y 1", "//copy x 0", "//flip x", "//flip y",
                              "//transpose x z", "//rotate y 90", "//orient 90", "//load door"}) {
    // Clears what the command before left, as most of them put the door somewhere else.
    world.fill(around, "air");
    world.set({2, 10, 0}, "zudoors:wooden_door_b");
    world.set({2, 11, 0}, "zudoors:wooden_door_t");
    select({0, 10, 0}, {2, 11, 0});
    // Saved in every round, since the last command loads this file.
    say("//save door");
    say(command);
    // With the dots of the empty nodes removed, one b and one t must be left. A lost half shortens
    // the string and a doubled one lengthens it; only the vertical flip swaps them.
    const std::string left = replace_all(letters(around), ".", "");
    EXPECT_EQ(left, command == std::string_view("//flip y") ? "tb" : "bt") << command;
  }
}

TEST_F(Editing, OperationsRearrangeARow) {
  // The row ABC starts at x 0, which is the fourth letter of along_x and the first of along_z.
  // Counts are of nodes written: stretching by 2, 1 and 2 makes 3 * 4 = 12, two more rows make 6,
  // and a flip leaves the middle node out and counts 2.
  const struct {
    const char *command, *reply, *along_x, *along_z;
  } kCases[] = {
      {"//move x 1", "3 nodes moved", "....ABC..", "..."},
      {"//m ? -1", "3 nodes moved", "..ABC....", "B.."},
      {"//copy x 2", "3 nodes copied", "...ABABC.", "A.."},
      {"//stack x -1", "3 nodes stacked", "ABCABC...", "A.."},
      {"//stack2 2 0 0 1", "6 nodes stacked", "...ABC...", "AAA"},
      {"//stretch 2 1 2", "12 nodes stretched", "...AABBCC", "AA."},
      {"//flip x", "2 nodes flipped", "...CBA...", "C.."},
      {"//transpose x z", "3 nodes transposed", "...A.....", "ABC"},
      {"//rotate y 90", "3 nodes rotated", "...C.....", "CBA"},
      {"//rotate y -90", "3 nodes rotated", "...A.....", "ABC"},
      {"//rotate y 360", "0 nodes rotated", "...ABC...", "A.."},
      {"//replace B test:C", "1 nodes replaced", "...ACC...", "A.."},
      {"//ri B air", "2 nodes replaced", "....B....", "..."},
      {"//mix test:B B", "3 nodes set", "...BBB...", "B.."},
      {"//mix B B B B", "3 nodes set", "...BBB...", "B.."},
  };
  for (const auto& each : kCases) {
    lay_row();
    ann.say(each.command);
    // Stacking copies in later steps, so both reply and nodes are read after a wait.
    world.step(0.3);
    EXPECT_EQ(heard(), each.reply) << each.command;
    EXPECT_EQ(letters({{-3, 10, 0}, {5, 10, 0}}), each.along_x) << each.command;
    EXPECT_EQ(letters({{0, 10, 0}, {0, 10, 2}}), each.along_z) << each.command;
  }
}

TEST_F(Editing, ShapesWriteWhatTheyCount) {
  // The counts fit spheres that take offsets with a squared length up to r * (r + 1). For radius 2
  // that is 6 and gives 81; the hollow one leaves out the centre and its six neighbours, 81 - 7 =
  // 74. A dome keeps the 21 of the middle layer and half the other 60, which is 51. The pyramid
  // adds layers of 1, 9 and 25 to 35.
  const std::pair<const char*, int> kCases[] = {
      {"//sphere 0", 1},        {"//sphere 2", 81},     {"//hollowsphere 2", 74}, {"//dome 2", 51},
      {"//cylinder y -3 0", 3}, {"//hcyl z 2 2", 32},   {"//pyramid y 3", 35},    {"//pyramid x -3", 35},
      {"//pyramid y 0", 0},     {"//spiral 4 1 1", 17}, {"//spiral 1 3 1", 3}};
  const Area around = Area::around({0, 20, 0}, 6);
  select({0, 20, 0}, {0, 20, 0});
  for (const auto& [command, count] : kCases) {
    world.fill(around, "air");
    EXPECT_EQ(say(cat(command, " test:A")), cat(count, " nodes added"));
    // Counts the nodes themselves, so a reply that is right by formula alone does not pass.
    EXPECT_EQ(std::ranges::count(letters(around), 'A'), count) << command;
  }
}

TEST_F(Editing, BadParametersChangeNothing) {
  lay_row();
  // The //y at the end is a check on the rows above it: had a refused command been left waiting,
  // it would run now.
  const std::pair<const char*, const char*> kCases[] = {
      {"//fixedpos set1 1 2", "invalid usage: set1 1 2"},
      {"//fixedpos set1 40000 0 0", "beyond the edge of the map"},
      {"//flip X", "invalid usage: X"},
      {"//set nonesuch", "invalid node name: nonesuch|Could not identify node \"nonesuch\""},
      {"//mix", "no node was named"},
      {"//mix A nonesuch A nonesuch", "invalid node name: nonesuch|Could not identify node \"nonesuch\""},
      {"//rotate y 45", "angle must be multiple of 90"},
      {"//stretch 2 0 1", "invalid scaling factors: 2 0 1"},
      {"//stack2 3 0 10", "invalid increments: 3 0 10"},
      {"//move x 99999999999999999999", "number too large"},
      {"//move x 32000", "beyond the edge of the map"},
      {"//stack2 2 20000 0 0", "beyond the edge of the map"},
      {"//y", "no operation pending"},
  };
  for (const auto& [command, reply] : kCases) EXPECT_THAT(say(command), HasSubstr(reply));

  // These pass the parser and are held back for their size first. The refusal comes at //y, so the
  // limits have to be tested again when a waiting edit is run.
  for (const char* command : {"//stretch 1000000 1000000 1000000", "//sphere 9000 air", "//stack x 1000000"}) {
    EXPECT_THAT(say(command), HasSubstr("WARNING"));
    EXPECT_THAT(say("//y"), testing::AnyOf(HasSubstr("too large"), HasSubstr("beyond the edge")));
  }
  EXPECT_EQ(letters({{0, 10, 0}, {3, 10, 0}}), "ABC.");
}

TEST_F(Editing, ALargeEditWaitsAndThenTakesTheCurrentSelection) {
  // 100 * 1 * 100 = 10000 nodes, enough for the edit to wait.
  select({0, 10, 0}, {99, 10, 99});
  EXPECT_EQ(say("//set A"),
            "WARNING: this operation could affect up to 10000 nodes; type //y to continue or //n to cancel");
  say("//reset");
  // The edit looks up the region when it runs. Without one it fails but stays pending, as the //y
  // further down completes it.
  EXPECT_EQ(say("//y"), "no region selected");

  say("//p set");
  // The first two punches set the corners at x 2 and 3. The third must be ignored, or the region
  // would not hold 2 nodes.
  for (const int x : {2, 3, 9}) ann.punch({x, -1, 0});
  EXPECT_EQ(say("//y"), "2 nodes set");
  EXPECT_EQ(say("//n"), "no operation pending");
}

TEST_F(Editing, AWaitingEditNeedsThePrivilegeWhenItIsConfirmed) {
  select({0, 10, 0}, {99, 10, 99});
  EXPECT_THAT(say("//set A"), HasSubstr("WARNING"));
  // Taken away between command and confirmation, so a check made only when the command was typed
  // would let the edit through.
  world.engine().access.revoke("ann", "terramold");
  EXPECT_EQ(say("//y"), "you are not allowed to use this function (missing privileges: terramold)");
  EXPECT_EQ(world.node({5, 10, 5}), "air");

  ann.grant("terramold");
  // The refused //y did not throw the edit away, and it runs once the privilege is back.
  EXPECT_EQ(say("//y"), "10000 nodes set");
}

TEST_F(Editing, AMoveIntoUnloadedLandKeepsNodesAndMeta) {
  lay_row();
  world.inventory({1, 10, 0}).set_slots("main", {"default:cobble 5"});
  say("//move z 5000");
  // Has the target land read back from storage, so nodes or inventories that were changed in
  // memory alone would be missing.
  world.unload();
  EXPECT_EQ(letters({{0, 10, 5000}, {2, 10, 5000}}), "ABC");
  EXPECT_EQ(world.inventory({1, 10, 5000}).get("main", 1), "default:cobble 5");
  // The selection moves along with its nodes.
  EXPECT_EQ(say("//p get"), "position 1: (2,10,5000)|position 2: (0,10,5000)");
}

TEST_F(Editing, MarkersLoadOnlyWhereTheyStandAndOutliveAClearing) {
  const std::size_t loaded = world.map().loaded_blocks();
  select({-30000, -30000, -30000}, {30000, 30000, 30000});
  // A region of this size must not be loaded just to mark it: a few blocks for the markers are all
  // that is allowed.
  EXPECT_LE(world.map().loaded_blocks(), loaded + 6);
  // 60001 cubed is far beyond 32 bits, so the volume needs a 64-bit count.
  EXPECT_EQ(say("//volume"), "current region has a volume of 216010800180001 nodes (60001*60001*60001)");

  lay_row();
  world.default_().add_item({-0.5, 10, 0}, "default:cobble");
  // The dropped item is the one object cleared, and the six entities still there are not counted.
  // Punching one cube of the region then removes four of them together.
  EXPECT_EQ(say("//clearobjects"), "1 objects cleared");
  EXPECT_EQ(world.engine().objects.entity_count(), 6u);
  ann.punch(*world.entities("terramold:region_cube").at(0));
  EXPECT_EQ(world.engine().objects.entity_count(), 2u);
}

TEST_F(Editing, HiddenNodesComeBackAsTheyWere) {
  lay_row();
  world.set({1, 10, 0}, "default:torch", 2);
  // One node wider than the row, to have an empty node hidden and restored too.
  select({0, 10, 0}, {3, 10, 0});
  EXPECT_EQ(say("//orient 90"), "1 nodes oriented");
  EXPECT_EQ(say("//highlight A"), "1 nodes highlighted");
  // The highlighted A is a placeholder already when this runs. It must still come back as A, so
  // its record may not be replaced by one that names the placeholder.
  EXPECT_EQ(say("//hide"), "4 nodes hidden");
  EXPECT_EQ(say("//restore"), "4 nodes restored");
  EXPECT_EQ(letters({{0, 10, 0}, {3, 10, 0}}), "AhC.");
  // The turn changed param2 from 2 to 5, and hiding has to keep that value.
  EXPECT_EQ(world.map().get({1, 10, 0}).param2, 5);
  EXPECT_TRUE(world.meta({1, 10, 0}).empty());
}

std::size_t heap_in_use() {
  const struct mallinfo2 heap = mallinfo2();
  // The allocator hands out large blocks by mmap and counts them apart from its arenas, so both
  // figures are needed for the total.
  return heap.uordblks + heap.hblkhd;
}

// A place without meta of its own once cost some 300 bytes of records; a builder hides millions of them.
TEST_F(Editing, HidingALargeRegionKeepsSmallRecords) {
  // 64 * 64 * 64 = 262144 nodes, so hiding and restoring both wait for //y.
  const Area region{{0, -64, 0}, {63, -1, 63}};
  world.fill(region, "default:stone");
  select(region.min, region.max);
  for (const std::string_view command : {"//hide", "//highlight default:glass", "//suppress default:stone"}) {
    // Brings the stone back from the round before. This comes ahead of the first measurement, so
    // the memory it frees is not set against the command.
    say("//restore");
    say("//y");
    const std::size_t before = heap_in_use();
    say(command);
    EXPECT_THAT(say("//y"), HasSubstr("nodes")) << command;
    // Both sizes become doubles before the subtraction, since a heap that shrank would make an
    // unsigned difference wrap to a huge number.
    const double per_node = (double(heap_in_use()) - double(before)) / double(region.volume());
    EXPECT_LT(per_node, 100) << command;
    // All three commands end the same way here: the stone is neither glass, which the second keeps
    // visible, nor spared by the third, which names it.
    EXPECT_EQ(world.node({7, -7, 7}), "terramold:placeholder") << command;
  }
  EXPECT_EQ(say("//restore"),
            "WARNING: this operation could affect up to 262144 nodes; type //y to continue or //n to cancel");
  EXPECT_EQ(say("//y"), "262144 nodes restored");
  EXPECT_EQ(world.node({7, -7, 7}), "default:stone");
  EXPECT_TRUE(world.map().read_meta({7, -7, 7}).empty());
}

// How many records the nodes of the area hold between them.
std::size_t records_in(const Map& map, const Area& area) {
  // Holds addresses, not contents: nodes that share a record add it once, while equal records
  // stored apart are counted one by one.
  std::set<const NodeMeta*> records;
  for (const NodePos pos : area)
    if (const NodeMeta& meta = map.read_meta(pos); !meta.empty()) records.insert(&meta);
  return records.size();
}

// Copies of a hidden region cost no more than hiding it did: the nodes share a record or a few again.
TEST_F(Editing, CopiesOfAHiddenRegionShareItsRecords) {
  const Area region{{0, -32, 0}, {31, -1, 31}}, target = region.moved({32, 0, 0});  // eight blocks each
  const std::pair<const char*, const char*> kCases[] = {
      {"//copy x 32", ""}, {"//stack x 1", ""}, {"//move x 32", ""}, {"//save hidden", "//load hidden"}};
  // Runs a command whether or not it has to wait, and returns the final reply with what is heard
  // in the steps after it.
  const auto confirmed = [&](std::string_view command) {
    std::string reply = say(command);
    if (reply.starts_with("WARNING")) reply = say("//y");
    world.step(0.3);  // a stack copies in later steps
    return reply + heard();
  };
  for (const auto& [command, then] : kCases) {
    // A move leaves air with meta that a unit gives every new node, which a fill would keep.
    world.map().erase_meta_and_timers({region.min, target.max}, {});
    world.fill(region, "default:stone");
    world.fill(target, "air");
    select(region.min, region.max);
    confirmed("//hide");
    EXPECT_THAT(confirmed(command), HasSubstr("32768 nodes")) << command;
    if (*then) {
      // A load starts at the selected position, so the saved region lands in the target like the
      // copies do.
      select(target.min, target.min);
      EXPECT_EQ(confirmed(then), "32768 nodes loaded");
    }
    // One record for each of the eight blocks. A copy that gave nodes their own would come to
    // 32768.
    EXPECT_LE(records_in(world.map(), target), 8u) << command;
    // The record names the hidden node, which is what lets a copy be restored far from where it
    // was hidden.
    EXPECT_EQ(world.map().read_meta({40, -20, 9}).get("terramold_placeholder"), "default:stone") << command;

    select(target.min, target.max);
    EXPECT_EQ(confirmed("//restore"), "32768 nodes restored") << command;
    EXPECT_EQ(world.node({40, -20, 9}), "default:stone") << command;
    EXPECT_EQ(records_in(world.map(), target), 0u) << command;
  }
}

// Nodes that share a record, as every built node shares its efficiency record, go on sharing it when they are hidden
// and restored, rather than each taking a copy of its own.
TEST_F(Editing, HidingNodesThatShareMetaKeepsItShared) {
  const Area region{{0, -32, 0}, {31, -1, 31}};  // eight blocks
  world.fill(region, "default:stone");
  for (const NodePos pos : region) world.map().set_meta_text(pos, "efficiency", "100");
  // One node differs, so sharing must go by content and may not spread this value to its
  // neighbours or lose it.
  world.map().set_meta_text({5, -5, 5}, "efficiency", "70");
  select(region.min, region.max);
  for (const char* command : {"//hide", "//restore"}) {
    say(command);
    EXPECT_THAT(say("//y"), HasSubstr("32768 nodes")) << command;
    world.step(0.3);
    // Room for two records in each of the eight blocks, since the odd node needs one of its own.
    EXPECT_LE(records_in(world.map(), region), 16u) << command;
  }
  EXPECT_EQ(world.node({9, -20, 9}), "default:stone");
  for (const auto& [pos, left] : {std::pair(NodePos{9, -20, 9}, "100"), std::pair(NodePos{5, -5, 5}, "70")}) {
    const NodeMeta& meta = world.map().read_meta(pos);
    EXPECT_EQ(meta.get("efficiency"), left);
    // The field that held the hidden name must be gone again, leaving the efficiency alone.
    EXPECT_EQ(meta.fields().size(), 1u);
  }
}

// Like meta is kept once, and so must part again when one node of it is written.
TEST_F(Editing, CopiedChestsAndSignsKeepMetaOfTheirOwn) {
  // Three chests and a sign. Only the first chest is filled, so the other two are alike and may
  // share a record.
  const Area row{{0, 10, 0}, {3, 10, 0}};
  const struct {
    const char *command, *then;
    std::vector<int> copies_at;  // z of each row that holds the meta afterwards, the one written to last
  } kCases[] = {{"//copy z 2", "", {0, 2}},
                {"//stack z 2", "", {0, 1, 2}},
                {"//move z 2", "", {2}},
                {"//save chests", "//load chests", {0, 2}}};
  for (const auto& [command, then, copies_at] : kCases) {
    world.fill({{-1, 10, -1}, {4, 10, 8}}, "air");
    for (const NodePos pos : row) world.set(pos, pos.x < 3 ? "default:chest" : "default:sign_wall");
    world.inventory({0, 10, 0}).set_slots("main", {"default:cobble 5"});
    world.meta({3, 10, 0}).set("text", "Keep out");
    select(row.min, row.max);
    say(command);
    world.step(0.3);  // a stack copies in later steps
    if (*then) {
      // Selects where the load is to start, two nodes along z from the row that was saved.
      select({0, 10, 2}, {0, 10, 2});
      say(then);
    }
    const auto meta_at = [&](int x, int z) -> const NodeMeta& { return world.map().read_meta({x, 10, z}); };
    const int written = copies_at.back();
    // Writes to one copy of each kind. If a record were still shared, the new contents would turn
    // up in the other rows or in the chest next to it.
    world.inventory({0, 10, written}).set_slots("main", {"default:sand 3"});
    world.inventory({1, 10, written}).set_slots("main", {"default:dirt 2"});
    world.meta({3, 10, written}).set("text", "Welcome");

    // The third chest was like the second until that one got its dirt, and it must stay empty.
    EXPECT_TRUE(meta_at(2, written).inventory().is_empty("main")) << command;
    for (const int z : copies_at) {
      // For the move there is no other row, so this loop checks nothing there.
      if (z == written) continue;
      EXPECT_EQ(meta_at(0, z).inventory().get("main", 1), "default:cobble 5") << command << z;
      for (const int x : {1, 2}) EXPECT_TRUE(meta_at(x, z).inventory().is_empty("main")) << command << z;
      EXPECT_EQ(meta_at(3, z).get("text"), "Keep out") << command << z;
    }
    EXPECT_EQ(meta_at(0, written).inventory().get("main", 1), "default:sand 3") << command;
    EXPECT_EQ(meta_at(1, written).inventory().get("main", 1), "default:dirt 2") << command;
    EXPECT_EQ(meta_at(3, written).get("text"), "Welcome") << command;
  }
}

struct Pages : Editing {
  Pages() : Editing({{"creative_mode", "true"}}) {
    world.step(1.2);
    ann.submit({{"terramold_gui", ""}});
  }
  void press(const Fields& fields) {
    ann.submit(fields);
    world.step(0.2);
  }
};

TEST_F(Pages, ShareWhatWasTypedAndRunTheCommands) {
  lay_row();
  EXPECT_THAT(ann.screen().text, HasSubstr("size[15,4.7]"));
  press({{"terramold_gui_set", ""}});
  // Stores the typed node without running the set. The cylinder page sends no node of its own, so
  // B must come from here.
  press({{"terramold_gui_set_search", ""}, {"terramold_gui_set_node", "B"}});
  press({{"terramold_gui", ""}});
  press({{"terramold_gui_cylinder", ""}});
  press({{"terramold_gui_cylinder_submit_solid", ""},
         {"terramold_gui_cylinder_radius", "0"},
         {"terramold_gui_cylinder_axis", "Z axis"}});
  // No length was submitted either: the 10 comes from the page's own value and puts the last node
  // at z 9.
  EXPECT_EQ(heard(), "10 nodes added");
  EXPECT_EQ(world.node({2, 10, 9}), "test:B");

  press({{"terramold_gui", ""}});
  press({{"terramold_gui_exit", ""}});
  EXPECT_THAT(ann.screen().text, HasSubstr("Terramold GUI > Cylinder"));
}

TEST_F(Pages, NoForgedFieldPassesAPrivilege) {
  lay_row();
  // Sends fields without pressing a button on an open page, as a client could, so the privilege
  // must be checked when the field is handled and not just when a page is shown.
  ann.forge("", {{"terramold_gui_skrit_run", ""}, {"terramold_gui_skrit_code", "print(1)"}});
  EXPECT_EQ(heard(), "this command can only be run by the server administrator");

  world.engine().access.revoke("ann", "terramold");
  for (const char* field : {"terramold_gui_set_submit", "terramold_gui_hide", "terramold_gui_reset"}) {
    world.step(0.2);
    ann.forge("", {{field, ""}, {"terramold_gui_set_node", "air"}});
  }
  EXPECT_EQ(heard(), "you are not allowed to use this function (missing privileges: terramold)");
  // The forged set asked for air, which would have emptied the row.
  EXPECT_EQ(letters({{0, 10, 0}, {2, 10, 0}}), "ABC");
}

}  // namespace
}  // namespace hollowdeep::terramold
