/*
 * Walks from the corner of one building towards that of another and lays a strip three cells wide
 * on the way. Each pass settles the axis, clears the ground if the axis has changed, and tries a
 * step that must shorten the distance to the goal. Chance, a building ahead or drawing level with
 * the goal makes the walk turn. The turn marker passes from one path to the next, so the paths
 * must be laid in order.
 */
#include "mods/zuvillages/paths.h"

#include "engine/mapgen/definitions.h"

namespace hollowdeep::zuvillages {
namespace {

constexpr int kX = 0, kZ = 2;  // axes
// A failed step moves nothing and would be tried again in the same way, so without this limit the
// loop might not end.
constexpr int kMostFailures = 3;
constexpr int kStepsWithoutRails = 2;  // after a turn, so that they do not bar the way round the corner
constexpr int kRandomTurnOneIn = 100;
constexpr int kClearingReach = 50;  // a village further from the clearing height leaves the land there alone

constexpr int other(int axis) { return axis == kX ? kZ : kX; }

// The parts match anywhere in a node's name, not just as the whole of it.
bool needs_deck(std::string_view at_sea_level) {
  return std::ranges::any_of(std::array{"water", "air", "ignore", "ice"},
                             [&](std::string_view part) { return contains(at_sea_level, part); });
}

// Its positions are offsets from the village's origin, with y 0.
class Path {
 public:
  Path(Engine& engine, const ForcedSurface& surface, const Village& village, Random& turns, const Room& from,
       const Room& to)
      : engine_(engine),
        surface_(surface),
        turns_(turns),
        village_(village),
        deck_y_(from.real_y),
        start_{from.x, 0, from.z},
        goal_{to.x, 0, to.z} {}

  void lay(std::optional<int>& turn_marker) {
    while (remaining_ > 0 && failures_ < kMostFailures) {
      const double to_beat = remaining_;
      // Level with the goal on one axis, only the other can bring the path nearer.
      if (at_.x == goal_.x) axis_ = kZ;
      if (at_.z == goal_.z) axis_ = kX;
      // An empty marker differs from both axes, so the first path of a village clears its start
      // too.
      if (std::exchange(turn_marker, axis_) != axis_) clear_turn();

      // Not an else: a step along x that ends in a turn is followed by one along z in the same
      // pass, and both are measured against the distance from before the pass.
      if (axis_ == kX) try_step(to_beat);
      if (axis_ == kZ) try_step(to_beat);
    }
  }

 private:
  // With the limit of 50 around height 2, it acts only if the first building's base lies from -48
  // to 52.
  void clear_turn() const {
    if (std::abs(village_.rooms.front().real_y - kTurnClearingHeight) > kClearingReach) return;
    for (const NodePos offset : Area{{-1, 0, -1}, {1, 0, 1}})
      engine_.map.set(village_.at_height(at_ + offset, kTurnClearingHeight), Node{kAir});
  }

  void try_step(double to_beat) {
    NodePos step;
    // The direction comes from the two corners, not from the present position. From (40, 5) to
    // (16, 20) the walk starts at (39, 4), and x falls while z rises.
    step[axis_] = start_[axis_] < goal_[axis_] ? 1 : -1;
    remaining_ = distance(at_ + step, goal_);
    if (remaining_ >= to_beat) {
      ++failures_;
      return;
    }

    at_ += step;
    ++since_turn_;
    for (const int side : {-1, 0, 1}) lay_cell(side);
    // The draw comes first, so each successful step uses exactly one, whatever is built ahead.
    if (turns_.one_in(kRandomTurnOneIn) || is_built_on(at_ + step.times(2))) {
      since_turn_ = 0;
      axis_ = other(axis_);
    }
  }

  bool is_built_on(NodePos offset) const {
    return std::ranges::any_of(village_.rooms, [&](const Room& room) { return room.covers(offset); });
  }

  int ground_height(NodePos cell) const {
    const int level = village_.origin.y;
    const int ground = surface_(engine_.map, village_.at_height(cell, level)).y;
    // The whole condition chooses between the two heights. From level 30, ground at 12 is used,
    // but ground at 9 is 21 down and gives 30. From level 5, ground at -1 gives 5, though the drop
    // is small.
    return level - ground > kMostDropToGround || (level > 0 && ground < 0) ? level : ground;
  }

  void lay_cell(int side) const {
    Map& map = engine_.map;
    NodePos cell = at_;
    cell[other(axis_)] += side;
    // The node at sea level in this column decides, whatever the height of the village.
    if (!needs_deck(map.name(village_.at_height(cell, kSeaLevel)))) {
      map.set(village_.at_height(cell, ground_height(cell)), "default:gravel");
      return;
    }

    const NodePos plank = village_.at_height(cell, deck_y_);
    map.set(plank, "default:wood");
    if (since_turn_ <= kStepsWithoutRails) return;
    // The middle is emptied so that a rail of a crossing path does not block the walkway.
    map.set(plank.above(), side == 0 ? Node{kAir} : engine_.items.node("zupanes:wooden_7", axis_ == kX ? 0 : 1));
  }

  Engine& engine_;
  const ForcedSurface& surface_;
  Random& turns_;
  const Village& village_;
  int deck_y_;
  NodePos start_, goal_;
  // Initializers run in order of declaration: this needs `start_`, and `remaining_` needs both
  // this and `goal_`.
  NodePos at_ = start_ - NodePos{1, 0, 1};
  double remaining_ = distance(at_, goal_);  // as the latest try found it, even one that failed
  int axis_ = kX;
  int failures_ = 0, since_turn_ = 0;
};

}  // namespace

void generate_paths(Engine& engine, const ForcedSurface& surface, const Village& village, Random& turns,
                    std::optional<int>& turn_marker) {
  for (std::size_t i = 1; i < village.rooms.size(); ++i)
    Path(engine, surface, village, turns, village.rooms[i], village.rooms[i - 1]).lay(turn_marker);
}

}  // namespace hollowdeep::zuvillages
