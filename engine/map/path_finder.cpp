/*
 * Finds a shortest walk by best-first search (A*) over the places a walker can step to.
 * `find_path` settles both ends on their footing and refuses hopeless ones, then `Search` visits
 * places in order of cost so far plus distance left, asking `Terrain::step` where each side leads.
 * At the 64th visit it calls `is_cut_off`, which steps backwards from the goal and may end the
 * search early. Places refer to each other by index, since their vector moves as it grows.
 */
#include "engine/map/path_finder.h"

#include "engine/map/map.h"

namespace hollowdeep {
namespace {

constexpr int kLongestSearch = 256;
constexpr NodePos kSides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// A goal that cannot be reached is mostly shut in, or up on a pillar, and that shows far sooner from its own side than
// by trying all the land around the start. So a search that has not ended after a while looks from there, briefly.
constexpr int kVisitsBeforeLookingBack = 64;
constexpr std::size_t kLargestEnclosure = 128;

// Where a walker can go.
class Terrain {
 public:
  Terrain(const Map& map, NodePos centre, PathLimits limits)
      : bounds(Area::around(centre, std::clamp(limits.search_distance, 0, kLongestSearch))),
        max_jump(std::clamp(limits.max_jump, 0, kLongestSearch)),
        max_drop(std::clamp(limits.max_drop, 0, kLongestSearch)),
        map_(map) {}

  bool is_open(NodePos pos) const { return kind(pos) == Kind::open; }
  bool can_stand(NodePos pos) const { return is_open(pos) && kind(pos.below()) == Kind::ground; }
  // An open position with no ground within `max_drop` is returned as it is, and one moved up is
  // not checked, so `find_path` must test the result.
  NodePos footing(NodePos pos) const { return is_open(pos) ? fall(pos).value_or(pos) : pos.above(); }

  std::optional<NodePos> step(NodePos from, NodePos side) const {
    const NodePos beside = from + side;
    const std::optional<NodePos> to = is_open(beside) ? fall(beside) : jump(from, beside);
    return to && bounds.contains(*to) ? to : std::nullopt;
  }

  const Area bounds;
  const int max_jump, max_drop;

 private:
  enum class Kind { open, ground, unloaded };

  Kind kind(NodePos pos) const {
    const Node node = map_.get(pos);
    if (node.id == kAir) return Kind::open;
    if (node.id == kIgnore) return Kind::unloaded;
    return map_.items().def(node).walkable ? Kind::ground : Kind::open;
  }

  std::optional<NodePos> fall(NodePos from) const {
    for (int drop = 0; drop <= max_drop; ++drop) {
      // With `max_drop` 2, a fall from y 10 onto ground at y 7 looks at 9, 8 and 7 and ends at y
      // 8. Unloaded land ends the fall, since nothing is known of what lies there.
      const Kind below = kind(from.below(drop + 1));
      if (below == Kind::ground) return from.below(drop);
      if (below == Kind::unloaded) break;
    }
    return std::nullopt;
  }

  std::optional<NodePos> jump(NodePos from, NodePos wall) const {
    // The walker's own column must be open up to each rise, or it would pass through a ceiling.
    // The lowest ledge wins.
    for (int rise = 1; rise <= max_jump && is_open(from.above(rise)); ++rise)
      if (can_stand(wall.above(rise))) return wall.above(rise);
    return std::nullopt;
  }

  const Map& map_;
};

// True only when every place that leads to the goal has been found, and the start is not among them.
bool is_cut_off(const Terrain& terrain, NodePos start, NodePos goal) {
  std::vector<NodePos> found{goal};
  for (std::size_t next = 0; next < found.size(); ++next) {
    const NodePos to = found[next];
    for (const NodePos side : kSides) {
      // A drop is undone by looking higher and a jump by looking lower: with `max_jump` 1 and
      // `max_drop` 3, the origin lies between 1 below and 3 above `to`.
      for (int rise = -terrain.max_jump; rise <= terrain.max_drop; ++rise) {
        const NodePos from = (to - side).above(rise);
        if ((from != start && !terrain.can_stand(from)) || terrain.step(from, side) != to) continue;
        // False also stands for not knowing: at 128 places the enclosure is too large to settle,
        // and the search goes on.
        if (from == start || found.size() == kLargestEnclosure) return false;
        if (std::ranges::find(found, from) == found.end()) found.push_back(from);
      }
    }
  }
  return true;
}

// A step costs 1 plus its climb or fall, which is this same distance, so the estimate never
// exceeds the true cost and the first visit to the goal ends a shortest walk.
int steps_apart(NodePos a, NodePos b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z); }

class Search {
 public:
  Search(const Terrain& terrain, NodePos start, NodePos goal)
      : terrain_(terrain), goal_(goal), columns_(terrain.bounds.size().x * terrain.bounds.size().z, kNone) {
    reach(start, 0, kNone);
  }

  std::optional<std::vector<NodePos>> run() {
    int visits = 0;
    for (std::size_t total = 0; total < open_.size(); ++total) {
      // `reach` may add to this very bucket or resize `open_`, so the bucket is looked up afresh
      // each time and no reference is held.
      while (!open_[total].empty()) {
        const int index = open_[total].back();
        open_[total].pop_back();
        // A copy, because `reach` may move `places_`.
        const Place place = places_[index];
        if (estimate(place) != total) continue;  // a shorter way there was found meanwhile
        if (place.pos == goal_) return path_to(index);
        if (++visits == kVisitsBeforeLookingBack && is_cut_off(terrain_, places_[0].pos, goal_)) return std::nullopt;

        for (const NodePos side : kSides)
          if (const auto next = terrain_.step(place.pos, side))
            reach(*next, place.cost + steps_apart(place.pos, *next), index);
      }
    }
    return std::nullopt;
  }

 private:
  static constexpr int kNone = -1;

  struct Place {
    NodePos pos;
    int cost, previous;
    int next_in_column;
  };

  std::size_t estimate(const Place& place) const { return place.cost + steps_apart(place.pos, goal_); }

  void reach(NodePos pos, int cost, int previous) {
    const NodePos offset = pos - terrain_.bounds.min;
    int& column = columns_[offset.z * terrain_.bounds.size().x + offset.x];
    int index = column;
    while (index != kNone && places_[index].pos.y != pos.y) index = places_[index].next_in_column;

    if (index == kNone) {
      places_.push_back({pos, cost, previous, column});
      index = column = int(places_.size()) - 1;
    } else if (cost < places_[index].cost) {
      places_[index].cost = cost;
      places_[index].previous = previous;
    } else {
      return;
    }
    const std::size_t total = estimate(places_[index]);
    if (total >= open_.size()) open_.resize(total + 1);
    open_[total].push_back(index);
  }

  std::vector<NodePos> path_to(int index) const {
    std::vector<NodePos> path;
    for (; index != kNone; index = places_[index].previous) path.push_back(places_[index].pos);
    std::ranges::reverse(path);
    return path;
  }

  const Terrain& terrain_;
  const NodePos goal_;
  std::vector<Place> places_;
  std::vector<int> columns_;            // for each x and z, the latest place found there
  std::vector<std::vector<int>> open_;  // places to visit, by their estimate, which never falls along a path
};

}  // namespace

std::optional<std::vector<NodePos>> find_path(const Map& map, NodePos from, NodePos to, PathLimits limits) {
  const Terrain terrain(map, from, limits);
  const NodePos start = terrain.footing(from), goal = terrain.footing(to);
  // The start may hang in mid-air, so it need only be open, while the goal needs ground below it.
  if (!terrain.bounds.contains(goal) || !terrain.is_open(start) || !terrain.can_stand(goal)) return std::nullopt;
  return Search(terrain, start, goal).run();
}

}  // namespace hollowdeep
