/*
 * Finds the light at a node by searching outwards from it, once for sunlight and once for lamps.
 * at() scales the sunlight by the time of day and hands it to the lamp search as the value to
 * beat. Both searches run in brightest(), which asks glows_reaching() for the boxes of light
 * nearby and stops when none can improve the answer. Those boxes are worked out on demand and kept
 * in the blocks, so forget() or forget_if_different() must drop them when nodes change.
 */
#include "engine/map/light.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace hollowdeep {
namespace {

constexpr int kFullLight = 15, kNightLight = 2;
// Light of 15 is still worth 1 after 14 nodes and nothing after 15.
constexpr int kReach = kFullLight - 1;
// Dusk mirrors dawn.
constexpr double kDawnStart = 0.19, kDawnEnd = 0.25;

int sunlight_at(double time_of_day) {
  if (!std::isfinite(time_of_day)) return kFullLight;
  // The distance to the nearest midnight. Times 0.205 and 0.795 both give 0.205, a quarter of the
  // way through dawn, so the light is 2 + 3 = 5.
  const double from_midnight = std::abs(time_of_day - std::round(time_of_day));
  const double risen = std::clamp((from_midnight - kDawnStart) / (kDawnEnd - kDawnStart), 0.0, 1.0);
  return kNightLight + int(std::lround(risen * (kFullLight - kNightLight)));
}

// Land that is not loaded is taken for open sky from sea level up, and for rock below.
bool passes_for_sky(BlockPos unloaded) { return unloaded.y >= 0; }

bool lets_light_in(const NodeDef& def) { return def.id != kIgnore && (def.light_passes || def.sunlight_propagates); }
int lamp_strength(const NodeDef& def) { return std::clamp(def.light_source, 0, kFullLight); }
int column_of(NodePos pos) { return (pos.x & 15) | (pos.z & 15) << 4; }

void include(Glow& glow, NodePos pos, int strength) {
  // A glow's area means nothing while its strength is 0, so the first node starts the box afresh.
  const Area so_far = glow.strength > 0 ? glow.area : Area{pos, pos};
  glow.area = {Area::between(so_far.min, pos).min, Area::between(so_far.max, pos).max};
  glow.strength = std::max(glow.strength, strength);
}

// The most light that can reach a node from a glow, if nothing is in the way.
int at_best(const Glow& glow, NodePos pos) {
  // With strength 14 and a node 2 beyond the box in x and 1 in y, 14 - 2 - 1 = 11 is left.
  int light = glow.strength;
  for (int axis = 0; axis < 3; ++axis)
    light -= std::max({glow.area.min[axis] - pos[axis], pos[axis] - glow.area.max[axis], 0});
  return light;
}

// The nodes that a search has met.
class Trail {
 public:
  explicit Trail(NodePos centre) : corner_(Area::around(centre, kReach).min) { enter(centre); }

  // False when it was met before.
  bool enter(NodePos pos) {
    const NodePos offset = pos - corner_;
    // This is the bitset's proxy for the bit, not a copy, so the assignment below marks the
    // position.
    auto met = met_[(offset.z * kSide + offset.y) * kSide + offset.x];
    if (met) return false;
    met = true;
    return true;
  }

 private:
  static constexpr int kSide = 2 * kReach + 1;

  NodePos corner_;
  std::bitset<kSide * kSide * kSide> met_;
};

}  // namespace

std::optional<int> Light::at(NodePos pos, double time_of_day) {
  if (!blocks_.holding(pos)) return std::nullopt;
  // Changed definitions can alter any remembered glow, so all are dropped before one is read.
  if (std::exchange(revision_, items_.revision()) != items_.revision())
    for (const Block* block : blocks_.within(kAllBlocks)) forget(block->pos);

  const NodeDef& def = items_.def(blocks_.node(pos));
  if (!lets_light_in(def)) return lamp_strength(def);
  // The search takes the sun at full strength, which lets sunfalls outlast the time of day. A find
  // of 12 when the sun is at 5 gives 12 * 5 / 15 = 4.
  const int sun = brightest(Part::sun, pos, 0) * sunlight_at(time_of_day) / kFullLight;
  return brightest(Part::lamps, pos, sun);
}

void Light::forget(BlockPos pos) {
  if (Block* block = blocks_.find(pos)) {
    block->lamps.reset();
    block->sunfall.reset();
  }
  forget_sunfall_from(pos.below());
}

void Light::forget_if_different(Block& block, const NodeDef& old, const NodeDef& def) {
  // No remembered value depends on light_passes, which the search reads afresh, so a change in it
  // needs no forgetting.
  if (old.light_source != def.light_source) block.lamps.reset();
  if (old.sunlight_propagates != def.sunlight_propagates) forget_sunfall_from(block.pos);
}

// A sunfall is worked out from the one above, so below a block without one there is nothing more to forget.
void Light::forget_sunfall_from(BlockPos pos) {
  for (Block* block; (block = blocks_.find(pos)) && block->sunfall; pos = pos.below()) block->sunfall.reset();
}

const Sunfall& Light::sunfall(Block& block) {
  if (block.sunfall) return *block.sunfall;

  // From the highest block that lacks one, downwards.
  BlockPos pos = block.pos;
  // The climb ends below a block that is not loaded or has its sunfall, so in the loop that
  // follows `above` is either null or complete.
  for (const Block* above; (above = blocks_.find(pos.above())) && !above->sunfall;) pos = pos.above();
  for (; pos.y >= block.pos.y; pos = pos.below()) {
    Block& current = *blocks_.find(pos);
    const Block* above = blocks_.find(pos.above());
    current.sunfall = std::make_unique<Sunfall>();
    // No light comes in from the top. The empty sunfall stays, so the blocks below can be worked
    // out from it.
    if (above ? above->sunfall->glow.strength == 0 : !passes_for_sky(pos.above())) continue;

    const Area area = area_of(pos);
    for (const NodePos top : Area{{area.min.x, area.max.y, area.min.z}, area.max}) {
      // Sunlight enters a column only if it fell through all 16 nodes of the one above.
      if (above && above->sunfall->depths[column_of(top)] < kBlockSize) continue;
      int depth = 0;
      while (depth < kBlockSize && items_.def(current.nodes[cell_of(top.below(depth))]).sunlight_propagates) ++depth;
      if (depth == 0) continue;
      current.sunfall->depths[column_of(top)] = std::uint8_t(depth);
      include(current.sunfall->glow, top, kFullLight);
      // The two ends are enough to stretch the box over the whole lit column.
      include(current.sunfall->glow, top.below(depth - 1), kFullLight);
    }
  }
  return *block.sunfall;
}

Glow Light::lamps(Block& block) {
  if (block.lamps) return *block.lamps;
  Glow glow;
  for (const BlockNodes::Kind kind : block.nodes.kinds()) {
    const int strength = lamp_strength(items_.def(kind.id));
    // The scan ends at the last node of this kind, so the count must match what the block holds.
    for (int cell = 0, left = kind.count; strength > 0 && left > 0; ++cell) {
      if (block.nodes[cell].id != kind.id) continue;
      include(glow, block.pos_of(cell), strength);
      --left;
    }
  }
  return block.lamps.emplace(glow);
}

int Light::given_off(Part part, Block& block, NodePos pos) {
  if (part == Part::lamps) return lamp_strength(items_.def(block.nodes[cell_of(pos)]));
  // Depths count from the top of the block: a depth of 5 lights heights 15 to 11, since 16 - 11 <=
  // 5 but 16 - 10 is not.
  return kBlockSize - (pos.y & 15) <= sunfall(block).depths[column_of(pos)] ? kFullLight : 0;
}

std::vector<Glow> Light::glows_reaching(Part part, NodePos pos, int to_beat) {
  std::vector<Glow> glows;
  // At distance d at most 15 - d arrives, so a source that is to beat 10 lies within 14 - 10 = 4
  // nodes.
  for (const BlockPos near : blocks_of(Area::around(pos, kReach - to_beat))) {
    Block* block = blocks_.find(near);
    if (!block) continue;
    const Glow glow = part == Part::sun ? sunfall(*block).glow : lamps(*block);
    if (glow.strength > 0 && at_best(glow, pos) > to_beat) glows.push_back(glow);
  }
  return glows;
}

// Light loses one for each node that it crosses, so the search goes ring by ring while a glow could still do better.
int Light::brightest(Part part, NodePos start, int at_least) {
  // The start must lie in a loaded block, because the result of holding() is used unchecked.
  int best = std::max(at_least, given_off(part, *blocks_.holding(start), start));
  if (best == kFullLight) return best;
  const std::vector<Glow> glows = glows_reaching(part, start, best);
  if (glows.empty()) return best;

  Trail trail(start);
  std::vector<NodePos> ring{start}, next;
  // As `best` is at least 0, the distance ends at 14, which keeps each position inside the cube
  // that Trail covers.
  for (int distance = 1; !ring.empty() && kFullLight - distance > best; ++distance) {
    for (const NodePos from : ring) {
      for (const NodePos face : kFaceOffsets) {
        const NodePos pos = from + face;
        Block* block = trail.enter(pos) ? blocks_.holding(pos) : nullptr;
        if (!block) continue;
        // Counted before asking whether light passes, so a solid lamp shines although the search
        // does not go on through it.
        best = std::max(best, given_off(part, *block, pos) - distance);
        const auto promises = [&](const Glow& glow) { return at_best(glow, pos) - distance > best; };
        if (lets_light_in(items_.def(block->nodes[cell_of(pos)])) && std::ranges::any_of(glows, promises))
          next.push_back(pos);
      }
    }
    ring.swap(next);
    next.clear();
  }
  return best;
}

}  // namespace hollowdeep
