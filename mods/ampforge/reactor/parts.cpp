/*
 * Defines how each reactor part acts and registers the parts as items. A part's rule is called
 * once for each automaton in a cycle, so it compares `pass` with the core's members to learn
 * whether it is the turn of radiation, heat or electricity. Rules ask the core where a value may
 * go and then change the automata, the stress or the fuel through it. Registration stores the rule
 * and the traits in the item's extras, where the core looks them up.
 */
#include "mods/ampforge/framework/machine.h"
#include "mods/ampforge/reactor/core.h"
#include "mods/ampforge/reactor/reactor.h"

namespace hollowdeep::ampforge {
namespace {

using Slots = ReactorCore::Slots;

// What a chamber shares out among its neighbours in each cycle.
constexpr double kChamberHeat = 100, kChamberEnergy = 120;

constexpr int kSteamHeat = 5;  // for one unit of electricity, and also all that a cycle takes
// Reached at 200 heat, since 200 / 5 = 40.
constexpr double kMostSteamEnergy = 40;
constexpr int kFanCooling = 20;

// A double, so that shares are divided with their fraction. The automaton drops it only when the
// share is added: 100 among three slots is 33.3, and 33 arrives in an empty one.
double count(const Slots& slots) { return double(slots.size()); }

// A chamber that is shut in on all sides gathers the radiation in its own slot.
void radiate(ReactorCore& core, int slot, const Slots& open) {
  if (open.empty()) core.irradiate(slot, 1);
  for (const int neighbour : open) core.irradiate(neighbour, 1);
}

// Heat that has nowhere to go is stress.
void give_off_heat(ReactorCore& core, const Slots& open) {
  if (open.empty()) core.add_stress(kChamberHeat);
  for (const int neighbour : open) {
    const double share = kChamberHeat / count(open);
    // A neighbour that the share would bring to the limit gets none of it, and the whole share
    // becomes stress instead.
    if (core.heat[neighbour] + share < kMaxStress) {
      core.heat.add(neighbour, share);
    } else {
      core.add_stress(share);
    }
  }
}

// Each wire burns fuel of its own, so more wires cost more for the same electricity.
void generate(ReactorCore& core, const Slots& wires) {
  // Without a wire the chamber still uses fuel, and the yield is dropped.
  if (wires.empty()) core.burn_fuel();
  // With two wires, fuel is burnt twice and each wire gets 60. Both calls advance the same
  // `stime`, so one may yield and the other not.
  for (const int wire : wires)
    if (core.burn_fuel()) core.energy.add(wire, kChamberEnergy / count(wires));
}

// Fuel is looked for anew in each pass, and only the electricity pass burns it. The open
// neighbours differ between passes too, because each automaton is stopped by different parts.
void reaction_chamber(ReactorCore& core, Automaton& pass, int slot) {
  if (!core.has_fuel()) return;
  const Slots open = core.neighbours(pass, slot);
  if (&pass == &core.rads) radiate(core, slot, open);
  if (&pass == &core.heat) give_off_heat(core, open);
  if (&pass == &core.energy) generate(core, open);
}

void wiring(ReactorCore& core, Automaton& pass, int slot) {
  if (&pass != &core.energy) return;
  const Slots wires = core.neighbours(pass, slot);
  // The wire is one of the sharers: 120 with two neighbouring wires leaves 40 in each of the
  // three. Fractions are lost, so 100 becomes three times 33. As slots act in order, what goes
  // right or down can travel on in the same cycle, while what goes left or up waits for the next.
  const double share = pass[slot] / (count(wires) + 1);
  for (const int wire : wires) pass.add(wire, share);
  pass.set(slot, share);
}

void steam_generator(ReactorCore& core, Automaton& pass, int slot) {
  // Heat of 5 or less makes nothing, so taking 5 afterwards cannot bring the slot below 0.
  if (&pass != &core.energy || core.heat[slot] <= kSteamHeat) return;
  const Slots wires = core.neighbours(pass, slot);
  // The yield follows all the heat in the slot, though only 5 of it is used up: 50 heat makes 10
  // units and leaves 45. Without a wire the heat is still taken, and the electricity goes nowhere.
  const double made = std::min(double(core.heat[slot]) / kSteamHeat, kMostSteamEnergy);
  for (const int wire : wires) pass.add(wire, made / count(wires));
  core.heat.add(slot, -kSteamHeat);
}

void fan(ReactorCore& core, Automaton& pass, int slot) {
  // Raising the value to 20 first keeps the result from going negative: 12 becomes 0, and 50
  // becomes 30.
  if (&pass == &core.heat) pass.set(slot, std::max(pass[slot], kFanCooling) - kFanCooling);
}

// A null `step` marks a part that works through its traits alone.
struct PartRow {
  ItemRow item;
  void (*step)(ReactorCore&, Automaton&, int slot);
  NuclearPart traits;
  std::string_view summary;
};

// clang-format off
constexpr PartRow kParts[] = {
    {{"ampforge:nuclear_reaction_chamber", "Reaction Chamber", "ampforge_reaction_chamber.png"}, reaction_chamber, {},
     "Uses uranium to produce internal electricity, radiation, and stress.\n"
     "All three of those must be managed within the design if you want electricity safely."},
    {{"ampforge:reactor_wiring", "Reactor Wiring", "ampforge_reactor_wiring.png"}, wiring, {.conducts = true},
     "Connect to nuclear parts that generate electricity or to other reactor wires.\n"
     "Use reactor wires like this item to carry internal electricity to the\n"
     "bottom middle of the design for electricity to leave the nuclear reactor.\n"
     "For connecting to a Reaction Chamber, the Shielded Reactor Wiring is best."},
    {{"ampforge:shielded_reactor_wiring", "Shielded Reactor Wiring", "ampforge_shielded_reactor_wiring.png"}, wiring,
     {.stops_radiation = true, .conducts = true},
     "Same as Reactor Wiring except prevents radiation from going through this square."},
    {{"ampforge:reactor_steam_gen", "Reactor Steam Generator", "ampforge_reactor_steam_gen.png"}, steam_generator, {},
     "Takes a little heat from a square in the design and turns it into internal electricity."},
    {{"ampforge:reactor_fan", "Reactor Fan", "ampforge_reactor_fan.png"}, fan, {},
     "Slowly relieves internal stress from one square in the design."},
    {{"ampforge:casing", "Reactor Heat Casing", "ampforge_casing.png"}, nullptr, {.stops_heat = true},
     "Prevents stress in the form of heat from passing through this square.\n"
     "Stress travels left, right, and up inside the design.\n"
     "Once stress reaches the edges of the design or builds up too much in one square,\n"
     "it then starts affecting the machine and becomes visible on the stress bar.\n"},
    {{"ampforge:radioactive_shielding", "Radioactive Shielding", "ampforge_radioactive_shielding.png"}, nullptr,
     {.stops_radiation = true},
     "Stops radiation from going through this square in the design\n"
     "Radiation travels up, down, left, and right inside the design.\n"
     "Any radiation that reaches the edges will start being released from the machine\n"
     "The radiation that leaves the machine can hurt you within a certain distance.\n"
     "Radiation slowly fades away when the uranium is removed from the machine."},
};
// clang-format on

}  // namespace

void register_reactor_parts(Engine& engine) {
  for (const PartRow& row : kParts) {
    ItemDef def = item_from(row.item);
    // Set even when all traits have their defaults, because the reactor's grid accepts only items
    // that carry a NuclearPart.
    def.extras.set(row.traits);
    // Without this check a null pointer would become an empty function, which throws when it is
    // called.
    if (row.step) def.extras.set(Automaton::Rule<ReactorCore>{row.step});
    document(def, row.summary);
    register_item(engine, def);
  }
}

}  // namespace hollowdeep::ampforge
