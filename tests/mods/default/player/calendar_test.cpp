/*
 * Tests the calendar by moving the clock by hand. jump_clock() sets two times with a step after
 * each, so that the game sees the change between them; a jump from late to early is a midnight.
 */
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

void jump_clock(TestWorld& world, double from, double to) {
  for (const double time : {from, to}) {
    world.engine().clock.set_time_of_day(time);
    world.step();
  }
}

TEST(Calendar, CountsMidnightsOnceTheStartDelayIsOver) {
  TestWorld world({.on_disk = true});
  jump_clock(world, 0.95, 0.05);
  world.step(10);
  // Of the two midnights only this one counts, as the first came before the delay of 10 s was
  // over.
  jump_clock(world, 0.95, 0.23);
  EXPECT_EQ(world.default_().day, 1);

  world.default_().day = 30;
  world.default_().month = 12;
  world.restart();
  // The last day of month 12 rolls day, month and year over together.
  jump_clock(world, 0.95, 0.05);
  const Default& d = world.default_();
  EXPECT_EQ(std::tuple(d.day, d.month, d.year), std::tuple(1, 1, 2));
}

TEST(Calendar, ShowsTheMoonOfTheDayEachEveningAndToNewcomers) {
  TestWorld world;
  Default& d = world.default_();
  auto ann = world.join("ann");
  world.step(10);
  for (const auto& [day, moon] :
       {std::pair{2, "growing1"}, {14, "growing7"}, {15, "full"}, {17, "old1"}, {30, "old7"}}) {
    d.day = day;
    jump_clock(world, 0.65, 0.65);
    EXPECT_THAT(ann->sky.moon_texture, testing::StartsWith(cat("textures_moon_", moon, ".png")));
  }

  jump_clock(world, 0.8, 0.8);
  // The day is still 30, so bob gets that day's moon, coloured red.
  d.blood_moon = true;
  EXPECT_THAT(world.join("bob")->sky.textures,
              testing::ElementsAre("textures_sun.png", "textures_moon_old7.png^[colorize:#FF0000:100"));
}

}  // namespace
}  // namespace hollowdeep
