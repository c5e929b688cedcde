#include "mods/gstone/level_reader.h"

#include "mods/default/functions/positions.h"
#include "mods/gstone/parts.h"

namespace hollowdeep::gstone {

int LevelReader::level(NodePos pos, std::span<const NodePos> rules) const {
  const Node node = map_.get(pos);
  if (levers_on_.contains(node) || pressed_plates_.contains(node)) return kFullLevel;
  if (levers_off_.contains(node)) return 0;
  if (wires_.contains(node)) return wire_level(pos);
  return best_of(pos, doors_.contains(node) ? directions : rules);
}

int LevelReader::best_of(NodePos pos, std::span<const NodePos> rules) const {
  int best = 0;
  for (const NodePos offset : rules) best = std::max(best, given(pos + offset, pos));
  return best;
}

// Beside its four sides, a wire reads through its floor and ceiling, and up and down open steps.
int LevelReader::wire_level(NodePos pos) const {
  int best = best_of(pos, directions);
  const auto read = [&](NodePos from) { best = std::max(best, given(from, pos)); };

  if (holds(pressed_plates_, pos.above(2))) read(pos.above(2));
  if (is_strongly_powered(pos.below())) read(pos.below());
  const bool roofed = is_full_cube(map_.def(pos.above()));
  for (const NodePos direction : directions) {
    const NodePos side = pos + direction;
    if (holds(wires_, side.below()) && !is_full_cube(map_.def(side))) read(side.below());
    if (!roofed && !holds(torches_, side.above())) read(side.above());
  }
  return best;
}

int LevelReader::given(NodePos from, NodePos to) const {
  const Node source = map_.get(from);
  if (lit_torches_.contains(source)) return from + get_wallmounted_dir(source.param2) == to ? 0 : kFullLevel - 1;
  const int stored = std::min(stored_level(map_, from), kFullLevel);
  return stored > 0 && feeds(from, to) ? stored - 1 : 0;
}

bool LevelReader::feeds(NodePos from, NodePos to) const {
  const Node source = map_.get(from), receiver = map_.get(to);
  if (wires_.contains(source))
    return wires_.contains(receiver) || repeaters_.contains(receiver) || is_dust_connected(from, to);
  if (own_repeaters_.contains(source)) {
    const NodePos facing = get_facedir_dir(source.param2);
    return own_repeaters_.contains(receiver) || to == from + NodePos{facing.x, -facing.y, facing.z};
  }
  // A wire must not read back the weak power that a wire gave to a block.
  const bool is_block = !parts_.contains(source) || lamps_.contains(source);
  return !wires_.contains(receiver) || !is_block || is_strongly_powered(from);
}

// A lone wire, or one whose line runs towards the receiver, points at it; one that runs past it does not.
bool LevelReader::is_dust_connected(NodePos wire, NodePos receiver) const {
  if (map_.get(receiver).id == kAir) return false;
  const NodePos towards = receiver - wire;
  if (towards.x == 0 && towards.z == 0) return towards.y == -1;

  const NodePos across = towards.z != 0 ? NodePos{1, 0, 0} : NodePos{0, 0, 1};
  const auto goes_on = [&](NodePos side) {
    return holds(wires_, side) || (holds(wires_, side.below()) && holds(airs_, side));
  };
  return !goes_on(wire + across) && !goes_on(wire - across);
}

bool LevelReader::is_strongly_powered(NodePos pos) const { return map_.read_meta(pos).get_int("strong") >= kStrong; }

}  // namespace hollowdeep::gstone
