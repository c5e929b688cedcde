#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <regex>
#include <thread>

#include "engine/base/random.h"
#include "tests/engine/support/temporary_folder.h"
#include "tests/host/hardening/effort.h"
#include "tests/host/hardening/world_program.h"

namespace hollowdeep {
namespace {

using testing::HasSubstr;

// A reincarnator at (3,0,0) on a structure of diamond whole enough to give back all that a ghost stored.
const std::vector<std::string> kReincarnator = {
    "fill 1 -1 -2 5 -1 2 default:diamondblock", "fill 1 0 -2 1 1 -2 default:diamondblock",
    "fill 5 0 -2 5 1 -2 default:diamondblock",  "fill 1 0 2 1 1 2 default:diamondblock",
    "fill 5 0 2 5 1 2 default:diamondblock",    "set 3 0 0 ghosts:reincarnator",
};

// Ann has 20 cobble, her rule book, 5 ectoplasm and Wikki.
const std::vector<std::string> kAnnPrepared = {
    "join ann",          "give default:cobble 20", "set -6 0 6 default:wikki",
    "rightclick -6 0 6", "submit confirm",         "give ghosts:ectoplasm 5",
    "step 11",
};

// She feeds Wikki, dies and stays a ghost, and comes back to life: each moves items between the database and the
// save file.
const std::vector<std::string> kAnnPlays = {
    "join ann",
    "submit summon",
    "move main:2 summon_ecto:1@wikki:ann",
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

// As the summon screen in a reply shows it; 0 for a reply without one.
int mana_shown(const Json& reply) {
  const std::regex mana("Wikki's mana: (\\d+)");
  for (const Json& event : reply["events"]) {
    std::smatch found;
    const std::string text = event.value("text", "");
    if (event["type"] == "form" && std::regex_search(text, found, mana)) return std::stoi(found[1]);
  }
  return 0;
}

// Whether the current player is a ghost, as the HUD shows it once a step has run since the join.
bool is_ghost(WorldProgram& world) {
  const Json hud = world.ask("hud");
  return std::ranges::any_of(hud["elements"],
                             [](const Json& element) { return element.value("text", "").starts_with("GM: "); });
}

// What ann holds, as she sees it when she joins again.
struct Holdings {
  NameMap<int> pack, store;
  bool ghost = false;
  int mana = 0;
};

Holdings holdings_of_ann(const std::string& folder) {
  WorldProgram world(folder);
  world.ask("join ann");
  Holdings seen{.mana = mana_shown(world.ask("submit summon"))};
  world.ask("step");
  seen.pack = items_in(world.ask("inv"));
  seen.store = items_in(world.ask("inv ghosts:ann"));
  seen.ghost = is_ghost(world);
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
    for (const auto* lines : {&kAnnPrepared, &kReincarnator})
      for (const std::string& line : *lines) world.program.send(line);
    ASSERT_EQ(world.program.finish().status, 0);
  }

  // Plain, and with the database moved elsewhere and linked back, which keeps its log beside where it leads.
  for (const bool linked : {false, true}) {
    int kills = 0;
    for (const char* point : {"before_commit", "after_commit", "after_files"}) {
      for (int commit = 1;; ++commit) {
        const std::string kill = cat(point, ":", commit, linked ? ", linked" : ""), folder = folders.path_of(kill);
        std::filesystem::copy(prepared, folder, std::filesystem::copy_options::recursive);
        if (linked) link_database(folder, folders.path_of(cat(kill, " database")));
        WorldProgram world(folder, {cat("HOLLOWDEEP_KILL_IN_SAVE=", point, ":", commit)});
        for (const std::string& line : kAnnPlays) world.program.send(line);
        const int status = world.program.finish().status;
        if (status == 0) break;
        ASSERT_EQ(status, -SIGKILL) << kill;

        ++kills;
        expect_one_moment(holdings_of_ann(folder), kill);
        std::filesystem::remove_all(folder);
      }
    }
    // The start, the three saves asked for, the steps' own and the shutdown, each at three points.
    EXPECT_GE(kills, 3 * 5) << linked;
    std::cout << kills << " kills in saves" << (linked ? " of a linked world" : "") << ", each leaving one moment\n";
  }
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

// Two players, each with 20 cobble, a rule book, 5 ectoplasm and Wikki, and a chest between them.
const std::vector<std::string> kTwoPlayers = {
    "join ann",
    "join bob",
    "step 11",
    "set -2 0 0 default:chest",
};
constexpr const char* kPlayers[] = {"ann", "bob"};

std::vector<std::string> equip(std::string_view player) {
  return {cat("as ", player),
          "setslot main:2 default:cobble 20",
          "setslot main:4 ghosts:ectoplasm 5",
          "set -6 0 6 default:wikki",
          "rightclick -6 0 6",
          "submit confirm"};
}

struct Totals {
  int cobble = 0, books = 0, ectoplasm_and_mana = 0;
  bool operator==(const Totals&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Totals& totals) {
    return out << totals.cobble << " cobble, " << totals.books << " books, " << totals.ectoplasm_and_mana
               << " ectoplasm and mana";
  }
};

// Asked of a world that has just started: what both players hold, as each sees it, and what the chest holds.
Totals count_everything(WorldProgram& world) {
  Totals totals;
  const auto add = [&](const NameMap<int>& items) {
    totals.cobble += count_of(items, "default:cobble");
    totals.books += count_of(items, "game_rules:rules");
    totals.ectoplasm_and_mana += count_of(items, "ghosts:ectoplasm");
  };
  for (const char* player : kPlayers) {
    world.ask(cat("join ", player));
    totals.ectoplasm_and_mana += mana_shown(world.ask("submit summon"));
    add(items_in(world.ask("inv")));
    add(items_in(world.ask(cat("inv ghosts:", player))));
  }
  add(items_in(world.ask("node -2 0 0")));
  return totals;
}

// Whether each player is a ghost, as the HUD shows it.
NameMap<bool> ghosts_among(WorldProgram& world) {
  NameMap<bool> ghosts;
  world.ask("step");
  for (const char* player : kPlayers) {
    world.ask(cat("as ", player));
    ghosts[player] = is_ghost(world);
  }
  return ghosts;
}

// What one of them does next. A ghost who comes back to life takes up what it stored in place of what it carries, so
// only the living handle items.
std::vector<std::string> random_turn(Random& random, std::string_view player, bool& ghost) {
  std::vector<std::string> lines{cat("as ", player)};
  const auto own = [&] { return cat("main:", random.between(1, 3)); };
  const auto chest = [&] { return cat("main:", random.between(1, 3), "@-2,0,0"); };
  switch (random.between(0, 6)) {
    case 0:
      if (ghost) break;
      lines.push_back("rightclick -2 0 0");
      for (int move = random.between(1, 4); move > 0; --move)
        lines.push_back(random.one_in(2) ? cat("move ", own(), " ", chest(), " ", random.between(1, 20))
                                         : cat("move ", chest(), " ", own()));
      break;
    case 1:
      if (ghost) break;
      lines.insert(lines.end(),
                   {"submit summon", cat("move main:4 summon_ecto:1@wikki:", player, " ", random.between(1, 5)),
                    "submit wikki_summon_ecto_btn"});
      break;
    case 2:
      if (ghost) lines.insert(lines.end(), {"rightclick 3 0 0", "step 1.1", "submit g_rei"});
      if (!ghost) lines.insert(lines.end(), {"sethp 0", "step", "step", "submit g_close"});
      ghost = !ghost;
      break;
    case 3:
      lines.insert(lines.end(), {"leave", cat("join ", player)});
      break;
    case 4:
      lines.push_back("save");
      break;
    default:
      lines.push_back(cat("step ", random.between(1, 12) / 10.0));
  }
  return lines;
}

// Half the runs are killed at a random moment, and half at a random point of one of their saves.
TEST(Kills, TwoPlayersKilledAtRandomMomentsAndInsideSavesNeitherLoseNorGainAnything) {
  const TemporaryFolder folder;
  {
    WorldProgram world(folder.path());
    for (const auto* lines : {&kTwoPlayers, &kReincarnator})
      for (const std::string& line : *lines) world.program.send(line);
    // Charged for many lives.
    world.program.send("setmeta 3 0 0 stored 1000000");
    for (const char* player : kPlayers)
      for (const std::string& line : equip(player)) world.program.send(line);
    ASSERT_EQ(world.program.finish().status, 0);
  }
  // The same runs on a database kept elsewhere and linked back.
  const TemporaryFolder elsewhere;
  if (from_environment("HOLLOWDEEP_LINKED", 0)) link_database(folder.path(), elsewhere.path());
  const Totals all{.cobble = 40, .books = 2, .ectoplasm_and_mana = 10};
  constexpr const char* kPoints[] = {"before_commit", "after_commit", "after_files"};

  Random random(first_seed());
  const bool trace = from_environment("HOLLOWDEEP_TRACE", 0);
  NameMap<int> kills;  // by the point of the save, or "a random moment"
  std::string last_kill = "none";
  const int runs = from_environment("HOLLOWDEEP_KILLS", 4);
  for (int run = 0; run < runs; ++run) {
    NameMap<bool> ghosts;
    {
      WorldProgram world(folder.path());
      ASSERT_EQ(count_everything(world), all) << "run " << run << ", after the kill " << last_kill;
      ghosts = ghosts_among(world);
      ASSERT_EQ(world.program.finish().status, 0);
    }

    const bool in_a_save = run % 2 == 1;
    const std::string_view point_name = random.pick(kPoints);
    const std::string point = cat(point_name, ":", random.between(1, 10));
    WorldProgram world(folder.path(),
                       in_a_save ? std::vector{cat("HOLLOWDEEP_KILL_IN_SAVE=", point)} : std::vector<std::string>{});
    for (const char* player : kPlayers) world.program.send(cat("join ", player));
    for (int turn = 0; turn < 30; ++turn) {
      const char* player = random.pick(kPlayers);
      for (const std::string& line : random_turn(random, player, ghosts[player])) {
        if (trace) std::cerr << "run " << run << ": " << line << "\n";
        world.program.send(line);
      }
    }
    if (in_a_save) {
      const bool killed = world.program.finish().status == -SIGKILL;
      kills[std::string(point_name)] += killed;
      last_kill = killed ? cat("at ", point) : "none";
    } else {
      const int pause = random.between(0, 400);
      std::this_thread::sleep_for(std::chrono::milliseconds(pause));
      world.program.signal(SIGKILL);
      const bool killed = world.program.wait().status == -SIGKILL;
      kills["a random moment"] += killed;
      last_kill = killed ? cat("after ", pause, " ms") : "none";
    }
  }
  WorldProgram world(folder.path());
  EXPECT_EQ(count_everything(world), all);
  std::cout << "Kills:";
  for (const auto& [point, count] : kills) std::cout << " " << count << " at " << point << ",";
  std::cout << " and after each the next start counted all " << all.cobble + all.books + all.ectoplasm_and_mana
            << " items\n";
}

}  // namespace
}  // namespace hollowdeep
