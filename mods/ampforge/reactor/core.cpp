/*
 * Works out one cycle of a reactor on a copy of its grids. The constructor reads the parts and the
 * three automata, react() lets the parts act and moves radiation and heat about, and vent() turns
 * what escapes into stress and radiation of the whole machine. Stress, `rads` and used fuel are
 * written to the node at once, but the grids and `stime` only by store(), so a cycle that ends
 * without it loses those changes.
 */
#include "mods/ampforge/reactor/core.h"

#include "mods/ampforge/framework/fields.h"
#include "mods/ampforge/framework/machine.h"

namespace hollowdeep::ampforge {
namespace {

constexpr double kBurnStep = 0.1;
constexpr int kMostHeatKept = 200;

// An empty slot, or an item without traits, counts as a part with the default ones.
NuclearPart traits_of(const ItemDef* part) {
  const NuclearPart* traits = part ? part->extras.find<NuclearPart>() : nullptr;
  return traits ? *traits : NuclearPart{};
}

}  // namespace

ReactorCore::ReactorCore(Map& map, NodePos pos)
    : meta_(map.meta(pos)),
      optime_(optime_at(map, pos)),
      fueltime_(electrics_at(map, pos).fueltime(pos).value()),
      stime_(meta_.get_float("stime")),
      rads(meta_, kGrid, "automata_rads"),
      heat(meta_, kGrid, "automata_heat"),
      energy(meta_, kGrid, "automata_energy") {
  for (const ItemStack& stack : meta_.inventory().slots(kGrid))
    parts_.push_back(stack.empty() ? nullptr : map.items().find(stack.name));
}

void ReactorCore::store() {
  for (const Automaton* automaton : {&rads, &heat, &energy}) automaton->store(meta_);
  meta_.set_float("stime", stime_);
}

int ReactorCore::react() {
  // The order matters: electricity comes last, so a steam generator sees the heat as this cycle's
  // chambers and fans have left it.
  for (Automaton* automaton : {&rads, &heat, &energy}) automaton->step(*this, parts_);
  // Electricity is not spread here, because the wiring's own rule passes it on.
  spread(rads);
  spread(heat);
  // With all 35 slots this is 35 - 3 = 32, the fourth of the row 29 to 35. A grid without slots
  // gives -3, and then nothing is sent.
  const int outlet = energy.size() - kWidth / 2;  // the middle of the bottom row
  return outlet > 0 ? energy.take(outlet) : 0;
}

void ReactorCore::vent() {
  vent_heat();
  vent_radiation();
}

// Automata are told apart by address, so this must be given one of the core's own members, not a
// copy. Whatever is neither `rads` nor `heat` is treated as electricity, which enters only parts
// that conduct.
ReactorCore::Slots ReactorCore::neighbours(const Automaton& automaton, int slot) const {
  Slots open;
  const auto offer = [&](int neighbour) {
    if (neighbour < 1 || neighbour > automaton.size()) return;
    const NuclearPart part = traits_of(parts_[std::size_t(neighbour - 1)]);
    if (&automaton == &rads ? !part.stops_radiation : &automaton == &heat ? !part.stops_heat : part.conducts)
      open.push_back(neighbour);
  };
  // Slots run on from row to row, so the ends of a row need a check: slot 8 (8 % 7 = 1) must not
  // reach 7, nor slot 14 (14 % 7 = 0) reach 15. Above and below, the range check in `offer` is
  // enough.
  if (slot % kWidth != 1) offer(slot - 1);
  if (slot % kWidth != 0) offer(slot + 1);
  offer(slot - kWidth);
  if (&automaton != &heat) offer(slot + kWidth);  // heat never sinks
  return open;
}

// Radiation beyond the limit is lost, not passed on.
void ReactorCore::irradiate(int slot, int amount) {
  rads.set(slot, std::min<double>(double(rads[slot]) + amount, kMaxRadiation));
}

void ReactorCore::add_stress(double amount) { add_int(meta_, "stress", to_int(amount)); }

bool ReactorCore::burn_fuel() {
  stime_ += kBurnStep;
  // Decided before the lump is taken off, so the call that finishes a lump still yields.
  const bool yields = stime_ > optime_;
  if (stime_ > fueltime_) {
    // With a fueltime of 10, a `stime` of 10.1 gives ceil(1.01) - 1 = 1 lump and leaves 0.1. That
    // is below an optime of 1 again, so electricity pauses until `stime` has climbed past it.
    const double lumps = std::ceil(stime_ / fueltime_) - 1;
    ItemStack fuel = meta_.inventory().get(kFuel, 1);
    fuel.take(to_int(lumps));
    meta_.inventory().set(kFuel, 1, std::move(fuel));
    stime_ -= lumps * fueltime_;
  }
  stime_ = std::max(stime_, 0.0);
  return yields;
}

// In place, so what moves into a later slot moves on in the same pass.
void ReactorCore::spread(Automaton& automaton) {
  for (int slot = 1; slot <= automaton.size(); ++slot) {
    if (automaton[slot] <= 0) continue;
    const Slots open = neighbours(automaton, slot);
    // The slot counts as one of the sharers and keeps the remainder: 17 with three open neighbours
    // gives 4 to each and keeps 5.
    const int share = automaton[slot] / (int(open.size()) + 1);
    for (const int neighbour : open) {
      if (&automaton == &rads) {
        irradiate(neighbour, share);
      } else {
        automaton.add(neighbour, share);
      }
      automaton.add(slot, -share);
    }
  }
}

void ReactorCore::vent_heat() {
  for (int slot = 1; slot <= heat.size(); ++slot) {
    // Heat in the top row leaves entirely. Lower down only the excess does, so 230 in a slot
    // becomes 30 stress and 200 heat.
    if (slot <= kWidth) {
      add_stress(heat.take(slot));
      meta_.set_int("stress", std::min(meta_.get_int("stress"), kMaxStress));
    } else if (heat[slot] > kMostHeatKept) {
      add_stress(heat[slot] - kMostHeatKept);
      heat.set(slot, kMostHeatKept);
    }
  }
}

void ReactorCore::vent_radiation() {
  double level = meta_.get_int("rads");
  for (int slot = 1; slot <= rads.size(); ++slot) {
    // The remainder is 1 in the left column and 0 in the right one. Radiation in the inner slots
    // stays for the next cycle.
    const bool at_edge = slot <= kWidth || slot > rads.size() - kWidth || slot % kWidth <= 1;
    if (at_edge) level += rads.take(slot);
  }
  meta_.set_int("rads", std::min(to_int(level), kMaxRadiation));
}

}  // namespace hollowdeep::ampforge
