#pragma once

#include "engine/map/map.h"
#include "mods/ampforge/framework/records.h"

// Reading a node's electrical values. Its meta comes first, so one node can differ from the rest of its kind.
namespace hollowdeep::ampforge {

struct NodeField {
  std::optional<int> Electrics::*member;
  std::string_view key;  // in meta, and as a group
};

inline constexpr NodeField kMaxEnergy{&Electrics::max_energy, "max_energy"};
inline constexpr NodeField kMaxPsize{&Electrics::max_psize, "max_psize"};
inline constexpr NodeField kMaxCurrent{&Electrics::max_current, "max_current"};
inline constexpr NodeField kConductor{&Electrics::energy_conductor, "energy_conductor"};
inline constexpr NodeField kConsumer{&Electrics::energy_consumer, "energy_consumer"};

// Null for a node that has none.
inline const Electrics* electrics_of(const NodeDef& def) { return def.extras.find<Electrics>(); }
// Throws for a node that has none, so this is for a machine's own code.
const Electrics& electrics_at(const Map& map, NodePos pos);

// The node's meta, else its definition, else its group of that name, else 0.
int get_node_field(const Map& map, NodePos pos, NodeField field);
// These three go by the meta, else the definition.
double current_loss_at(const Map& map, NodePos pos);
double optime_at(const Map& map, NodePos pos);
std::optional<double> fueltime_at(const Map& map, NodePos pos);
// By the definition alone.
double speed_at(const Map& map, NodePos pos);

// Nothing when the key is unset. A node's own speed, operation time, fuel time or loss is kept within what a run can
// bear, as anyone may write meta: a tiny time or a huge speed would have a run loop for hours.
std::optional<double> find_float(const NodeMeta& meta, std::string_view key);
void add_int(NodeMeta& meta, std::string_view key, int amount);  // saturates
void add_float(NodeMeta& meta, std::string_view key, double amount);

int stored_energy(const Map& map, NodePos pos);
int room_for_energy(const Map& map, NodePos pos);  // below 0 in a node that holds more than it should
double get_percent(const Map& map, NodePos pos);   // how full the store is; 0 when there is none

}  // namespace hollowdeep::ampforge
