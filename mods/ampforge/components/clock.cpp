/*
 * Builds the hooks by which a clock item hurries the machine it sits in. Before a run, a machine
 * that is at work has its changed times, its new stress and its extra progress written to its
 * meta, ready for the run that follows. After the run the times are wiped, so that only stress and
 * progress carry over to the next.
 */
#include "mods/ampforge/components/clock.h"

#include "mods/ampforge/framework/fields.h"
#include "mods/ampforge/framework/machine.h"

namespace hollowdeep::ampforge::components {
namespace {

// The meta keys of a time that clocks change, and of the value that it had before.
struct TimeKeys {
  std::string_view now, previous;
};

constexpr TimeKeys kOptime{"optime", "optime_prev"}, kFueltime{"fueltime", "ftime_prev"};
constexpr double kFromDefinition = -1;

bool is_working(const Map& map, NodePos pos) {
  return is_active_form(map.name(pos)) || electrics_at(map, pos).active || map.read_meta(pos).get_int("active") != 0;
}

void change_time(NodeMeta& meta, TimeKeys keys, std::optional<double> time, const Clock::TimeEffect& effect) {
  const std::optional<double> changed = time && effect ? effect(*time) : std::nullopt;
  if (!changed) return;
  // Has to come before `now` is overwritten; -1 records that the meta held no time yet.
  meta.set_float(keys.previous, find_float(meta, keys.now).value_or(kFromDefinition));
  meta.set_float(keys.now, *changed);
}

void tick(Map& map, NodePos pos, const Clock& clock) {
  if (!is_working(map, pos)) return;
  NodeMeta& meta = map.meta(pos);
  const Electrics& electrics = electrics_at(map, pos);
  const double speed = speed_at(map, pos);

  if (electrics.optime) change_time(meta, kOptime, optime_at(map, pos), clock.clock_optime_effect);
  if (electrics.fueltime) change_time(meta, kFueltime, fueltime_at(map, pos), clock.clock_fueltime_effect);
  if (clock.stress_cost_effect) meta.set_int("stress", clock.stress_cost_effect(meta.get_int("stress")));
  // Without a speed effect the machine's own speed is added: at speed 1, `stime` 3 becomes 4
  // before the run. A machine without `stime` is not given one.
  if (meta.has("stime")) add_float(meta, "stime", clock.clock_speed_effect ? clock.clock_speed_effect(speed) : speed);
}

void forget_times(NodeMeta& meta) {
  for (const std::string_view key : {kOptime.now, kOptime.previous, kFueltime.now, kFueltime.previous})
    meta.set(key, "");
}

}  // namespace

Component clock_component(Map& map, Clock clock) {
  Component component;
  // Tested before `clock` is moved into the other hook, after which its effects can no longer be
  // relied on.
  if (clock.clock_optime_effect || clock.clock_fueltime_effect)
    component.run_after_effects = [&map](NodePos pos) { forget_times(map.meta(pos)); };
  component.run_before_effects = [&map, clock = std::move(clock)](NodePos pos) { tick(map, pos, clock); };
  return component;
}

}  // namespace hollowdeep::ampforge::components
