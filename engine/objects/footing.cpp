/*
 * Finds where a body would come to rest and whether it would be harmed there, from the map's nodes
 * and the game's `hurts`. rest() first asks ground_under() for a floor within the drop, then walks
 * down the nodes at the body's position, where a liquid above that floor changes the answer. The
 * harm tests judge the place they are given, so to judge a landing they need what rest() returned.
 */
#include "engine/objects/footing.h"

#include "engine/objects/node_boxes.h"

namespace hollowdeep {
namespace {

constexpr double kTouch = 1e-7;     // boxes that overlap by less only touch
constexpr double kEyeLevel = 0.93;  // of a body's height, where its head is: a player's eyes are at 1.625 of 1.75
constexpr double kDeepest = 64;     // how far a body that does not swim is followed down through a liquid

bool is_liquid(const NodeDef& def) { return def.liquid.type != Liquid::Type::none; }

}  // namespace

std::optional<double> Footing::ground_under(const Box& body, Vec3 pos, double lowest) const {
  const Box placed = body.moved(pos);
  std::optional<double> ground;
  std::vector<Box> boxes;
  // Begins a node below `lowest`, as a box may rise above its own node; the sides are drawn in so
  // that a wall the body only touches holds up nothing.
  const Area column{node_at({placed.min.x + kTouch, lowest - 1, placed.min.z + kTouch}),
                    node_at({placed.max.x - kTouch, placed.min.y, placed.max.z - kTouch})};
  for (const NodePos at : column) {
    const Node node = map_.get(at);
    if (node.id == kAir) continue;
    const NodeDef& def = map_.items().def(node);
    if (node.id != kIgnore && !def.walkable) continue;
    boxes.clear();
    if (node.id == kIgnore) {
      boxes.push_back(kFullCube);
    } else {
      append_node_boxes(def, node, boxes);
    }
    for (const Box& local : boxes) {
      const Box box = local.moved(at);
      const bool under = box.min.x < placed.max.x - kTouch && box.max.x > placed.min.x + kTouch &&
                         box.min.z < placed.max.z - kTouch && box.max.z > placed.min.z + kTouch;
      // A top above the feet does not count, so a body inside a node is not lifted onto it.
      if (under && box.max.y <= placed.min.y + kTouch && box.max.y >= lowest - kTouch)
        ground = std::max(ground.value_or(box.max.y), box.max.y);
    }
  }
  return ground;
}

std::optional<Vec3> Footing::rest(const Box& body, Vec3 pos, double drop, bool swims) const {
  const double feet = pos.y + body.min.y;
  std::optional<double> ground = ground_under(body, pos, feet - drop);
  // The liquid is looked for where the body's position lies, as a body knows that it swims.
  const double bottom = ground.value_or(feet - drop);
  // With position and feet at 10 and no ground within a drop of 1.5, `bottom` is 8.5: nodes 10 and
  // 9 are looked at, but not 8, whose top is 8.5.
  for (NodePos at = node_at(pos); at.y + 0.5 > bottom + kTouch; at = at.below()) {
    if (!is_liquid(map_.def(at))) continue;
    if (swims) return Vec3{pos.x, std::min(feet, at.y + 0.5) - body.min.y, pos.z};
    // Replaces the first floor and its limit: the search starts again from the feet, down to 64
    // below this node.
    ground = ground_under(body, pos, at.y - kDeepest);
    break;
  }
  if (!ground) return std::nullopt;
  return Vec3{pos.x, *ground - body.min.y, pos.z};
}

bool Footing::holds_harmful_node(const Box& placed) const {
  for (const NodePos at :
       Area{node_at(placed.min + Vec3{kTouch, kTouch, kTouch}), node_at(placed.max - Vec3{kTouch, kTouch, kTouch})})
    if (map_.def(at).damage_per_second > 0) return true;
  return false;
}

bool Footing::in_harm(const Box& placed) const {
  return holds_harmful_node(placed) ||
         hurts({(placed.min.x + placed.max.x) / 2, placed.min.y, (placed.min.z + placed.max.z) / 2});
}

bool Footing::unhurt(const Box& body, Vec3 pos) const {
  const Box placed = body.moved(pos);
  if (holds_harmful_node(placed)) return false;
  const double head = placed.min.y + (placed.max.y - placed.min.y) * kEyeLevel;
  if (map_.def(node_at({pos.x, head, pos.z})).drowning > 0) return false;
  return !hurts(pos);
}

}  // namespace hollowdeep
