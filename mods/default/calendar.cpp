/*
 * Watches the time of day on each step, counts a day when midnight passes and draws the moon for
 * the night. The date, phase and blood moon live in Default, where update_sky reads them for one
 * player at a time.
 */
#include "mods/default/calendar.h"

#include "mods/default/functions/numbers.h"

namespace hollowdeep {
namespace {

constexpr int kDaysInMonth = 30, kMonthsInYear = 12;
constexpr int kFullMoon = 8;
constexpr int kBloodMoonOneIn = 100;
constexpr double kStartDelay = 10;  // of a new world only

// Two days share a phase: days 1 and 2 give 1, days 15 and 16 give 8, the full moon, and day 30
// gives 31 / 2 = 15, drawn as "old7".
int phase_of(int day) { return (std::clamp(day, 1, kDaysInMonth) + 1) / 2; }

std::string moon_texture(int phase, bool blood_moon) {
  const std::string shape = phase < kFullMoon    ? cat("growing", phase)
                            : phase == kFullMoon ? "full"
                                                 : cat("old", phase - kFullMoon);
  return cat("textures_moon_", shape, ".png", blood_moon ? "^[colorize:#FF0000:100" : "");
}

void update_sky(Default& d, Player& player) {
  d.moonphase = phase_of(d.day);
  Sky& sky = player.sky;
  sky.type = "regular";
  sky.colour = {.r = 0.5, .g = 0.3, .b = 0.1, .a = 0.1};
  sky.moon_texture = moon_texture(d.moonphase, d.blood_moon);
  sky.textures = {"textures_sun.png", sky.moon_texture};
}

// After day 30 of month 12, the day wraps to 1, the month reaches 13 and wraps too, and the year
// goes up.
void count_day(Default& d) {
  if (count_up(d.day) > kDaysInMonth) {
    d.day = 1;
    count_up(d.month);
  }
  if (d.month > kMonthsInYear) {
    d.month = 1;
    count_up(d.year);
  }
}

void choose_moon(Default& d) {
  d.moonphase = phase_of(d.day);
  d.blood_moon = d.engine.random.one_in(kBloodMoonOneIn);
  for (Player* player : d.engine.objects.players()) update_sky(d, *player);
}

void turn_calendar(Default& d, double seconds) {
  advance(d.moontimer, seconds);
  if (d.moontimer <= kStartDelay) return;

  const double now = d.engine.clock.time_of_day();
  const double before = std::exchange(d.timeofday, now);
  // The day is counted before the moon is chosen, so that the midnight draw uses the new day's
  // phase.
  if (before > 0.9 && now < 0.1) count_day(d);
  // All evening, and again at midnight or whenever the clock is set back past the evening. The last draw stays.
  if (before > 0.6 && now < 0.7) choose_moon(d);
}

}  // namespace

void register_calendar(Default& d) {
  // std::ref makes the service share `d`; bind_front would otherwise store a copy.
  d.services.update_sky = std::bind_front(update_sky, std::ref(d));
  d.engine.hooks.step.add(std::bind_front(turn_calendar, std::ref(d)));
}

}  // namespace hollowdeep
