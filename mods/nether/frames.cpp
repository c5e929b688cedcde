/*
 * Finds, lights, builds and switches off portal frames. A frame's state lives in the metadata of
 * its cells, so any marked cell leads to the whole frame and to its far end. unlit_frame finds a
 * frame by its obsidian, light_frame fills and marks it and soon has build_portal raise the far
 * one, which points back. switch_off follows the same marks to put out both ends. Nodes are laid
 * before marks are written, and marks are read before they are blanked.
 */
#include "mods/nether/frames.h"

#include "mods/nether/nether.h"

namespace hollowdeep::nether {
namespace {

constexpr NodePos kAlongX{3, 4, 0}, kAlongZ{0, 4, 3};  // from corner to corner
constexpr int kPocketDepth = 2;
constexpr double kFarFrameDelay = 0.5;

bool runs_along_x(const Area& frame) { return frame.size().z == 1; }

Area opening_of(const Area& frame) {
  // Takes one cell off each side within the plane of the frame and none across it: a frame from
  // (0, 0, 0) to (3, 4, 0) has the opening (1, 1, 0) to (2, 3, 0), two wide and three tall.
  const NodePos rim = runs_along_x(frame) ? NodePos{1, 1, 0} : NodePos{0, 1, 1};
  return {frame.min + rim, frame.max - rim};
}

// Removing a node looks at its neighbours.
void load_with_neighbours(Map& map, const Area& area) { map.load(area.grown(1).clipped_to(kWholeMap)); }

std::optional<NodePos> read_pos(const Map& map, NodePos cell, std::string_view key) {
  const std::optional<Vec3> pos = parse_pos(map.read_meta(cell).get(key));
  if (!pos || !within_map(node_at(*pos))) return {};
  return node_at(*pos);
}

std::optional<Area> frame_at(const Map& map, NodePos cell) {
  const std::optional<NodePos> p1 = read_pos(map, cell, "p1"), p2 = read_pos(map, cell, "p2");
  // Accepting just the two known shapes means that stray metadata cannot pass for a frame, and
  // that whoever walks the result visits 20 cells at most.
  if (!p1 || !p2 || (*p2 - *p1 != kAlongX && *p2 - *p1 != kAlongZ)) return {};
  return Area{*p1, *p2};
}

void mark(NodeMeta& meta, const Area& frame, NodePos target) {
  meta.set("p1", format_pos(frame.min));
  meta.set("p2", format_pos(frame.max));
  meta.set("target", format_pos(target));
}

// The two corners that name the frame may hold anything.
bool check_portal(const Map& map, const Area& frame) {
  // Of the 14 rim cells, 12 must be obsidian. What fills the opening is not looked at here;
  // unlit_frame checks that apart.
  const Area opening = opening_of(frame);
  for (const NodePos cell : frame)
    if (cell != frame.min && cell != frame.max && !opening.contains(cell) && !map.is(cell, kObsidian)) return false;
  return true;
}

std::optional<Area> is_portal(const Map& map, NodePos near) {
  // Each offset gives a candidate for the lowest corner, tried along x and then along z. A cell of
  // the frame has that corner up to 3 aside and 4 below; the positive offsets also find frames
  // that start beyond or above `near`. The first match wins.
  for (int aside = -3; aside <= 3; ++aside) {
    for (int up = -4; up <= 4; ++up) {
      const NodePos x_corner = near + NodePos{aside, up, 0}, z_corner = near + NodePos{0, up, aside};
      for (const Area& frame : {Area{x_corner, x_corner + kAlongX}, Area{z_corner, z_corner + kAlongZ}})
        if (check_portal(map, frame)) return frame;
    }
  }
  return {};
}

bool is_empty(const Map& map, const Area& area) {
  for (const NodePos cell : area)
    if (map.get(cell).id != kAir) return false;
  return true;
}

NodePos draw_target(Random& random, NodePos corner) {
  // From the nether the way leads up to between -50 and 20; from above it leads 500 to 1500 below
  // NETHER_DEPTH, that is to between -5505 and -6505. The 1 added to x below is taken off again by
  // build_portal, so the far corner gets the same x and z as this one.
  const int y = corner.y < NETHER_DEPTH ? random.between(-50, 20) : NETHER_DEPTH - random.between(500, 1500);
  return {corner.x + 1, y, corner.z};
}

void clear_frame(Engine& engine, const Area& frame) {
  Map& map = engine.map;
  load_with_neighbours(map, frame);
  for (const NodePos cell : frame) {
    if (map.is(cell, kPortal)) {
      engine.actions.remove_node(cell);
    } else if (map.is(cell, kObsidian)) {
      // Obsidian stays in place but loses its marks, so that digging it later does not lead
      // switch_off to a frame that is already out.
      for (const char* key : {"p1", "p2", "target"}) map.meta(cell).set(key, "");
    }
  }
}

}  // namespace

std::optional<NodePos> target_at(const Map& map, NodePos cell) { return read_pos(map, cell, "target"); }

std::optional<Area> unlit_frame(const Map& map, NodePos clicked) {
  const std::optional<Area> frame = is_portal(map, clicked);
  if (!frame || !is_empty(map, opening_of(*frame))) return {};
  return frame;
}

void light_frame(Engine& engine, const Area& frame, NodePos clicked) {
  Map& map = engine.map;
  load_with_neighbours(map, frame);
  const NodePos target = draw_target(engine.random, frame.min);
  // Param2 turns the portal's thin box to lie in the plane of the frame. The marks wait for a
  // second pass, since replacing obsidian switches off the frame that its marks name.
  for (const NodePos cell : frame) map.set(cell, kPortal, runs_along_x(frame) ? 0 : 1);
  for (const NodePos cell : frame) mark(map.meta(cell), frame, target);

  // The target is read afresh when the delay is over, so a frame put out meanwhile builds nothing.
  // The same goes when the cell above the clicked one is not part of the frame; the far end is
  // then built on the first journey.
  engine.after(kFarFrameDelay, [&engine, link = clicked.above()] {
    if (const auto far_end = target_at(engine.map, link)) build_portal(engine, *far_end, link);
  });
}

void build_portal(Engine& engine, NodePos target, NodePos link) {
  Map& map = engine.map;
  const NodePos corner = target - NodePos{1, 1, 0};
  const Area frame{corner, corner + kAlongX}, opening = opening_of(frame);
  // The pocket is 4 wide, 4 tall and 5 deep, with the frame in the middle. It starts one above the
  // frame's lowest row, which leaves the ground on both sides to stand on.
  const Area pocket{frame.min + NodePos{0, 1, -kPocketDepth}, frame.max + NodePos{0, 0, kPocketDepth}};
  load_with_neighbours(map, frame.grown(kPocketDepth));

  // The far frame may fall in somebody's house: it clears its place as a blast does, and leaves what no blast takes.
  // What stands in the opening has each journey build the frame again; laying its own rim anew would switch it off,
  // and with it the frame that the traveller set out from.
  const auto lay = [&](NodePos cell, std::string_view node) {
    if (withstands_blast(map, cell) || (map.is(cell, node) && frame_at(map, cell) == frame)) return;
    // Contents are spilled from the old node's metadata before the new node takes its place.
    spill_lists(engine, cell, map.read_meta(cell));
    map.set(cell, node);
  };
  // Replacing obsidian switches off the frame that it belonged to, so the rim stands before anything is marked.
  for (const NodePos cell : frame)
    if (!opening.contains(cell)) lay(cell, kObsidian);
  for (const NodePos cell : opening) lay(cell, kPortal);
  // A cell where something blast-proof was left standing gets no marks unless it is obsidian or
  // portal itself.
  for (const NodePos cell : frame)
    if (map.is(cell, kObsidian) || map.is(cell, kPortal)) mark(map.meta(cell), frame, link);

  for (const NodePos cell : pocket) {
    const NodeDef& def = map.def(cell);
    // Clears natural ground only, so what people have built beside the frame stays, as do nodes
    // whose definition is not registered.
    if (!frame.contains(cell) && def.registered && def.is_ground_content) engine.actions.blast_node(cell);
  }
}

void switch_off(Engine& engine, NodePos cell) {
  const std::optional<Area> frame = frame_at(engine.map, cell);
  if (!frame) return;
  // Must come before clear_frame, which blanks the target or removes the node that holds it.
  const std::optional<NodePos> target = target_at(engine.map, cell);
  clear_frame(engine, *frame);
  if (!target) return;

  // The far end may lie thousands of nodes away, so it is loaded before its marks are read. If no
  // frame is marked there, just this end goes out.
  engine.map.load(*target);
  if (const auto linked = frame_at(engine.map, *target)) clear_frame(engine, *linked);
}

}  // namespace hollowdeep::nether
