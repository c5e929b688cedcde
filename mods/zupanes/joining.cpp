/*
 * Gives panes the shape and facing that suit the solid nodes beside them. refresh_around goes from
 * a position to its neighbours and on to theirs; at each, update_pane turns the solid sides into a
 * bit mask and looks up the fit in kFits. A mark in the metadata keeps a position from being
 * examined twice in one step.
 */
#include "mods/zupanes/joining.h"

#include "mods/default/constants.h"
#include "mods/zupanes/shapes.h"

namespace hollowdeep::zupanes {
namespace {

struct Fit {
  int shape;
  std::optional<std::uint8_t> facing;  // unset: as it was
};

// By the solid sides.
constexpr Fit kFits[16] = {
    {0, {}}, {1, 0}, {1, 2}, {7, 0}, {1, 3}, {3, 0}, {3, 3}, {5, 0},
    {1, 1},  {3, 1}, {3, 2}, {5, 2}, {7, 1}, {5, 1}, {5, 3}, {6, 0},
};

// Anything registered that is neither empty nor liquid counts, not just full blocks.
bool is_solid(const NodeDef& def) {
  const bool empty = def.id == kAir || def.id == kIgnore || def.name == "default:hot_air";
  const bool liquid = def.drawtype == Drawtype::liquid || def.drawtype == Drawtype::flowingliquid;
  return def.registered && !empty && !liquid;
}

}  // namespace

Joining::Joining(Engine& engine) : engine_(engine), solid_(engine.items.where(is_solid)) {}

void Joining::refresh_around(NodePos pos) const {
  for (const NodePos first : directions) {
    // A neighbour that is no pane still returns true, so the panes beyond it are reached as well.
    if (!update_pane(pos + first)) continue;
    for (const NodePos second : directions)
      if (engine_.map.def(pos + first + second).registered) update_pane(pos + first + second);
  }
}

// False when the position was examined in this step already.
bool Joining::update_pane(NodePos pos) const {
  if (!claim(pos)) return false;

  const Node node = engine_.map.get(pos);
  if (const auto* panel = engine_.items.def(node).extras.find<PanelType>()) {
    // With only the first two directions solid the mask is 1 + 2 = 3, and kFits[3] gives shape 7
    // with facing 0. Mask 0 gives shape 0 and keeps the old param2.
    const Fit fit = kFits[solid_sides(pos)];
    engine_.map.swap(pos, Node{panel->shapes[fit.shape], node.param1, fit.facing.value_or(node.param2)});
  }
  return true;
}

// The mark is dated, because a stop or an unloading can leave it in the map for good.
bool Joining::claim(NodePos pos) const {
  NodeMeta& meta = engine_.map.meta(pos);
  const std::string now = std::to_string(engine_.clock.now());
  if (meta.get_int("updated") > 0 && meta.get("updated_at") == now) return false;

  meta.set_int("updated", 1);
  meta.set("updated_at", now);
  engine_.after(0, [&map = engine_.map, pos] {
    for (const std::string_view key : {"updated", "updated_at"}) map.meta(pos).set(key, "");
  });
  return true;
}

int Joining::solid_sides(NodePos pos) const {
  int sides = 0;
  // Bit i stands for directions[i], so reordering them would mean reordering kFits, and a fifth
  // would run past its 16 entries.
  for (std::size_t i = 0; i < std::size(directions); ++i)
    if (solid_.contains(engine_.map.get(pos + directions[i]))) sides |= 1 << i;
  return sides;
}

}  // namespace hollowdeep::zupanes
