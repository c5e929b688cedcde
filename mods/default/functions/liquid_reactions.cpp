/*
 * Hardens water, lava and red water where they meet, and lets hot air turn the water beside it to
 * salt. One map rule hands over each matching node; its content id picks the reaction, which reads
 * only some neighbours and writes straight to the map, so the next visit sees what this one left.
 */
#include "engine/server/engine.h"
#include "mods/default/functions/world_rules.h"

namespace hollowdeep {
namespace {

constexpr NodePos kSides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// Visits every node of an ocean, so each kind of liquid reads only the neighbours that can change it.
class LiquidReactions {
 public:
  explicit LiquidReactions(Engine& engine) : map_(engine.map), items_(engine.items), random_(engine.random) {}

  void operator()(NodePos pos, Node node) const {
    // Hot air returns before the timer check, so it acts from its first visit.
    if (node.id == hot_air_) return dry_out(pos);

    // A liquid's drip timer repeats by itself, so each node sits out only its first visit.
    if (!map_.timer(pos)) return map_.start_timer(pos, 1);

    if (node.id == water_source_) {
      meet_lava_from_above(pos);
    } else if (node.id == water_flowing_) {
      flow_against_lava(pos);
    } else if (node.id == lava_flowing_) {
      // Only the four sides count here; reactions with lava above or below start from the water's
      // visit.
      if (touches(pos, kSides, water_)) map_.set(pos, "default:cobble");
    } else if (node.id == lava_source_) {
      if (touches(pos, kSides, water_)) map_.set(pos, "default:obsidian");
    } else if (red_water_.contains(node)) {
      if (touches(pos, kFaceOffsets, plain_water_)) map_.set(pos, "default:sandstone");
    }
  }

 private:
  bool touches(NodePos pos, std::span<const NodePos> offsets, const NodeSet& nodes) const {
    return std::ranges::any_of(offsets, [&](NodePos offset) { return nodes.contains(map_.get(pos + offset)); });
  }

  void meet_lava_from_above(NodePos pos) const {
    const ContentId above = map_.get(pos.above()).id;
    if (above == lava_flowing_) map_.set(pos, "default:cobble");
    if (above == lava_source_) map_.set(pos, "default:stone");
  }

  void flow_against_lava(NodePos pos) const {
    // Used even when lava at the side has already turned this node to cobble.
    const ContentId below = map_.get(pos.below()).id;
    if (touches(pos, kSides, named_lava_)) map_.set(pos, "default:cobble");

    // A lava source always hardens. Over flowing lava a one-in-two draw decides: either the lava
    // turns to cobble, or the last branch takes the water away.
    if (below == lava_source_) {
      map_.set(pos.below(), "default:obsidian");
    } else if (below == lava_flowing_ && random_.one_in(2)) {
      map_.set(pos.below(), "default:cobble");
    } else if (below == lava_flowing_) {
      map_.set(pos, Node{kAir});
    }
  }

  void dry_out(NodePos pos) const {
    for (const NodePos offset : kFaceOffsets)
      if (water_.contains(map_.get(pos + offset))) map_.set(pos + offset, "default:salt_block");
    // Lava uses the hot air up, but only after the salt has been laid.
    if (map_.find_near(pos, 1, lava_group_)) map_.set(pos, Node{kAir});
  }

  Map& map_;
  // Has to stay above the ids and sets, whose initialisers read it: members are initialised in
  // order of declaration.
  const Items& items_;
  Random& random_;
  const ContentId hot_air_ = items_.id("default:hot_air");
  const ContentId water_source_ = items_.id("default:liquid_water_source");
  const ContentId water_flowing_ = items_.id("default:liquid_water_flowing");
  const ContentId lava_source_ = items_.id("default:liquid_lava_source");
  const ContentId lava_flowing_ = items_.id("default:liquid_lava_flowing");
  const NodeSet water_ = items_.containing("liquid_water");
  const NodeSet plain_water_ = items_.containing("default:liquid_water");
  const NodeSet red_water_ = items_.containing("default:liquid_redwater");
  const NodeSet named_lava_ = items_.containing("lava");
  const NodeSet lava_group_ = items_.nodes({"group:lava"});
};

}  // namespace

void register_liquid_reactions(Engine& engine) {
  engine.map.register_rule({.nodes = {"default:hot_air", "group:lava", "group:water", "group:redwater"},
                            .interval = 3,
                            .action = LiquidReactions(engine)});
}

}  // namespace hollowdeep
