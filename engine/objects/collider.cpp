#include "engine/objects/collider.h"

#include "engine/objects/node_boxes.h"

namespace hollowdeep {
namespace {

constexpr double kTouch = 1e-7;     // boxes that overlap by less only touch
constexpr double kThinnest = 1e-3;  // a point would slip through the seam between two nodes
constexpr double kStride = 0.5;     // axes are swept one at a time, so a long move is cut up to keep to its line
constexpr double kLongestMove = 64;
constexpr double kLargestBody = 16;
constexpr double kShallow = 0.125;  // a body that juts no further into a node moves as if it were that much narrower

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

// Whether a body that overlaps `box` goes deeper into it by moving along `axis`: it juts out of the box behind, and its
// middle is behind the box's, so that the move takes it away from the nearer way out. Along a box that it lies within
// on that axis it goes no deeper, and a box that it reaches over on both sides it leaves by the nearer one.
bool goes_deeper(const Box& body, const Box& box, int axis, bool up) {
  const double behind = up ? box.min[axis] - body.min[axis] : body.max[axis] - box.max[axis];
  const double past_middle = (body.min[axis] + body.max[axis] - box.min[axis] - box.max[axis]) * (up ? 1 : -1);
  return behind > kTouch && past_middle < -kTouch;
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
    box_ = whole_;
    const auto region = [&] {
      const Box swept = stretched(stretched(box_.moved(result.pos), by), {0, move.step_height, 0});
      return move.keep_to_ground ? stretched(swept, {0, -move.step_height - kThinnest, 0}) : swept;
    };
    gather(region());
    if (std::ranges::any_of(obstacles_, [start = box_.moved(result.pos)](const Obstacle& obstacle) {
          return obstacle.firm && overlap(start, obstacle.box);
        })) {
      if (i == 0) {
        if (!push_off_plates(result.pos, by.y > 0)) lift_out_of_floor(result.pos);
        gather(region());
      }
      fit_to_room(result.pos);
    }
    advance(result, by, move);
  }
  return result;
}

Underfoot Collider::underfoot(const Object& object) {
  begin(object);
  gather(stretched(box_.moved(object.pos()), {0, -kThinnest, 0}));
  fit_to_room(object.pos());  // to know what it only juts into from the side
  box_ = whole_;
  Vec3 pos = object.pos();
  const Obstacle* ground = slide(pos, 1, -kThinnest);
  return !ground ? Underfoot::nothing : ground->body ? Underfoot::body : Underfoot::node;
}

void Collider::begin(const Object& object) {
  mover_ = &object;
  whole_ = object.body().box;
  for (int axis = 0; axis < 3; ++axis) {
    whole_.min[axis] = std::max(whole_.min[axis], -kLargestBody);
    whole_.max[axis] = std::max(std::min(whole_.max[axis], kLargestBody), whole_.min[axis] + kThinnest);
  }
  box_ = whole_;
}

// Unloaded land is a wall to everything, but not a firm one.
template <typename Visit>
void Collider::visit_nodes(const Box& region, Visit visit) const {
  // One layer more below, for node boxes that rise out of their node.
  for (const NodePos pos : Area{node_at(region.min).below(), node_at(region.max)}) {
    const Node node = map_.get(pos);
    if (node.id == kAir) continue;
    if (node.id == kIgnore) {
      visit(Obstacle{kFullCube.moved(pos), false});
    } else if (const NodeDef& def = map_.items().def(node); def.walkable) {
      node_boxes_.clear();
      append_node_boxes(def, node, node_boxes_);
      for (const Box& box : node_boxes_) visit(Obstacle{box.moved(pos), true});
    }
  }
}

void Collider::gather(const Box& region) {
  obstacles_.clear();
  visit_nodes(region, [&](const Obstacle& node) {
    if (node.box.max.y > region.min.y - kThinnest) obstacles_.push_back(node);
  });

  if (!mover_->body().collides_with_objects) return;
  const Vec3 margin{reach_, reach_, reach_};
  solids_.visit_near({region.min - margin, region.max + margin}, [&](const Object& other) {
    const Box box = other.body().box.moved(other.pos());
    if (overlap(region, box) && &other != mover_) obstacles_.push_back({.box = box, .firm = false, .body = true});
  });
}

// A plate that a body reaches past on both sides (a trapdoor or a door leaf that swung into it) is in its way, and no
// floor: the body is pushed off it by the nearer way where it fits, to fall if nothing else holds it. Lifted onto the
// plate's edge, it would stand on the top of a door. A rising body that juts into a plate from one side is pushed back
// out of that side: it would rise along the plate, come out over its edge and land on it there.
bool Collider::push_off_plates(Vec3& pos, bool rising) const {
  const Box body = box_.moved(pos);
  for (const Obstacle& obstacle : obstacles_) {
    if (!obstacle.firm || !overlap(body, obstacle.box)) continue;
    for (const int axis : {0, 2}) {
      const Box& plate = obstacle.box;
      const bool out_below = body.min[axis] < plate.min[axis] - kTouch;
      const bool out_above = body.max[axis] > plate.max[axis] + kTouch;
      if (plate.max[axis] - plate.min[axis] > kShallow + kTouch || (!rising && !(out_below && out_above))) continue;
      std::optional<Vec3> pushed;
      for (const double by : {plate.min[axis] - body.max[axis], plate.max[axis] - body.min[axis]}) {
        if (!(by < 0 ? out_below : out_above)) continue;  // not through the plate
        Vec3 moved = pos;
        moved[axis] += by;
        if (fits(box_.moved(moved)) && (!pushed || std::abs(by) < std::abs((*pushed)[axis] - pos[axis])))
          pushed = moved;
      }
      if (pushed) {
        pos = *pushed;
        return true;
      }
    }
  }
  return false;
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

// A body that juts only a little way into nodes (a boat as wide as its water and more, an animal that grew against its
// pen) walks as though it were narrower by that much on that side, for one stride at a time: it fits the room it has,
// so it goes along them, but into them no further. A body that is in a node more deeply may only leave it or go no
// deeper, which `slide` sees to.
void Collider::fit_to_room(Vec3 pos) {
  const Box body = box_.moved(pos);
  Box cut{};  // how far each side draws in
  for (Obstacle& obstacle : obstacles_) {
    if (!obstacle.firm || !overlap(body, obstacle.box)) continue;
    double least = INFINITY;
    double* side = nullptr;
    int across = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const double most = std::min(kShallow, (body.max[axis] - body.min[axis]) / 4);
      const double in_below = obstacle.box.max[axis] - body.min[axis],
                   in_above = body.max[axis] - obstacle.box.min[axis];
      if (in_below <= most && in_below < least) least = in_below, side = &cut.min[axis], across = axis;
      if (in_above <= most && in_above < least) least = in_above, side = &cut.max[axis], across = axis;
    }
    if (!side) continue;
    *side = std::max(*side, least);
    obstacle.beside = across != 1;
  }
  box_.min += cut.min;
  box_.max = box_.max - cut.max;
}

void Collider::advance(MoveResult& result, Vec3 by, const Move& move) {
  // It rises and falls as wide as it is. Drawn in on a side where it leans a little into a wall, it would climb the
  // wall a jump at a time, or lose the ledge that it stands on by that much and sink down the wall below.
  const Box narrowed = box_;
  for (const int axis : {0, 2}) box_.min[axis] = whole_.min[axis], box_.max[axis] = whole_.max[axis];
  const Obstacle* met = slide(result.pos, 1, by.y);
  box_ = narrowed;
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
    // What it juts a little way into from the side holds nothing up: a trapdoor that swings open under a body drops
    // it, and a pig put beside a wall that it juts into falls along the wall. Rising along it still takes the body
    // deeper, so that one which leans into a wall gets no higher up it.
    if (axis == 1 && by < 0 && obstacle.beside) continue;
    if (!overlap_on((axis + 1) % 3, box, obstacle.box) || !overlap_on((axis + 2) % 3, box, obstacle.box)) continue;
    const double contact = by > 0 ? obstacle.box.min[axis] - box_.max[axis] : obstacle.box.max[axis] - box_.min[axis];
    const bool ahead = (contact - pos[axis]) * sign >= -kTouch;
    if (!ahead && obstacle.firm && overlap_on(axis, box, obstacle.box) && (!met || (end - pos[axis]) * sign > 0) &&
        goes_deeper(box, obstacle.box, axis, by > 0) && !is_way_out(box, obstacle.box, axis, by > 0)) {
      end = pos[axis];
      met = &obstacle;
      continue;
    }
    const bool nearer = met ? (end - contact) * sign > 0 : (end - contact) * sign >= 0;
    if (!ahead || !nearer) continue;
    end = contact;
    met = &obstacle;
  }
  pos[axis] = end;
  return met;
}

// Whether rising out of the top of `box` is the shortest way into room where it fits for a body that nodes bury, all
// of it below that face. Going deeper into the box is then no fault: a player whom sand filled a pit on climbs out of
// the top, though each jump takes her head further in. No other way is: a buried body sinks into no pocket and goes
// through no wall to a room beyond, and one that has room of its own, as one wedged between a floor and a ceiling or
// leaning into a wall, goes through none.
bool Collider::is_way_out(const Box& body, const Box& box, int axis, bool up) const {
  if (axis != 1 || !up) return false;
  Box below = body;
  below.max.y = std::min(body.max.y, box.max.y);
  if (!filled(below)) return false;

  struct Exit {
    Vec3 by;
    double distance;
    bool ahead;
  };
  std::array<Exit, 6> exits;
  for (int a = 0; a < 3; ++a)
    for (const bool upper : {false, true}) {
      Exit& exit = exits[a * 2 + upper];
      exit = {{}, upper ? box.max[a] - body.min[a] : body.max[a] - box.min[a], a == axis && upper == up};
      exit.by[a] = upper ? exit.distance : -exit.distance;
    }
  const double way = exits[axis * 2 + up].distance;
  std::ranges::sort(exits, {}, &Exit::distance);
  for (const Exit& exit : exits) {
    if (exit.distance > way + kTouch) return false;
    if (fits(body.moved(exit.by))) return exit.ahead || exit.distance > way - kTouch;
  }
  return false;
}

bool Collider::fits(const Box& body) const {
  bool fits = true;
  visit_nodes(body, [&](const Obstacle& node) { fits &= !overlap(body, node.box); });
  return fits;
}

// Whether node boxes (or unloaded land) fill all of `region`. Their faces cut it into cells, each of which lies in a
// box wholly or not at all.
bool Collider::filled(const Box& region) const {
  filling_.clear();
  visit_nodes(region, [&](const Obstacle& node) {
    if (overlap(region, node.box)) filling_.push_back(node.box);
  });
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<double>& cuts = cuts_[axis];
    cuts = {region.min[axis], region.max[axis]};
    for (const Box& box : filling_)
      for (const double face : {box.min[axis], box.max[axis]})
        if (face > region.min[axis] && face < region.max[axis]) cuts.push_back(face);
    std::ranges::sort(cuts);
  }
  const auto middles = [&](int axis, auto visit) {
    const std::vector<double>& cuts = cuts_[axis];
    for (size_t i = 1; i < cuts.size(); ++i)
      if (cuts[i] - cuts[i - 1] > kTouch && !visit((cuts[i - 1] + cuts[i]) / 2)) return false;
    return true;
  };
  return middles(0, [&](double x) {
    return middles(1, [&](double y) {
      return middles(2, [&](double z) {
        return std::ranges::any_of(filling_, [&](const Box& box) {
          return x > box.min.x && x < box.max.x && y > box.min.y && y < box.max.y && z > box.min.z && z < box.max.z;
        });
      });
    });
  });
}

}  // namespace hollowdeep
