/*
 * Checks the handles for sounds and particle spawners against a recorded list of events and a
 * clock moved by hand.
 */
#include "engine/client/effects.h"

#include <gtest/gtest.h>

namespace hollowdeep {
namespace {

// `effects` is built from the sink and the clock, so it must be declared after them.
struct EffectsTest : testing::Test {
  std::vector<Event> events;
  const EventSink sink = [this](Event event) { events.push_back(std::move(event)); };
  Clock clock{0, 0, 0};
  Effects effects{sink, clock};
};

TEST_F(EffectsTest, ALoopCanBeStoppedOnceHoweverManySoundsCameAfter) {
  // A sound without a name gets 0, the handle that stands for nothing.
  EXPECT_EQ(effects.play({}), 0);
  const int hum = effects.play({.name = "hum", .to = "ann", .loop = true});
  const int first_click = effects.play({.name = "click"});
  for (int i = 0; i < 10'000; ++i) effects.play({.name = "click"});
  events.clear();

  // Only the first stop of the loop may send an event; the click, the repeat and 0 are ignored.
  for (const int handle : {first_click, hum, hum, 0}) effects.stop(handle);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, Event::Type::sound_stop);
  EXPECT_EQ(events[0].name, "hum");
  EXPECT_EQ(events[0].player, "ann");
}

TEST_F(EffectsTest, ASpawnerRunsForItsTimeOrUntilDeleted) {
  const int puff = effects.add_spawner({.texture = "puff.png", .seconds = 2});
  // Zero seconds means no end, so only deletion stops it.
  const int smoke = effects.add_spawner({.texture = "smoke.png", .seconds = 0});
  clock.advance(1900);
  EXPECT_TRUE(effects.is_spawning(puff));
  // At exactly 2000 the two seconds are over.
  clock.advance(100);
  EXPECT_FALSE(effects.is_spawning(puff));
  EXPECT_TRUE(effects.is_spawning(smoke));
  effects.delete_spawner(smoke);
  EXPECT_FALSE(effects.is_spawning(smoke));
}

}  // namespace
}  // namespace hollowdeep
