/*
 * Tests the text file that holds the state of Default: its layout, a round trip, older and damaged
 * files, failed writes, and the limits on stacks read back. Some tests set fields and read the
 * text; others put a text in place and start a world on it. Loading happens at the start and a
 * save soon follows, so the file read after a start may already be rewritten. The notice in the
 * log tells whether a load was accepted.
 */
#include "mods/default/state/save_file.h"

#include <filesystem>

#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::StartsWith;

// The log holds each entry on one line, so the notice's own line breaks are written out.
const auto kNotice = Contains(HasSubstr("Save data is corrupted or not found!\\n[probably, due to an upgrade]\\n"));

// Saves at once instead of waiting for the world to do so, and returns the whole file.
std::string saved_text(TestWorld& world) {
  save_statuses(world.default_());
  return world.engine().folder.read(kSaveFile).value();
}

// Swaps the file while the world is stopped, so that the next start loads it. Events are cleared
// so that later log checks see the new start alone. A failed ASSERT leaves only this helper, not
// the calling test.
void restart_with(TestWorld& world, std::string_view text) {
  world.stop();
  ASSERT_EQ(write_file(world.path_of(kSaveFile), text), std::nullopt);
  world.events.clear();
  world.start();
}

// A new world saves in its first step, since it writes its settings.
TEST(SaveFile, AppearsWithTheFirstSaveWithEveryField) {
  TestWorld world;
  EXPECT_THAT(world.log_lines(), kNotice);

  const std::string text = world.engine().folder.read(kSaveFile).value();
  // Nested keys are indented by tabs, so only top-level assignments match and each saved field
  // counts once. Adding or removing a saved field changes the number.
  EXPECT_EQ(std::ranges::count_if(split(text, '\n'), [](const auto& line) { return line.starts_with("default."); }),
            69);
  EXPECT_THAT(text, AllOf(StartsWith("default.statuses = {\n\t\n}\n\ndefault.got_a_bible = {"),
                          EndsWith("default.immortal_testers = {\n\t\n}\n\n")));
}

TEST(SaveFile, LaysOutTablesKeysAndStrings) {
  TestWorld world;
  Default& d = world.default_();
  d.isghost.set("ann");
  // Keys that cannot stand bare are bracketed: "a-b" for its hyphen, and "end" although it is
  // shaped like a name. An entry without a count is written as true, one with a count as the
  // number.
  d.got["a-b"] = {{"end", {}}, {"set_time", {3}}};
  d.dug["ann"] = {};
  // Quotes get a backslash, a line break becomes a backslash before a real break, and other
  // letters stay as they are.
  d.teleport_pads["ann"] = {{{1, -2, 3}, "a \"b\"\nДом"}};
  // The sum is slightly above 0.3 as a double; the file is expected to hold the short form.
  d.food_level["ann"] = 0.1 + 0.2;

  EXPECT_THAT(
      saved_text(world),
      AllOf(HasSubstr("default.isghost = {\n\tann = 1\n}\n\n"),
            HasSubstr("default.got = {\n\t[\"a-b\"] = {\n\t\t[\"end\"] = true,\n\t\tset_time = 3\n\t}\n}\n\n"),
            HasSubstr("default.dug = {\n\tann = {\n\t\t\n\t}\n}\n\n"),
            HasSubstr("\tann = {\n\t\t{\n\t\t\ti = \"a \\\"b\\\"\\\nДом\",\n\t\t\tp = {\n\t\t\t\tx = 1,\n"),
            HasSubstr("default.food_level = {\n\tann = 0.3\n}\n\n"), HasSubstr("default.max_drumsticks = 20\n\n")));
}

TEST(SaveFile, StateSurvivesARestartWithNobodyConnected) {
  TestWorld world({.on_disk = true});
  // The player has left before the tables are filled, so the values must survive without a
  // connected player to supply them.
  world.join("a-b").leave();
  {
    Default& d = world.default_();
    d.max_drumsticks = 30;
    d.month = 7;
    d.isghost.set("a-b");
    d.got["a-b"]["set_time"] = {4};
    d.aeons.unlock("a-b", "extra nodes");
    d.aeons.dig_mesestone["a-b"] = 99;
    d.activity_states["a-b"].dig = true;
    d.player_physics["a-b"].jump = 1.05;
    d.ginvs["a-b"]["main"] = {"", "default:stone 3"};
    // The key holds a quote, a bracket and a line break, much like the end of the older wrapped
    // form, so a reader that looked for that ending would cut the string short.
    d.warps_data["a-b"]["it's')\n"] = {.name = "x", .world_pos = {1, 2, 3}};
    d.beds["a-b"] = {{1, 2, 3}};
    d.in_bed.set("a-b");
    d.immortal.set("a-b");
  }
  // A new world logs the notice too, so its entries must go before the check that the restart
  // logged none.
  world.events.clear();
  world.restart();

  const Default& d = world.default_();
  EXPECT_THAT(world.log_lines(), Not(kNotice));
  EXPECT_EQ(d.max_drumsticks, 30);
  EXPECT_EQ(d.month, 7);
  EXPECT_TRUE(d.isghost.has("a-b"));
  EXPECT_EQ(d.got.get("a-b")["set_time"].count, 4);
  EXPECT_TRUE(d.aeons.holds("a-b", "extra nodes"));
  EXPECT_EQ(d.aeons.dig_mesestone.get("a-b"), 99);
  EXPECT_EQ(d.activity_states.get("a-b"), ActivityStates{.dig = true});
  EXPECT_EQ(d.player_physics.get("a-b"), (Physics{.jump = 1.05, .fall_tolerance = 1.5}));
  EXPECT_THAT(d.ginvs.get("a-b")["main"], ElementsAre("", "default:stone 3"));
  EXPECT_EQ(d.warps_data.get("a-b")["it's')\n"].world_pos, (NodePos{1, 2, 3}));
  // These three were set above but do not outlast a restart.
  EXPECT_FALSE(d.beds.has("a-b") || d.in_bed.has("a-b") || d.immortal.has("a-b"));
}

TEST(SaveFile, OlderFilesAreReadAndConverted) {
  TestWorld world({.on_disk = true});
  // The first field uses the older wrapped form. The second is a list with a gap: one unnamed
  // entry, then key 3.
  restart_with(world,
               "default.wikki_mana = gravix.deserialize('return {[\"ann\"] = 12}')\n\n"
               "default.teleport_pads = {ann = {{i = \"a\"}, [3] = {i = \"c\"}}}\n");

  EXPECT_EQ(world.default_().wikki_mana.get("ann"), 12);
  // The gap is closed on reading, so the entry with key 3 becomes the second, at index 1.
  EXPECT_EQ(world.default_().teleport_pads.get("ann").at(1).i, "c");
  EXPECT_THAT(world.engine().folder.read(kSaveFile).value(),
              AllOf(HasSubstr("default.wikki_mana = {\n\tann = 12\n}\n\n"), Not(HasSubstr("gravix"))));
}

TEST(SaveFile, ADamagedFileAssignsNothingAndIsKept) {
  TestWorld world({.on_disk = true});
  for (const char* damage : {"default.got = {\n\tann = ", "os.exit()", "default.got = launch()", "default. = 1",
                             "default.got = gravix.deserialize('return {')\n"}) {
    // The first line is valid by itself. That year still ends up as 1 shows that nothing is
    // assigned unless the whole text can be read.
    const std::string text = cat("default.year = 9\n\n", damage);
    restart_with(world, text);

    EXPECT_THAT(world.log_lines(), kNotice) << damage;
    EXPECT_EQ(world.default_().year, 1);
    // The copy must hold the text exactly as found, since the save file itself is written anew
    // with default values.
    EXPECT_EQ(world.engine().folder.read("save_file.skrit.bad"), text);
    EXPECT_THAT(world.engine().folder.read(kSaveFile).value(), HasSubstr("default.year = 1\n\n"));
  }
}

TEST(SaveFile, AFailedWriteIsReportedAndTheNextOneTriesAgain) {
  TestWorld world({.on_disk = true});
  const std::string path = world.path_of(kSaveFile);
  std::filesystem::remove(path);
  // A directory in the file's place makes the write fail.
  std::filesystem::create_directory(path);
  world.default_().max_drumsticks = 30;
  EXPECT_FALSE(world.game().server.save());
  EXPECT_THAT(world.take_errors(), ElementsAre(HasSubstr(kSaveFile)));

  std::filesystem::remove(path);
  // The value set before the failed save must still be in memory for this one to write.
  EXPECT_TRUE(world.game().server.save());
  EXPECT_THAT(read_file(path), Optional(HasSubstr("default.max_drumsticks = 30\n")));
}

TEST(SaveFile, AFieldOfTheWrongKindIsReportedAndTheRestRestored) {
  TestWorld world({.on_disk = true});
  // This text can be read as a whole, but got should be a table. Unlike a damaged file, it costs
  // that one field, and year is still restored; a copy is kept all the same.
  restart_with(world, "default.got = 5\n\ndefault.year = 9\n\n");

  EXPECT_EQ(world.default_().year, 9);
  EXPECT_THAT(world.log_lines(), Contains("Save data is corrupted in: got"));
  EXPECT_TRUE(world.engine().folder.exists("save_file.skrit.bad"));
}

// Operators may write slots unchecked, and older or edited files may hold anything that a stack can.
TEST(StoredStacks, KeepToTheirItemsLimitWhenReadBack) {
  TestWorld world({.on_disk = true});
  auto ann = world.join("ann");
  const NodePos chest{2, 0, 0};
  world.set(chest, "default:chest");
  world.inventory(chest).set("main", 1, "default:cobble 500");
  // Exceeds 65535, the most that 16 bits can hold. Wrapping round would give 4464; the count is
  // expected to stop at the limit instead.
  world.inventory(chest).set("main", 2, "gone:thing 70000");
  ann->inventory.set("main", 1, "zutools:pick_wood 3");
  ann.leave();  // which stores the ghost inventory
  // Written after leaving, because leaving stores the ghost inventory and would replace this
  // value.
  world.default_().ginvs["ann"]["main"] = {"default:torch 800"};
  world.restart();
  world.join("ann");

  EXPECT_EQ(world.inventory(chest).get("main", 1), ItemStack("default:cobble 99"));
  EXPECT_EQ(world.inventory(chest).get("main", 2), ItemStack("gone:thing 65535"));
  // A stack named without a count holds one, so the three picks are cut to a single one.
  EXPECT_EQ(ann->inventory.get("main", 1), ItemStack("zutools:pick_wood"));
  EXPECT_EQ(world.engine().detached.find("ghosts:ann")->get("main", 1), ItemStack("default:torch 99"));
}

}  // namespace
}  // namespace hollowdeep
