#pragma once

#include "engine/map/map.h"

namespace hollowdeep::gstone {

inline constexpr std::span<const NodePos> default_rules = kFaceOffsets;

// Only a full cube takes block power, or cuts a wire that runs up or down a step.
inline bool is_full_cube(const NodeDef& def) { return def.registered && def.drawtype == Drawtype::normal; }
inline int stored_level(const Map& map, NodePos pos) { return map.read_meta(pos).get_int("power"); }

// Works out what a node receives from its neighbours. It changes nothing.
class LevelReader {
 public:
  explicit LevelReader(const Map& map) : map_(map) {}

  // Doors and wires go by rules of their own.
  int level(NodePos pos, std::span<const NodePos> rules) const;

 private:
  int best_of(NodePos pos, std::span<const NodePos> rules) const;
  int wire_level(NodePos pos) const;
  int given(NodePos from, NodePos to) const;
  bool feeds(NodePos from, NodePos to) const;
  bool is_dust_connected(NodePos wire, NodePos receiver) const;
  bool is_strongly_powered(NodePos pos) const;
  bool holds(const NodeSet& nodes, NodePos pos) const { return nodes.contains(map_.get(pos)); }
  NodeSet named(std::string_view part) const { return map_.items().containing(part); }

  const Map& map_;
  const NodeSet levers_on_ = named("gstone:lever_on"), levers_off_ = named("gstone:lever_off");
  const NodeSet pressed_plates_ = named("pressure_plate_on"), doors_ = named("door"), airs_ = named("air");
  const NodeSet wires_ = named("gstone:dust"), lamps_ = named("gstone:lamp"), parts_ = named("gstone:");
  const NodeSet torches_ = named("gstone:torch"), lit_torches_ = named("gstone:torch_on");
  const NodeSet repeaters_ = named("repeater"), own_repeaters_ = named("gstone:repeater");
};

}  // namespace hollowdeep::gstone
