#pragma once

#include "engine/base/short_list.h"
#include "engine/map/map.h"
#include "mods/ampforge/reactor/automaton.h"

namespace hollowdeep::ampforge {

// A reactor's design for the length of one cycle: the parts in its grid, and the radiation, heat and electricity in
// each slot. Slot 1 is at the top left.
class ReactorCore {
 public:
  static constexpr std::string_view kGrid = "nuclear", kFuel = "nuclear_fuel";
  static constexpr int kWidth = 7, kHeight = 5;
  static constexpr int kMaxRadiation = 100;

  using Slots = ShortList<int, 4>;

  // Reads the three grids from the reactor's meta; store() writes them back.
  ReactorCore(Map& map, NodePos pos);
  void store();

  // Lets the parts act, then radiation and heat spread. Returns the electricity that reached the outlet.
  int react();
  // Turns heat at the top and too much of it in one slot into stress, and radiation at the edges into `rads`.
  void vent();

  // For the parts' rules

  // The slots into which that automaton's value may move.
  Slots neighbours(const Automaton& automaton, int slot) const;
  void irradiate(int slot, int amount);
  void add_stress(double amount);
  bool has_fuel() const { return !meta_.inventory().is_empty(kFuel); }
  // Burns a little. Returns whether that gives electricity, which it does not for a while after each fresh lump.
  bool burn_fuel();

 private:
  void spread(Automaton& automaton);
  void vent_heat();
  void vent_radiation();

  NodeMeta& meta_;
  std::vector<const ItemDef*> parts_;  // null for an empty slot
  double optime_, fueltime_, stime_;

 public:
  Automaton rads, heat, energy;
};

}  // namespace hollowdeep::ampforge
