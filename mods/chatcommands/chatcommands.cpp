/*
 * Registers one chat command under two names, which tells the time of day or sets it. An argument
 * is tried as a number of ticks first and as hours and minutes second, and both ways end in
 * change_time, which counts the change, sets the clock, logs it and answers the caller.
 */
#include "mods/chatcommands/chatcommands.h"

#include "engine/base/letters.h"

namespace hollowdeep::chatcommands {
namespace {

constexpr int kMinutesInDay = 24 * 60;
constexpr int kChangesForAchievement = 10;

// Only the minutes are padded: 545 gives 9:05.
std::string clock_face(int minutes) { return cat(minutes / 60, minutes % 60 < 10 ? ":0" : ":", minutes % 60); }

// The clock counts milliseconds, and a minute that was set may have been rounded down by a part of one.
int minutes_now(const Clock& clock) { return int(clock.time_of_day() * kMinutesInDay + 0.001) % kMinutesInDay; }

// Signs, points and exponents are refused, so "+5" or "1e1" is no hour.
std::optional<double> read_digits(std::string_view text) {
  return std::ranges::all_of(text, is_digit) ? parse_number(text) : std::nullopt;
}

void change_time(Default& default_, Player& caller, double time_of_day, std::string_view as_logged) {
  int& changes = default_.triggered[caller]["set_time"];
  changes = to_int(changes + 1.0);
  // The tenth change and each later one add to the count in got, so twelve changes from zero add
  // 3.
  if (changes >= kChangesForAchievement) {
    auto& count = default_.got[caller]["set_time"].count;
    count = to_int(count.value_or(0) + 1.0);
  }
  default_.engine.clock.set_time_of_day(time_of_day);
  default_.engine.log.action(cat(caller.name(), " sets time to ", as_logged));
  caller.tell("Time of day changed.");
}

void time_command(Default& default_, Player& caller, std::string_view param) {
  // Reading the clock comes before the privilege check, so anyone may do it.
  if (param.empty()) return caller.tell(cat("Current time is ", clock_face(minutes_now(default_.engine.clock))));
  if (!default_.engine.access.has(caller, "settime"))
    return caller.tell("You don't have permission to run this command (missing privilege: settime).");

  // Ticks wrap at 24000: 6000 and 30000 both give 0.25. A bare 12 means twelve ticks, not noon.
  if (const auto ticks = parse_number(param))
    return change_time(default_, caller, std::fmod(*ticks, 24000) / 24000, format_number(*ticks));

  // Without a colon, npos + 1 wraps to 0 and both parts are the whole text. That text has already
  // failed to parse as a number, so it ends as an invalid time.
  const std::size_t colon = param.find(':');
  const auto hour = read_digits(param.substr(0, colon)), minute = read_digits(param.substr(colon + 1));
  if (!hour || !minute) return caller.tell("Invalid time.");
  if (*hour > 23) return caller.tell("Invalid hour (must be between 0 and 23 inclusive).");
  if (*minute > 59) return caller.tell("Invalid minute (must be between 0 and 59 inclusive).");
  // 13:30 gives 810 minutes, which is 0.5625 of a day.
  const int minutes = int(*hour * 60 + *minute);
  change_time(default_, caller, double(minutes) / kMinutesInDay, clock_face(minutes));
}

}  // namespace

TimeCommand::TimeCommand(Engine& engine, Default& default_) {
  for (const char* name : {"time", "время"})
    engine.commands.add(
        name,
        {"<0..23>:<0..59> | <0..24000>", "set time of day", {}, std::bind_front(time_command, std::ref(default_))});
}

}  // namespace hollowdeep::chatcommands
