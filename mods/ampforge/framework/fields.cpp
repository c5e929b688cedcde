#include "mods/ampforge/framework/fields.h"

namespace hollowdeep::ampforge {

const Electrics& electrics_at(const Map& map, NodePos pos) {
  const Electrics* electrics = electrics_of(map.def(pos));
  if (!electrics) throw std::logic_error(cat(map.name(pos), " at ", format_pos(pos), " is not an electric node"));
  return *electrics;
}

int get_node_field(const Map& map, NodePos pos, NodeField field) {
  if (const auto own = find_float(map.read_meta(pos), field.key)) return to_int(*own);
  const NodeDef& def = map.def(pos);
  const Electrics* electrics = electrics_of(def);
  return electrics && electrics->*field.member ? *(electrics->*field.member) : def.groups[field.key];
}

double current_loss_at(const Map& map, NodePos pos) {
  if (const auto own = find_float(map.read_meta(pos), "current_loss")) return *own;
  const Electrics* electrics = electrics_of(map.def(pos));
  return electrics ? electrics->current_loss : 0;
}

double optime_at(const Map& map, NodePos pos) {
  if (const auto own = find_float(map.read_meta(pos), "optime")) return *own;
  const auto& optime = electrics_at(map, pos).optime;
  return optime ? optime(pos) : 1;
}

std::optional<double> fueltime_at(const Map& map, NodePos pos) {
  if (const auto own = find_float(map.read_meta(pos), "fueltime")) return own;
  const auto& fueltime = electrics_at(map, pos).fueltime;
  return fueltime ? fueltime(pos) : std::nullopt;
}

double speed_at(const Map& map, NodePos pos) {
  const auto& speed = electrics_at(map, pos).speed;
  return speed ? speed(pos) : 1;
}

std::optional<double> find_float(const NodeMeta& meta, std::string_view key) {
  if (!meta.has(key)) return std::nullopt;
  return meta.get_float(key);
}

void add_int(NodeMeta& meta, std::string_view key, int amount) {
  meta.set_int(key, to_int(double(meta.get_int(key)) + amount));
}

void add_float(NodeMeta& meta, std::string_view key, double amount) {
  meta.set_float(key, meta.get_float(key) + amount);
}

int stored_energy(const Map& map, NodePos pos) { return map.read_meta(pos).get_int("energy"); }

int room_for_energy(const Map& map, NodePos pos) {
  return to_int(double(get_node_field(map, pos, kMaxEnergy)) - stored_energy(map, pos));
}

double get_percent(const Map& map, NodePos pos) {
  const int capacity = get_node_field(map, pos, kMaxEnergy);
  return capacity == 0 ? 0 : double(stored_energy(map, pos)) / capacity * 100;
}

}  // namespace hollowdeep::ampforge
