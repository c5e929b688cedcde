/*
 * Turns a table of items into components, the hooks that act around a machine's run. Each row's
 * function builds its hooks once, at registration; the machine's wrapper then calls them with the
 * machine's position, and they keep energy, stress and progress in that machine's meta. The
 * overclock acts only around a run that happens and the air compressor only in place of one that
 * is stopped, while the fan and the solar panel act either way.
 */
#include "mods/ampforge/components/components.h"

#include "mods/ampforge/components/clock.h"
#include "mods/ampforge/devices/devices.h"
#include "mods/ampforge/generators/generators.h"
#include "mods/ampforge/processing/production.h"

namespace hollowdeep::ampforge {
namespace {

using components::Component;

constexpr int kOverclockStress = 10;
constexpr int kFanRelief = 10;

constexpr int kAirCost = 6;
constexpr double kAirCellTime = 20;
constexpr BarImages kAirBar{"duvra_extractor_progress_bg.png", "duvra_extractor_progress_fg.png"};

Component overclock(Ampforge& a) {
  // Added as a double, so that a very large stress cannot overflow an int addition.
  const auto add_stress = [](int stress) { return to_int(double(stress) + kOverclockStress); };
  return components::clock_component(a.map, {.stress_cost_effect = add_stress});
}

// Only the run and the hooks tied to it stop: a fan beside it still relieves stress, and an
// overclock adds none.
Component halt(Ampforge&) { return {.can_run = always(false)}; }

Component fan(Ampforge& a) {
  return {.after_effects = [&a](NodePos pos) {
    NodeMeta& meta = a.map.meta(pos);
    // Raised to 10 before 10 is taken off, so stress never ends below zero: 25 becomes 15, and 4
    // becomes 0. The fan acts after the run, so it cancels one overclock before the wrapper
    // compares the stress with its limit.
    meta.set_int("stress", std::max(meta.get_int("stress"), kFanRelief) - kFanRelief);
  }};
}

// A cell that finds no room in `dst` is lost.
void compress_air(Ampforge& a, NodePos pos) {
  NodeMeta& meta = a.map.meta(pos);
  // Exactly 6 units are not enough; work starts at 7 and leaves 1.
  const bool working = meta.get_int("energy") > kAirCost;
  if (working) {
    add_int(meta, "energy", -kAirCost);
    add_float(meta, "stime", find_float(meta, "speed").value_or(speed_at(a.map, pos)));
    // At speed 1 and from zero, the 21st run yields the first cell and leaves 1 in `stime`, so
    // later cells take 20 runs each. One run makes at most one cell, however fast the machine is.
    if (meta.get_float("stime") > kAirCellTime) {
      add_float(meta, "stime", -kAirCellTime);
      meta.inventory().add("dst", kAirCell);
    }
  }
  // Done in idle runs too, so that a compressor that runs out of energy is no longer shown as
  // working.
  show_working(a.map, pos, working);
  set_screen(a.map, pos,
             production_screen(a, pos).append(get_progressbar(meta.get_float("stime"), kAirCellTime, kAirBar)));
}

// It works in place of the run that it stops, so a halt beside it does not stop it. Other machines ignore it.
Component air_compressor(Ampforge& a) {
  const NodeSet compressors =
      a.items.where([](const NodeDef& def) { return def.name.starts_with("ampforge:compressor"); });
  const auto in_compressor = [&a, compressors](NodePos pos) { return compressors.contains(a.map.get(pos)); };
  Component component;
  component.can_run = std::not_fn(in_compressor);
  // A halt in some other machine also leads here, hence the second check of the node.
  component.not_run_effects = [&a, in_compressor](NodePos pos) {
    if (in_compressor(pos)) compress_air(a, pos);
  };
  return component;
}

Component mobile_solar_panel(Ampforge& a) {
  return {.before_effects = [&a](NodePos pos) {
    // Looked up in each run, so the panel may be registered after this component, but it must
    // exist with a speed and a `psize` before any machine holding one runs.
    const Electrics& panel = *electrics_of(*a.items.find_node(kSolarPanel));
    const std::optional<int> capacity = electrics_at(a.map, pos).max_energy;
    if (capacity && panel.speed(pos) >= 1)
      a.map.meta(pos).set_int("energy", std::min(stored_energy(a.map, pos) + *panel.psize, *capacity));
  }};
}

struct ComponentRow {
  ItemRow item;
  Component (*behaviour)(Ampforge&);
  std::string_view summary;
};

constexpr ComponentRow kComponents[] = {
    {{"ampforge:overclock", "Overclock", "ampforge_overclock.png"},
     overclock,
     "Speeds up a machine causing the machine to slowly build up stress."},
    {{"ampforge:halt", "Halt", "ampforge_halt.png"},
     halt,
     "Stops a machine from working (stops it abm) while this component is inside."},
    {{"ampforge:fan", "Fan", "ampforge_fan.png"}, fan, "Slowly relieves a machine's stress."},
    {{"ampforge:air_compressor", "Air Compressor", "ampforge_air_compressor.png"},
     air_compressor,
     "Add to a compressor to make it compress air into air cells instead of items."},
    {{"ampforge:mobile_solar_panel", "Mobile Solar Panel", "ampforge_mobile_solar_panel.png"},
     mobile_solar_panel,
     "Add to a machine to make it slowly generate electricity in the sun."},
};

}  // namespace

// An item with only the group is let into the list, but the wrapper finds no hooks on it.
bool is_component(const ItemDef& def) { return def.extras.find<Component>() || def.groups["component"] == 1; }

void register_components(Ampforge& a) {
  for (const ComponentRow& row : kComponents) {
    ItemDef def = item_from(row.item);
    def.extras.set(row.behaviour(a));
    document(def, row.summary);
    register_item(a.engine, def);
  }

  // One goes in at a time, even from a stack.
  a.metadata_check["components"] = [&a](const ItemStack& stack, int) {
    const ItemDef* def = a.items.find(stack.name);
    return def && is_component(*def) ? 1 : 0;
  };

  // Only the documentation reads this row.
  a.recipes.register_machine_recipe("air", kAirCell, "air_compressing");
}

}  // namespace hollowdeep::ampforge
