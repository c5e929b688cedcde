#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <regex>

#include "tests/engine/support/temporary_folder.h"
#include "tests/host/hardening/world_program.h"

namespace hollowdeep {
namespace {

using testing::HasSubstr;

// Ann has 20 cobble, her rule book, 5 ectoplasm and Wikki, and a reincarnator stands on a structure of diamond whole
// enough to give back all that a ghost stored.
const std::vector<std::string> kPrepared = {
    "join ann",
    "give default:cobble 20",
    "set -6 0 6 default:wikki",
    "rightclick -6 0 6",
    "submit confirm",
    "give ghosts:ectoplasm 5",
    "fill 1 -1 -2 5 -1 2 default:diamondblock",
    "fill 1 0 -2 1 1 -2 default:diamondblock",
    "fill 5 0 -2 5 1 -2 default:diamondblock",
    "fill 1 0 2 1 1 2 default:diamondblock",
    "fill 5 0 2 5 1 2 default:diamondblock",
    "set 3 0 0 ghosts:reincarnator",
    "step 11",
};

// She feeds Wikki, dies and stays a ghost, and comes back to life: each moves items between the database and the
// save file.
const std::vector<std::string> kPlayed = {
    "join ann",
    "submit summon",
    "move main:2 summon_ecto:1@ann_wikki",
    "submit wikki_summon_ecto_btn",
    "save",
    "sethp 0",
    "step",
    "step",
    "submit g_close",
    "save",
    "setslot main:5 ghosts:ghostly_block",
    "rightclick 3 0 0",
    "step 1.1",
    "move main:5 gb_place:1@3,0,0",
    "submit g_chk",
    "submit g_rei",
    "save",
};

// What ann holds, as she sees it when she joins again.
struct Holdings {
  NameMap<int> pack, store;
  bool ghost = false;
  int mana = -1;
};

Holdings holdings_of_ann(const std::string& folder) {
  WorldProgram world(folder);
  world.ask("join ann");
  int seen_mana = -1;
  const std::regex mana("Wikki's mana: (\\d+)");
  const Json summon = world.ask("submit summon");
  for (const Json& event : summon["events"]) {
    std::smatch found;
    const std::string text = event.value("text", "");
    if (event["type"] == "form" && std::regex_search(text, found, mana)) seen_mana = std::stoi(found[1]);
  }
  world.ask("step");
  Holdings seen{.pack = items_in(world.ask("inv")), .store = items_in(world.ask("inv ghosts_ann"))};
  const Json hud = world.ask("hud");
  for (const Json& element : hud["elements"]) seen.ghost |= element.value("text", "").starts_with("GM: ");
  seen.mana = seen_mana;
  EXPECT_EQ(world.program.finish().status, 0);
  return seen;
}

// Any moment of the play may come back, but never half of one.
void expect_one_moment(const Holdings& ann, const std::string& kill) {
  const auto held = [&](std::string_view item) { return count_of(ann.pack, item) + count_of(ann.store, item); };
  EXPECT_EQ(held("default:cobble"), 20) << kill;
  EXPECT_EQ(held("game_rules:rules"), 1) << kill;
  EXPECT_EQ(held("ghosts:ectoplasm") + ann.mana, 5) << kill;
  EXPECT_EQ(ann.ghost, !ann.store.empty()) << kill;
}

TEST(Kills, AKillAtAnyPointOfAnySaveLeavesTheDatabaseAndTheFilesAtOneMoment) {
  const TemporaryFolder folders;
  const std::string prepared = folders.path_of("prepared");
  {
    WorldProgram world(prepared);
    for (const std::string& line : kPrepared) world.program.send(line);
    ASSERT_EQ(world.program.finish().status, 0);
  }

  int kills = 0;
  for (const char* point : {"before_commit", "after_commit", "after_files"}) {
    for (int commit = 1;; ++commit) {
      const std::string kill = cat(point, ":", commit), folder = folders.path_of(kill);
      std::filesystem::copy(prepared, folder, std::filesystem::copy_options::recursive);
      WorldProgram world(folder, {cat("HOLLOWDEEP_KILL_IN_SAVE=", kill)});
      for (const std::string& line : kPlayed) world.program.send(line);
      const int status = world.program.finish().status;
      if (status == 0) break;
      ASSERT_EQ(status, -SIGKILL) << kill;

      ++kills;
      expect_one_moment(holdings_of_ann(folder), kill);
      std::filesystem::remove_all(folder);
    }
  }
  // The start, the three saves asked for, the steps' own and the shutdown, each at three points.
  EXPECT_GE(kills, 3 * 5);
}

// The book is handed out after the save file of that step has been written.
TEST(Kills, AKillSoonAfterTheFirstJoinGivesNoSecondRuleBook) {
  const TemporaryFolder folder;
  {
    WorldProgram world(folder.path());
    world.ask("join ann");
    world.ask("step 10.2");
    world.program.signal(SIGKILL);
    world.program.wait();
  }
  WorldProgram world(folder.path());
  world.ask("join ann");
  world.ask("step 11");
  EXPECT_EQ(items_in(world.ask("inv"))["game_rules:rules"], 1);
}

}  // namespace
}  // namespace hollowdeep
