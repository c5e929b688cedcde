/*
 * Looks up a node's electrical values and keeps its energy count. The lookups ask the node's meta
 * first, through `find_float`, which also clamps the few keys that could stall a run; `speed_at`
 * alone skips the meta. Values from definitions are returned unclamped. The energy sums are done
 * in double and narrowed at the end.
 */
#include "mods/ampforge/framework/fields.h"

namespace hollowdeep::ampforge {
namespace {

struct SaneRange {
  std::string_view key;
  double lowest, highest;
  bool is_time = false;  // then 0 or less is left as it is, as the runs have their own answer to it
};

constexpr double kShortestTime = 0.1, kLongestTime = 1e6;
// A key that is not listed here passes through unchanged.
constexpr SaneRange kSaneRanges[] = {
    {"speed", 0, 1000},  // progress a run; 50 table recipes
    {"optime", kShortestTime, kLongestTime, true},
    {"fueltime", kShortestTime, kLongestTime, true},
    {"current_loss", 0, kLongestTime},
};

// A time of 0.001 becomes 0.1 and a speed of 5000 becomes 1000, but a time of 0 or -3 comes back
// as it is.
double within_sane_range(std::string_view key, double value) {
  const auto range = std::ranges::find(kSaneRanges, key, &SaneRange::key);
  if (range == std::end(kSaneRanges) || (range->is_time && value <= 0)) return value;
  return std::clamp(value, range->lowest, range->highest);
}

}  // namespace

const Electrics& electrics_at(const Map& map, NodePos pos) {
  const Electrics* electrics = electrics_of(map.def(pos));
  if (!electrics) throw std::logic_error(cat(map.name(pos), " at ", format_pos(pos), " is not an electric node"));
  return *electrics;
}

// The first source that is set wins, even when it says 0: a 0 in meta hides the definition, and a
// 0 in the definition hides the group.
int get_node_field(const Map& map, NodePos pos, NodeField field) {
  if (const auto own = find_float(map.read_meta(pos), field.key)) return to_int(*own);
  const NodeDef& def = map.def(pos);
  const Electrics* electrics = electrics_of(def);
  return electrics && electrics->*field.member ? *(electrics->*field.member) : def.groups[field.key];
}

// Unlike the operation and fuel times, this does not throw for a node without electrical values
// but answers 0, unless the meta says otherwise.
double current_loss_at(const Map& map, NodePos pos) {
  if (const auto own = find_float(map.read_meta(pos), "current_loss")) return *own;
  const Electrics* electrics = electrics_of(map.def(pos));
  return electrics ? electrics->current_loss : 0;
}

// The record is needed only when the meta has no time of its own, so the throw in `electrics_at`
// comes after that test.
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

// Callers fall back to the definition on an empty result, so an unset key has to be told apart
// from a stored 0.
std::optional<double> find_float(const NodeMeta& meta, std::string_view key) {
  if (!meta.has(key)) return std::nullopt;
  return within_sane_range(key, meta.get_float(key));
}

void add_int(NodeMeta& meta, std::string_view key, int amount) {
  // Adding two ints could overflow; the double holds the sum exactly and `to_int` then brings it
  // into range. 2147483647 plus 1 stays at 2147483647.
  meta.set_int(key, to_int(double(meta.get_int(key)) + amount));
}

void add_float(NodeMeta& meta, std::string_view key, double amount) {
  meta.set_float(key, meta.get_float(key) + amount);
}

int stored_energy(const Map& map, NodePos pos) { return map.read_meta(pos).get_int("energy"); }

int room_for_energy(const Map& map, NodePos pos) {
  return to_int(double(get_node_field(map, pos, kMaxEnergy)) - stored_energy(map, pos));
}

// 50 stored of 200 gives 25. The result is not capped, so an overfull store gives more than 100.
double get_percent(const Map& map, NodePos pos) {
  const int capacity = get_node_field(map, pos, kMaxEnergy);
  return capacity == 0 ? 0 : double(stored_energy(map, pos)) / capacity * 100;
}

}  // namespace hollowdeep::ampforge
