#pragma once

#include "engine/server/engine.h"

// What all editing operations share. A region is an Area, so its corners are sorted. An operation that would reach
// beyond the map, or hold too many nodes, throws Refusal before it changes anything.
namespace hollowdeep::terramold {

inline constexpr std::string_view version_string = "1.0";

// Its text is for the player who asked.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Count = std::int64_t;
using Axis = int;  // 0 to 2, as positions are indexed

// An operation's count, and where the region lies afterwards.
struct Reshaped {
  Count count;
  Area region;
};

Axis axis_named(std::string_view letter);
std::pair<Axis, Axis> get_axis_others(Axis axis);
Vec3 along(Axis axis, double distance);

// Sums of what players type are made in doubles, which cannot overflow, and come back as nodes here.
Area within_limits(Vec3 corner, Vec3 opposite);
void keep_loaded(Map& map, const Area& region);

// With x outermost, then y, then z.
template <class Visit>
void walk(const Area& region, Visit visit) {
  for (int x = region.min.x; x <= region.max.x; ++x)
    for (int y = region.min.y; y <= region.max.y; ++y)
      for (int z = region.min.z; z <= region.max.z; ++z) visit(NodePos{x, y, z});
}

template <class Visit>
void walk_backwards(const Area& region, Visit visit) {
  walk(region, [&](NodePos pos) { visit(region.max - (pos - region.min)); });
}

// A node that travels with its meta. The meta is held as it was read, and the places it is written share it until one
// of them is written.
class Cell {
 public:
  Cell(const Map& map, NodePos pos);

  void write(Map& map, NodePos pos) const;  // with the destruct and construct actions
  void stamp(Map& map, NodePos pos) const;  // without them, as a schematic would

  Node node;

 private:
  void give_meta(Map& map, NodePos pos) const;

  std::optional<SharedMeta> meta_;
};

// Overwriting one half of a door removes both, so an edit can lose a node that it has written or has yet to read.
// Whether that has happened to this node, which belongs at `pos`.
bool got_lost(const Map& map, NodePos pos, ContentId node);

// Remembers the nodes of a region that can get lost in this way, to put them where they belong after the edit.
class LinkedNodes {
 public:
  LinkedNodes(Map& map, const Area& region);

  void make_good(const std::function<NodePos(NodePos)>& destination) const;

 private:
  Map& map_;
  std::vector<std::pair<NodePos, Cell>> cells_;
};

}  // namespace hollowdeep::terramold
