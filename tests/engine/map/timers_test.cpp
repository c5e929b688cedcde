/*
 * Starts timers on clock nodes in two neighbouring blocks and compares a log of firings. Each
 * entry gives the node's x, the clock in milliseconds and the elapsed time passed to on_timer.
 * Tests swap in their own action, whose return value decides whether the timer runs again.
 */
#include "tests/engine/map/map_fixture.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;

constexpr NodePos kFirst{1, 0, 0}, kSecond{2, 0, 0}, kInNextBlock{17, 0, 0};

class Timers : public MapFixture {
 protected:
  Timers() {
    define("clock", [&](NodeDef& def) {
      def.on_timer = [&](NodePos pos, double elapsed) {
        fired.push_back(cat(pos.x, " at ", clock.now(), " after ", elapsed));
        return action(pos);
      };
    });
    keep_active({land});
    fill(land, "clock");
  }

  const Area land{kFirst, kInNextBlock};
  std::vector<std::string> fired;
  std::function<bool(NodePos)> action = [](NodePos) { return false; };
};

TEST_F(Timers, RepeatOnlyWhenAsked) {
  action = [](NodePos pos) { return pos == kSecond; };
  map->start_timer(kFirst, 1, 0.5);
  map->start_timer(kSecond, 0.75);
  wait(2);
  // Timers fire on whole steps of 0.1 s, so 0.75 comes due at 0.8. The repeat counts afresh from
  // there and fires at 1600, not 1500. The first timer began with 0.5 already elapsed.
  EXPECT_THAT(fired, ElementsAre("1 at 500 after 1", "2 at 800 after 0.8", "2 at 1600 after 0.8"));
  EXPECT_FALSE(map->timer(kFirst));
  EXPECT_EQ(map->timer(kSecond).value().elapsed, 0.4);
}

TEST_F(Timers, RestartingPutsOffAndStoppingCancels) {
  map->start_timer(kFirst, 1);
  map->start_timer(kSecond, 1);
  wait(0.5);
  map->start_timer(kSecond, 1);
  map->start_timer(kSecond, 1);
  map->stop_timer(kFirst);
  wait(3);
  EXPECT_THAT(fired, ElementsAre("2 at 1500 after 1"));
}

TEST_F(Timers, StandStillWhileInactiveOrUnloaded) {
  map->start_timer(kFirst, 1);
  // Saved before the timer has run, so the 0.6 s that follow must be kept by the unloading itself.
  // The remaining 0.4 s then run out at 0.6 + 5 + 0.4 = 6 s.
  map->save();
  wait(0.6);
  keep_active({});
  wait(5);
  unload_all();
  keep_active({land});
  wait(1);
  EXPECT_THAT(fired, ElementsAre("1 at 6000 after 1"));
}

TEST_F(Timers, AnActionMayStartAndStopTimers) {
  action = [&](NodePos pos) {
    if (pos != kFirst || fired.size() > 1) return false;
    map->stop_timer(kSecond);
    map->start_timer(kInNextBlock, 0);
    // A start made inside the action wins over the true returned below, so the next firing comes
    // after 0.3 and not after 1.
    map->start_timer(kFirst, 0.3);
    return true;
  };
  for (const NodePos pos : {kFirst, kSecond, kInNextBlock}) map->start_timer(pos, 1);
  wait(3);
  EXPECT_THAT(fired, ElementsAre("1 at 1000 after 1", "17 at 1100 after 0.1", "1 at 1300 after 0.3"));
}

TEST_F(Timers, AnActionMayDeleteItsBlockOrThrow) {
  action = [&](NodePos pos) -> bool {
    map->delete_area({pos, pos});
    throw std::runtime_error("broken");
  };
  for (const NodePos pos : {kFirst, kSecond, kInNextBlock}) map->start_timer(pos, 1);
  wait(3);
  EXPECT_THAT(fired, ElementsAre("1 at 1000 after 1", "17 at 1000 after 1"));
  EXPECT_EQ(std::exchange(errors, {}).size(), 2);
}

}  // namespace
}  // namespace hollowdeep
