/*
 * Makes unsupported nodes fall or break. support_of names the one cell a node depends on, and
 * came_loose turns a falling node into an entity, or an attached one into items, once that cell no
 * longer holds. The entity drops under gravity, and where it comes to rest it becomes a node
 * again, or items if it may not be set there. A landed node starts the search for loose nodes
 * anew, and held_up_by makes the same search without touching the map.
 */
#include "engine/server/falling_nodes.h"

#include <unordered_set>

#include "engine/server/engine.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kFallingNode = "__builtin:falling_node";
constexpr Vec3 kGravity{0, -10, 0};

// An unloaded cell counts as support, so nothing falls merely because its neighbour is not loaded.
bool supports(const Map& map, NodePos pos) { return !map.is_loaded(pos) || map.def(pos).walkable; }

// The cell that holds up a falling or attached node; none for a node that needs nothing under it.
std::optional<NodePos> support_of(const Engine& engine, NodePos pos) {
  const Node node = engine.map.get(pos);
  const NodeDef& def = engine.items.def(node);
  if (def.groups["falling_node"]) return pos.below();
  if (!def.groups["attached_node"]) return std::nullopt;
  return def.param2 == Param2::wallmounted ? pos + wallmounted_to_dir(node.param2) : pos.below();
}

void break_into_items(Engine& engine, NodePos pos) {
  // The drops are worked out first, since they depend on the node that is about to be removed.
  const auto drops = engine.items.node_drops(engine.map.name(pos), "", engine.random);
  engine.actions.remove_node(pos);
  for (const std::string& drop : drops) engine.actions.spawn_item(pos, drop);
}

// Its static data is the node's name, a blank and its param2.
class FallingNode final : public Entity {
 public:
  explicit FallingNode(Engine& engine) : engine_(engine) {
    set_body({.box = {{-0.49, -0.5, -0.49}, {0.49, 0.5, 0.49}}, .physical = true, .collides_with_objects = false});
    armour_groups = {{"immortal", 1}};
    appearance.visual = "wielditem";
  }

  std::string static_data() const override { return cat(engine_.items.name(node_), " ", node_.param2); }

  void on_activate(std::string_view static_data, double) override {
    const auto words = split(static_data, ' ');
    if (words.size() != 2) return remove();
    node_ = engine_.items.node(words[0], parse_int(words[1]).value_or(0));
    appearance.textures = {words[0]};
    set_acceleration(kGravity);
  }

  void on_step(double) override {
    set_acceleration(kGravity);  // a blast may have changed it
    if (velocity().y == 0) land();
  }

 private:
  void land() {
    Map& map = engine_.map;
    NodePos cell = node_at(pos());
    while (map.is_loaded(cell) && map.def(cell).walkable) cell = cell.above();
    // Without both cells loaded the entity stays as it is and tries again at a later step.
    if (!map.is_loaded(cell) || !map.is_loaded(cell.below())) return;

    // The cell is not walkable here, but may still hold something that cannot be built over, which
    // has to break first.
    const bool breaks_off = !map.def(cell).buildable_to;
    if (!engine_.actions.may_set_unattended(cell) || (breaks_off && !engine_.actions.may_take_unattended(cell))) {
      for (const std::string& drop : engine_.items.node_drops(engine_.items.name(node_), "", engine_.random))
        engine_.actions.spawn_item(cell, drop);
      return remove();
    }
    if (breaks_off) break_into_items(engine_, cell);
    map.set(cell, node_);
    remove();
    // Starts with the landed node itself: if the cell under it is not walkable, it comes loose
    // again.
    drop_unsupported_nodes(engine_, cell);
  }

  Engine& engine_;
  Node node_;
};

bool came_loose(Engine& engine, NodePos pos) {
  const std::optional<NodePos> support = support_of(engine, pos);
  if (!support || supports(engine.map, *support)) return false;
  const Node node = engine.map.get(pos);
  const NodeDef& def = engine.items.def(node);
  if (def.groups["falling_node"]) {
    // The node is removed only once its entity exists; if the spawn fails it stays in place and
    // counts as held.
    if (!engine.objects.spawn(kFallingNode, pos, cat(def.name, " ", node.param2))) return false;
    engine.actions.remove_node(pos);
    return true;
  }
  break_into_items(engine, pos);
  return true;
}

}  // namespace

void register_falling_node(Engine& engine) { engine.objects.register_entity<FallingNode>(kFallingNode, engine); }

std::vector<NodePos> held_up_by(const Engine& engine, NodePos pos) {
  // As drop_unsupported_nodes goes around what comes loose, with those cells taken for empty.
  std::unordered_set<NodePos, NodePosHash> gone{pos};
  std::vector<NodePos> loose, around{pos};
  while (!around.empty()) {
    const NodePos centre = around.back();
    around.pop_back();
    for (const NodePos offset : kFaceOffsets) {
      const NodePos at = centre + offset;
      if (gone.contains(at)) continue;
      const std::optional<NodePos> support = support_of(engine, at);
      // Cells in `gone` are still in the map, so they must be ruled out as support before the map
      // is asked.
      if (!support || (!gone.contains(*support) && supports(engine.map, *support))) continue;
      gone.insert(at);
      loose.push_back(at);
      around.push_back(at);
    }
  }
  return loose;
}

void drop_unsupported_nodes(Engine& engine, NodePos pos) {
  std::vector<NodePos> changed{pos};
  // The answer does not matter: the neighbours of `pos` are looked at either way.
  came_loose(engine, pos);
  while (!changed.empty()) {
    const NodePos centre = changed.back();
    changed.pop_back();
    for (const NodePos offset : kFaceOffsets)
      if (came_loose(engine, centre + offset)) changed.push_back(centre + offset);
  }
}

}  // namespace hollowdeep
