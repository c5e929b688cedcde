#include "engine/objects/let_off.h"

#include <unordered_set>

namespace hollowdeep {
namespace {

constexpr double kTouch = 1e-7;  // boxes that overlap by less only touch
// The search goes by cells half a node a side, so that the faces of whole nodes and of half ones lie on theirs, and the
// open side of a door's node is no way through it.
constexpr double kCell = 0.5;
constexpr std::size_t kMostCells = 4096;  // about five hundred nodes of room
constexpr double kFarthest = 32;          // from the seat: a place further off is not near

using Cell = NodePos;

// Cell h spans h - 1 to h half nodes along its axis.
int cell_on(double v) { return int(std::floor(v / kCell)) + 1; }
Cell cell_at(Vec3 v) { return {cell_on(v.x), cell_on(v.y), cell_on(v.z)}; }
Box cell_box(Cell cell) {
  const Vec3 max{double(cell.x), double(cell.y), double(cell.z)};
  return {(max - Vec3{1, 1, 1}) * kCell, max * kCell};
}

bool overlap(const Box& a, const Box& b) {
  for (int axis = 0; axis < 3; ++axis)
    if (a.min[axis] >= b.max[axis] - kTouch || a.max[axis] <= b.min[axis] + kTouch) return false;
  return true;
}

// Whether a cell lies in room where a box of `probe`'s size, with the cell in it, fits; `upright`, a box that rises
// from the cell's floor.
bool passable(const Collider& collider, Cell cell, Vec3 probe, bool upright = false) {
  const Box box = cell_box(cell);
  if (!collider.fits(box)) return false;
  for (int corner = 0; corner < 8; ++corner) {
    if (upright && !(corner >> 1 & 1)) continue;
    Box around = box;
    for (int axis = 0; axis < 3; ++axis) {
      if (corner >> axis & 1) {
        around.max[axis] = box.min[axis] + probe[axis];
      } else {
        around.min[axis] = box.max[axis] - probe[axis];
      }
    }
    if (collider.fits(around)) return true;
  }
  return false;
}

// Where in a cell a body may be put, nearest `from` first: as near it as the cell allows, in the cell's middle, and
// against each of its faces.
std::vector<Vec3> spots_in(const Box& cell, const Box& body, Vec3 from) {
  std::array<std::vector<double>, 3> along;
  for (int axis = 0; axis < 3; ++axis) {
    const double low = cell.min[axis], high = cell.max[axis];
    for (const double v : {from[axis], (low + high) / 2, low - body.min[axis], high - body.max[axis]}) {
      const double kept = std::clamp(v, low, high);
      if (std::ranges::find(along[axis], kept) == along[axis].end()) along[axis].push_back(kept);
    }
  }
  std::vector<Vec3> spots;
  for (const double x : along[0])
    for (const double y : along[1])
      for (const double z : along[2]) spots.push_back({x, y, z});
  std::ranges::sort(spots, {}, [&](Vec3 spot) { return distance(spot, from); });
  return spots;
}

// Which horizontal axis a vehicle carries its rider along; both for a carrier that is no entity.
std::optional<int> carried_along(const Object& vehicle) {
  if (vehicle.is_player()) return std::nullopt;
  const Vec3 heading = static_cast<const Entity&>(vehicle).heading();
  return std::abs(heading.x) >= std::abs(heading.z) ? 0 : 2;
}

}  // namespace

std::optional<Vec3> room_to_let_off(const Collider& collider, const Footing& footing, const Grid& solids,
                                    const Object& rider, const Object& vehicle) {
  const Box& body = rider.body().box;
  const Vec3 from = rider.pos();
  const Vec3 margin{collider.reach(), collider.reach(), collider.reach()};
  const auto clear = [&](Vec3 pos) {
    const Box placed = body.moved(pos);
    if (!collider.fits(placed)) return false;
    bool clear = true;
    solids.visit_near({placed.min - margin, placed.max + margin}, [&](const Object& other) {
      if (&other != &rider && overlap(placed, other.body().box.moved(other.pos()))) clear = false;
    });
    return clear;
  };
  const auto stands = [&](Vec3 pos) { return clear(pos) && footing.stands_unhurt(body, pos); };
  if (stands(from)) return from;

  // Out from the vehicle a layer of cells at a time, so that what is nearest is so along the way there, and not across
  // a roof or a wall, nor through a gap too small for her; within the first layer that has room, the place nearest the
  // seat. She goes through room where she could walk, and through room that is big enough only for the vehicle to
  // carry her (a tunnel one node high) only along the way it goes, from where she sits: not sideways through a hole in
  // the tunnel's wall into the room behind it. Carried, she goes only where the vehicle is not too wide to go: a boat
  // turned toward a hole one node square carries nobody through it.
  const Box& carrier_box = vehicle.body().box;
  Vec3 walking, carried;
  for (int axis = 0; axis < 3; ++axis) {
    walking[axis] = std::max(body.max[axis] - body.min[axis], kCell);
    carried[axis] = std::clamp(body.max[axis] - body.min[axis], kCell, 1.0);
    if (axis != 1) carried[axis] = std::max(carried[axis], carrier_box.max[axis] - carrier_box.min[axis]);
  }
  const std::optional<int> along = carried_along(vehicle);
  std::unordered_set<Cell, NodePosHash> seen;
  struct Reached {
    Cell cell;
    bool walks;  // she could walk here; else only the vehicle could carry her here
  };
  std::vector<Reached> layer, next;
  std::size_t looked_at = 0;
  // Nobody climbs room that nothing holds her up in: a cell above is a way only where she, standing on something under
  // it or swimming, would reach into it. A shaft over lava, or too tall to climb, leads nowhere.
  const Box footprint{{-kCell / 2, 0, -kCell / 2}, {kCell / 2, kCell, kCell / 2}};
  const auto held_up_into = [&](Cell cell) {
    const Box box = cell_box(cell);
    const std::optional<Vec3> at =
        footing.rest(footprint, {(box.min.x + box.max.x) / 2, box.min.y, (box.min.z + box.max.z) / 2}, walking[1]);
    return at && !footing.over_harm(footprint, *at);
  };
  // Out of room where only the vehicle carries her, she could walk only where she would stand up from where she is,
  // or where something holds her up: not where her body has room only down a hole in the floor beside, ahead of or
  // under her.
  const auto reach = [&](Cell cell, bool walking_only, bool out_of_carried) {
    if (seen.size() >= kMostCells || looked_at >= 4 * kMostCells || seen.contains(cell)) return;
    const Box box = cell_box(cell);
    if (distance((box.min + box.max) * 0.5, from) > kFarthest) return;
    ++looked_at;
    if (footing.in_harm(box)) return;  // nobody goes through lava or fire, walking, swimming or carried
    const bool walks = passable(collider, cell, walking) &&
                       (!out_of_carried || passable(collider, cell, walking, true) || held_up_into(cell));
    if (walks || (!walking_only && passable(collider, cell, carried))) {
      seen.insert(cell);
      next.push_back({cell, walks});
    }
  };
  const Box carrier = vehicle.body().box.moved(vehicle.pos());
  for (const Cell cell :
       Area{cell_at(carrier.min + Vec3{kTouch, kTouch, kTouch}), cell_at(carrier.max - Vec3{kTouch, kTouch, kTouch})})
    reach(cell, false, true);

  std::optional<Vec3> nearest;
  while (!nearest && !next.empty()) {
    layer = std::exchange(next, {});
    for (const Reached& reached : layer) {
      for (const Vec3 spot : spots_in(cell_box(reached.cell), body, from)) {
        if (nearest && distance(spot, from) >= distance(*nearest, from)) break;
        if (stands(spot)) nearest = spot;
      }
      for (int axis = 0; axis < 3; ++axis)
        for (const int way : {-1, 1}) {
          Cell beyond = reached.cell;
          beyond[axis] += way;
          // Nor does she go down out of room where only the vehicle carries her, but onto something that holds her.
          if (axis == 1 && (way > 0 || !reached.walks) && !held_up_into(beyond)) continue;
          const bool on_the_way = axis == 1 || !along || axis == *along;
          reach(beyond, reached.walks || !on_the_way, !reached.walks);
        }
    }
  }
  // With no such place near, she stays where she is, if she fits there and nothing harms her where she comes down.
  if (!nearest && clear(from)) {
    const std::optional<Vec3> down = footing.rest(body, from);
    if (!down || (footing.unhurt(body, *down) && !footing.over_harm(body, *down))) return from;
  }
  return nearest;
}

Vec3 set_down_in_vehicle(const Footing& footing, const Object& rider, const Object& vehicle) {
  const Box carrier = vehicle.body().box.moved(vehicle.pos());
  const Box& body = rider.body().box;
  // Anywhere over the vehicle's floor, her body within its sides, nearest her seat first. Down there she may still
  // shuffle about under the roof, so the floor must hold her everywhere: over a hole under a boat wider than it, she
  // would step into it and drop into what only the vehicle brought her over. Harm beside one end is kept away from;
  // where it is everywhere (a cactus under the rail) she is set down all the same, as near her seat as may be, for
  // on her seat she would not stay: she would be lifted out of the roof into what lies over it.
  Box over = carrier;
  for (const int axis : {0, 2}) {
    over.min[axis] = carrier.min[axis] - body.min[axis];
    over.max[axis] = carrier.max[axis] - body.max[axis];
    if (over.min[axis] > over.max[axis]) over.min[axis] = over.max[axis] = vehicle.pos()[axis];
  }
  over.min.y = over.max.y = carrier.max.y - body.min.y;
  const Vec3 seat = rider.pos();
  std::vector<Vec3> spots = spots_in(over, Box{}, {seat.x, over.min.y, seat.z});
  for (Vec3& down : spots) {
    down.y = footing.ground_under(body, down, carrier.min.y).value_or(carrier.min.y) - body.min.y;
    if (!footing.rest(body, down)) return seat;
  }
  for (const Vec3 down : spots)
    if (footing.stands_unhurt(body, down)) return down;
  return spots.front();
}

}  // namespace hollowdeep
