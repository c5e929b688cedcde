#include "mods/gstone/piston_moves.h"

#include "mods/default/default.h"
#include "mods/default/functions/on_moved.h"
#include "mods/default/functions/reincarnator_guard.h"

namespace hollowdeep::gstone {
namespace {

constexpr std::size_t kLongestRow = 12;

// A node in transit. Whole rows are lifted before any is set down, since removal actions may change the map.
struct Cargo {
  Node node;
  NodeMeta meta;
  std::optional<TimerState> timer;
};

Cargo lift(const Map& map, NodePos pos) {
  Cargo cargo{map.get(pos), map.read_meta(pos), map.timer(pos)};
  for (const char* key : {"power", "strong", "powered", "heat", "last_level"}) cargo.meta.set(key, "");
  return cargo;
}

void set_down(Map& map, NodePos pos, const Cargo& cargo) {
  map.set(pos, cargo.node);
  if (map.get(pos).id != cargo.node.id) return;
  if (!cargo.meta.empty()) map.meta(pos) = cargo.meta;
  if (cargo.timer) map.start_timer(pos, cargo.timer->timeout, cargo.timer->elapsed);
}

// Takes a node that must not pay out off the map before something else replaces it.
void spare_removal_actions(Map& map, NodePos pos) {
  const OnMoved* moved = map.def(pos).extras.find<OnMoved>();
  if (!moved) return;
  if (moved->action) moved->action(pos);
  map.swap(pos, Node{kAir});
}

bool is_anchored(const Map& map, NodePos pos) {
  const Inventory& inventory = map.read_meta(pos).inventory();
  return !map.is_loaded(pos) || map.def(pos).extras.find<StaysPut>() ||
         std::ranges::any_of(inventory.lists(), [&](const auto& list) { return !inventory.is_empty(list.name); });
}

bool blocks(const Map& map, NodePos pos, NodePos direction) {
  const NodeDef& def = map.def(pos);
  const auto named = [&](std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [&](std::string_view part) { return contains(def.name, part); });
  };
  // Towards +x alone, flowing liquids are pushed like blocks.
  const bool liquid = direction.x == 1 ? named({"water_source", "lava_source"}) : named({"water", "lava"});
  return liquid || !def.registered || is_anchored(map, pos) || named({"piston_pusher", "piston_on", "flame", "fire"});
}

// Whether a piston may take the node at `pos`, and the other half of a node in two cells, which goes with it.
bool may_take(const Default& default_, NodePos pos) {
  if (reincarnator_forbids_taking(default_, pos)) return false;
  const OtherHalf* half = default_.engine.map.def(pos).extras.find<OtherHalf>();
  const std::optional<NodePos> other = half ? half->at(pos) : std::nullopt;
  return !other || !reincarnator_forbids_taking(default_, *other);
}

bool breaks_off(const NodeDef& def) {
  return def.drawtype == Drawtype::plantlike || def.drawtype == Drawtype::torchlike ||
         def.drawtype == Drawtype::torchlike_3d || def.drawtype == Drawtype::raillike;
}

void break_off(Engine& engine, const NodeDef& def, NodePos pos, NodePos direction) {
  for (const std::string& drop : engine.items.node_drops(def.name, "", engine.random))
    engine.actions.spawn_item(pos + direction, drop);
  if (contains(def.name, "gstone:torch")) engine.map.meta(pos.above()).set_int("power", 0);
}

}  // namespace

bool push_row(const Default& default_, NodePos front, NodePos direction, Node pusher) {
  Engine& engine = default_.engine;
  Map& map = engine.map;
  std::vector<Cargo> row;
  NodePos end = front;
  for (; map.get(end).id != kAir; end += direction) {
    if (row.size() == kLongestRow || blocks(map, end, direction)) return false;
    if (breaks_off(map.def(end))) break;
    row.push_back(lift(map, end));
  }
  // The pusher takes the front cell and the row moves on up to `end`, where what breaks off leaves only an item. Every
  // cell before `end` gives up its node, and `end` too when something breaks off there.
  const NodeDef& broken = map.def(end);
  for (NodePos at = front; at != end + direction; at += direction) {
    const bool taken = at != end || broken.id != kAir;
    if (reincarnator_forbids_setting(default_, at) || (taken && !may_take(default_, at))) return false;
  }

  for (NodePos at = front; at != end; at += direction) spare_removal_actions(map, at);
  for (std::size_t i = 0; i < row.size(); ++i) set_down(map, front + direction.times(int(i) + 1), row[i]);
  if (broken.id != kAir) break_off(engine, broken, end, direction);
  map.set(front, pusher);
  return true;
}

void pull_node(const Default& default_, NodePos from, NodePos to) {
  Engine& engine = default_.engine;
  Map& map = engine.map;
  if (is_anchored(map, from) || reincarnator_forbids_setting(default_, to) || !may_take(default_, from))
    return void(map.set(to, Node{kAir}));
  const Cargo cargo = lift(map, from);
  spare_removal_actions(map, from);
  set_down(map, to, cargo);
  engine.actions.remove_node(from);
}

}  // namespace hollowdeep::gstone
