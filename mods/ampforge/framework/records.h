#pragma once

#include "engine/base/short_list.h"
#include "engine/content/node_def.h"

// What this unit keeps in `ItemDef::extras`. An item's charge is charge::Record, which belongs to the base unit.
namespace hollowdeep::ampforge {

// A value that may depend on where the node stands and on what it holds.
template <class T>
using AtNode = std::function<T(NodePos)>;

// The same value everywhere: `.speed = always(5.0)`.
template <class T>
auto always(T value) {
  return [value](NodePos) { return value; };
}

using Directions = ShortList<NodePos, 6>;

// A node's electrical values. Packets pass over a consumer that has none.
struct Electrics {
  std::optional<int> max_energy{};
  std::optional<int> max_psize{};   // a larger packet blows the node up
  int max_tier = 0;                 // of the items that its charge and discharge slots take
  std::optional<int> max_stress{};  // unset: stress does it no harm
  int energy_cost = 0;              // of one run
  bool active = false;              // clock components treat it as always working

  AtNode<double> speed{};                    // progress made in one run; 1 when unset
  AtNode<double> optime{};                   // progress that one operation takes; 1 when unset
  AtNode<std::optional<double>> fueltime{};  // progress that one fuel item lasts
  std::optional<int> psize{};                // of the packets that a generator makes
  AtNode<std::string> energy_type_image{};   // on a generator's screen

  std::optional<int> max_current{};  // a conductor melts after carrying more
  double current_loss = 0;
  // Where a conductor offers a packet that travels along `arrival`. Unset: every way but back.
  std::function<Directions(NodePos pos, NodePos arrival)> can_go{};
  std::optional<int> energy_conductor{}, energy_consumer{};  // usually given as groups
};

// Takes the place of the plain blast, which only removes the node.
struct BlastAction {
  std::function<void(NodePos pos, int intensity)> on_blast;
};

// Named texts for the documentation files. Every documented item should have a "summary".
struct Documentation {
  NameMap<std::string> texts;
};

// Marks an item that may go into the reactor's grid.
struct NuclearPart {
  bool stops_radiation = false, stops_heat = false;
  bool conducts = false;  // the electricity inside the reactor
};

// How `pulsewire` tells a node that its signal came on or went off.
struct Effector {
  std::function<void(NodePos)> action_on, action_off;
};

inline void document(ItemDef& def, std::string_view summary) {
  def.extras.set(Documentation{{{"summary", std::string(summary)}}});
}

}  // namespace hollowdeep::ampforge
