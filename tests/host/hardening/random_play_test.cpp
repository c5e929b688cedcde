/*
 * Plays seeded random commands on a console in this process and fails once an event is logged as
 * an error. For each world a player proposes lines from the current stage and the console runs
 * them; the events of start-up, of each reply and of shutdown go through one check. The console is
 * closed and opened again on the same folder between runs, so saved state is played on.
 */
#include <gtest/gtest.h>

#include "tests/engine/support/temporary_folder.h"
#include "tests/host/hardening/effort.h"
#include "tests/host/hardening/random_player.h"

namespace hollowdeep {
namespace {

constexpr int kActionsPerWorld = 12'000, kActionsPerRun = 1'500;

WorldOptions world_for(std::uint64_t seed, const TemporaryFolder& folder) {
  // Seed 1 gives a flat world in English, seed 6 a flat creative one in "ru", and seed 8 one that
  // is not flat, with the language unset.
  WorldOptions options{.folder = folder.path(), .seed = seed, .flat = seed % 8 != 0, .settings = {{"name", "ann"}}};
  if (seed % 3 == 0) options.settings["creative_mode"] = "true";
  if (seed % 4 != 0) options.settings["language"] = seed % 2 ? "en" : "ru";
  return options;
}

// Plays until the first logged error. With HOLLOWDEEP_TRACE=1 it prints each command first, for replaying a crash.
void play_one_world(std::uint64_t seed, int actions) {
  const TemporaryFolder folder;
  const bool trace = from_environment("HOLLOWDEEP_TRACE", 0);
  RandomPlayer player(seed, {20, 0, 20});
  for (int done = 0; done < actions;) {
    Console console(world_for(seed, folder));
    const auto check = [&](std::string_view line, const std::vector<Event>& events) {
      for (const Event& event : events)
        if (event.type == Event::Type::log && event.name == "error")
          ADD_FAILURE() << "seed " << seed << ", action " << done << ", " << line << ": " << event.text;
    };
    check("start-up", console.ready().events);

    // The bounds are tested between batches only, so a batch that has begun is finished and `done`
    // may pass `end`.
    for (const int end = std::min(actions, done + kActionsPerRun); done < end && !testing::Test::HasFailure();)
      for (const std::string& line : player.next(console.stage())) {
        if (trace) std::fprintf(stderr, "%s\n", line.c_str());
        const Reply reply = console.run(line);
        check(line, reply.events);
        if (++done % 16 == 0) console.readable(reply);
      }
    EXPECT_TRUE(console.stage().shut_down());
    check("shutdown", console.stage().take_events());
    if (testing::Test::HasFailure()) return;
  }
}

TEST(RandomPlay, NothingThatPlayersDoLogsAnError) {
  const int actions = from_environment("HOLLOWDEEP_ACTIONS", 0);
  // Without the variable, two fixed seeds play 3,000 actions each, which is two runs with one
  // reopening.
  if (actions == 0)
    for (const std::uint64_t seed : {1, 6}) play_one_world(seed, 2 * kActionsPerRun);
  std::uint64_t seed = first_seed();
  for (int left = actions; left > 0 && !HasFailure(); left -= kActionsPerWorld)
    play_one_world(seed++, std::min(left, kActionsPerWorld));
}

}  // namespace
}  // namespace hollowdeep
