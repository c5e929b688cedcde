#include "engine/objects/collider.h"

#include "engine/objects/node_boxes.h"

namespace hollowdeep {
namespace {

constexpr double kTouch = 1e-7;     // boxes that overlap by less only touch
constexpr double kThinnest = 1e-3;  // a point would slip through the seam between two nodes
constexpr double kStride = 0.5;     // axes are swept one at a time, so a long move is cut up to keep to its line
constexpr double kLongestMove = 64;
constexpr double kLargestBody = 16;

bool overlap_on(int axis, const Box& a, const Box& b) {
  return a.min[axis] < b.max[axis] - kTouch && a.max[axis] > b.min[axis] + kTouch;
}

bool overlap(const Box& a, const Box& b) { return overlap_on(0, a, b) && overlap_on(1, a, b) && overlap_on(2, a, b); }

Box stretched(Box box, Vec3 by) {
  for (int axis = 0; axis < 3; ++axis) (by[axis] < 0 ? box.min : box.max)[axis] += by[axis];
  return box;
}

double longest_side(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

double level_distance(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }

double face_of(const Box& box, int axis, bool upper) { return upper ? box.max[axis] : box.min[axis]; }

// Whether `cover` reaches over all of `box` on the two axes across `axis`.
bool spans_across(const Box& cover, const Box& box, int axis) {
  for (const int across : {(axis + 1) % 3, (axis + 2) % 3})
    if (cover.min[across] > box.min[across] + kTouch || cover.max[across] < box.max[across] - kTouch) return false;
  return true;
}

}  // namespace

void Collider::allow_for(const Box& box) {
  reach_ = std::min(kLargestBody, std::max({reach_, longest_side(box.min), longest_side(box.max)}));
}

MoveResult Collider::move(const Object& object, const Move& move) {
  begin(object);
  MoveResult result{object.pos()};
  const double longest = longest_side(move.by);
  if (!std::isfinite(longest)) return result;

  const double travel = std::min(longest, kLongestMove);
  const int strides = std::max(1, int(std::ceil(travel / kStride)));
  const Vec3 stride = move.by * (longest > travel ? travel / longest : 1) / strides;
  for (int i = 0; i < strides; ++i) {
    // A landing holds for the rest of the move, but ground that the body then walks off no longer stops it.
    const Vec3 by{result.blocked[0] ? 0 : stride.x, stride.y, result.blocked[2] ? 0 : stride.z};
    const auto region = [&] {
      const Box swept = stretched(stretched(box_.moved(result.pos), by), {0, move.step_height, 0});
      return move.keep_to_ground ? stretched(swept, {0, -move.step_height - kThinnest, 0}) : swept;
    };
    gather(region());
    if (i == 0 && std::ranges::any_of(obstacles_, [start = box_.moved(result.pos)](const Obstacle& obstacle) {
          return obstacle.firm && overlap(start, obstacle.box);
        })) {
      lift_out_of_floor(result.pos);
      gather(region());
    }
    advance(result, by, move);
  }
  return result;
}

bool Collider::stands(const Object& object) {
  begin(object);
  gather(stretched(box_.moved(object.pos()), {0, -kThinnest, 0}));
  return has_ground(object.pos(), kThinnest);
}

void Collider::begin(const Object& object) {
  mover_ = &object;
  box_ = object.body().box;
  for (int axis = 0; axis < 3; ++axis) {
    box_.min[axis] = std::max(box_.min[axis], -kLargestBody);
    box_.max[axis] = std::max(std::min(box_.max[axis], kLargestBody), box_.min[axis] + kThinnest);
  }
}

void Collider::gather(const Box& region) {
  obstacles_.clear();

  // One layer more below, for node boxes that rise out of their node.
  for (const NodePos pos : Area{node_at(region.min).below(), node_at(region.max)}) {
    const Node node = map_.get(pos);
    if (node.id == kAir) continue;
    if (node.id == kIgnore) {
      obstacles_.push_back({kFullCube.moved(pos), false});
    } else if (const NodeDef& def = map_.items().def(node); def.walkable) {
      node_boxes_.clear();
      append_node_boxes(def, node, node_boxes_);
      for (const Box& box : node_boxes_)
        if (pos.y + box.max.y > region.min.y - kThinnest) obstacles_.push_back({box.moved(pos), true});
    }
  }

  if (!mover_->body().collides_with_objects) return;
  const Vec3 margin{reach_, reach_, reach_};
  solids_.visit_near({region.min - margin, region.max + margin}, [&](const Object& other) {
    const Box box = other.body().box.moved(other.pos());
    if (overlap(region, box) && &other != mover_) obstacles_.push_back({box, false});
  });
}

// The floor is what ends no more than a node above the body's underside, or in the node of its position. A body that
// is buried deeper, or has no room above, stays where it is. A wall that it already leans into, away from its
// position, is no floor: lifted onto that, an animal that grew against the side of its pen would be out.
void Collider::lift_out_of_floor(Vec3& pos) {
  const double highest = std::max(pos.y + box_.min.y + 1, pos.y + 0.5) + kTouch;
  const Box start = box_.moved(pos);
  gather(stretched(start, {0, highest - start.min.y, 0}));
  const auto leaned_on = [&](const Box& node) {
    const bool beside = pos.x < node.min.x - kTouch || pos.x > node.max.x + kTouch || pos.z < node.min.z - kTouch ||
                        pos.z > node.max.z + kTouch;
    return beside && overlap(start, node);
  };

  for (Vec3 lifted = pos;;) {
    const Box box = box_.moved(lifted);
    const auto inside = std::ranges::find_if(
        obstacles_, [&](const Obstacle& o) { return o.firm && overlap(box, o.box) && !leaned_on(o.box); });
    if (inside == obstacles_.end()) {
      pos = lifted;
      return;
    }
    if (inside->box.max.y > highest) return;
    lifted.y = inside->box.max.y - box_.min.y;
  }
}

void Collider::advance(MoveResult& result, Vec3 by, const Move& move) {
  const Obstacle* met = slide(result.pos, 1, by.y);
  result.blocked[1] = met;
  if (met && !met->firm) result.firmly = false;

  const MoveResult before = result;
  walk(result, by, move);
  const bool stopped = result.blocked[0] != before.blocked[0] || result.blocked[2] != before.blocked[2];
  if (!stopped || move.step_height <= 0) return;

  MoveResult stepped = before;
  slide(stepped.pos, 1, move.step_height);
  const double rise = stepped.pos.y - before.pos.y;
  Move raised = move;
  raised.step_height += rise;
  walk(stepped, by, raised);
  if (!slide(stepped.pos, 1, -rise - kThinnest)) stepped.pos.y = before.pos.y;
  if (level_distance(stepped.pos, before.pos) > level_distance(result.pos, before.pos) + kTouch) result = stepped;
}

void Collider::walk(MoveResult& result, Vec3 by, const Move& move) const {
  for (const int axis : {0, 2}) {
    if (by[axis] == 0) continue;
    Vec3 pos = result.pos;
    if (const Obstacle* met = slide(pos, axis, by[axis])) {
      result.blocked[axis] = true;
      result.firmly &= met->firm;
    }
    if (move.keep_to_ground && !has_ground(pos, move.step_height + kThinnest)) {
      result.blocked[axis] = true;
    } else {
      result.pos = pos;
    }
  }
}

// Returns what stopped the body, which then lies exactly against it.
const Collider::Obstacle* Collider::slide(Vec3& pos, int axis, double by) const {
  if (by == 0) return nullptr;
  const Box box = box_.moved(pos);
  const double sign = by > 0 ? 1 : -1;
  double end = pos[axis] + by;
  const Obstacle* met = nullptr;
  for (const Obstacle& obstacle : obstacles_) {
    if (!overlap_on((axis + 1) % 3, box, obstacle.box) || !overlap_on((axis + 2) % 3, box, obstacle.box)) continue;
    const double contact = by > 0 ? obstacle.box.min[axis] - box_.max[axis] : obstacle.box.max[axis] - box_.min[axis];
    const bool ahead = (contact - pos[axis]) * sign >= -kTouch;
    if (!ahead && obstacle.firm && overlap_on(axis, box, obstacle.box) && (!met || (end - pos[axis]) * sign > 0) &&
        holds(box, obstacle.box, axis, by > 0)) {
      end = pos[axis];
      met = &obstacle;
      continue;
    }
    const bool nearer = met ? (end - contact) * sign > 0 : (end - contact) * sign >= 0;
    if (!ahead || !nearer) continue;
    // Only along the ground: a floor stays the floor of whatever stands in the node on top of it.
    if (axis != 1 && obstacle.firm && slides_on(box, obstacle.box, axis, by > 0, contact - pos[axis])) continue;
    end = contact;
    met = &obstacle;
  }
  pos[axis] = end;
  return met;
}

// How a body that overlaps a box could leave it: how far it has to go to leave by each face, and which faces it can
// have come in by, which are those that no other walkable box lies against. The nearest of these are its ways out.
struct Collider::Exits {
  double distance[3][2];  // by axis, the lower face first
  bool open[3][2];
  double least = INFINITY;

  bool way_out(int axis, bool upper) const { return open[axis][upper] && distance[axis][upper] <= least + kTouch; }
};

Collider::Exits Collider::exits(const Box& body, const Box& box) const {
  Exits exits;
  for (int axis = 0; axis < 3; ++axis) {
    exits.distance[axis][0] = body.max[axis] - box.min[axis];
    exits.distance[axis][1] = box.max[axis] - body.min[axis];
    for (const bool upper : {false, true}) {
      exits.open[axis][upper] = !lies_against(box, axis, upper);
      if (exits.open[axis][upper]) exits.least = std::min(exits.least, exits.distance[axis][upper]);
    }
  }
  return exits;
}

// A body is held only by going away from a way out (and towards no other), which would take it deeper in or through;
// along the other axes it slides. Leaving the box by a face that another box lies against is free too: that box, which
// the body is in as well, has its own say. Nor does a body rise towards the middle of a box but by a way out at the
// top, or it would climb a wall that it leans into one node at a time.
bool Collider::holds(const Box& body, const Box& box, int axis, bool up) const {
  const Exits exits = this->exits(body, box);
  const bool leaving = up ? body.min[axis] > box.min[axis] + kTouch : body.max[axis] < box.max[axis] - kTouch;
  if (leaving && !exits.open[axis][up]) return false;
  if (exits.way_out(axis, !up) && !exits.way_out(axis, up)) return true;
  return axis == 1 && up && !exits.way_out(1, true) && exits.distance[1][0] < exits.distance[1][1] - kTouch;
}

// Whether a body that goes along a way out of a box that it is in goes on along the same face of the box `next`, which
// lies against that one on `axis`, as a boat rows along the shore that it juts into or an animal walks along the wall
// of its pen. The face between the two boxes is then no wall, since the body cannot have come in by it.
bool Collider::slides_on(const Box& body, const Box& next, int axis, bool up, double to_contact) const {
  const double face = face_of(next, axis, !up);
  Vec3 across{};
  across[axis] = to_contact + (up ? kThinnest : -kThinnest);
  const Box beyond = body.moved(across);

  for (const Obstacle& in : obstacles_) {
    if (!in.firm || !overlap(body, in.box) || std::abs(face_of(in.box, axis, up) - face) > kTouch ||
        !spans_across(in.box, next, axis))
      continue;
    const Exits here = exits(body, in.box), there = exits(beyond, next);
    for (const int side : {(axis + 1) % 3, (axis + 2) % 3})
      for (const bool upper : {false, true})
        if (here.way_out(side, upper) && there.way_out(side, upper) &&
            std::abs(face_of(in.box, side, upper) - face_of(next, side, upper)) <= kTouch)
          return true;
  }
  return false;
}

// Whether another walkable box lies against the face of `box` on `axis` (its upper face, or its lower), all over it.
// Unloaded land counts as one, as it is a wall to everything.
bool Collider::lies_against(const Box& box, int axis, bool upper) const {
  const double face = face_of(box, axis, upper);
  Vec3 beyond = (box.min + box.max) * 0.5;
  beyond[axis] = face + (upper ? kThinnest : -kThinnest);
  const NodePos pos = node_at(beyond);
  const Node node = map_.get(pos);
  if (node.id == kIgnore) return true;
  if (node.id == kAir) return false;
  const NodeDef& def = map_.items().def(node);
  if (!def.walkable) return false;

  neighbour_boxes_.clear();
  append_node_boxes(def, node, neighbour_boxes_);
  return std::ranges::any_of(neighbour_boxes_, [&](const Box& local) {
    const Box other = local.moved(pos);
    return std::abs(face_of(other, axis, !upper) - face) <= kTouch && spans_across(other, box, axis);
  });
}

}  // namespace hollowdeep
