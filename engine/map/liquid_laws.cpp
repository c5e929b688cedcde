/*
 * Decides what a node becomes from the liquid above and beside it. refresh() boils the item
 * definitions down to a table of traits by content id, which the other methods index unchecked.
 * settled() picks the liquid that concerns a node, supply() measures what arrives of it, and
 * filled() turns that into a node. Nothing is written to the map.
 */
#include "engine/map/liquid_laws.h"

#include <algorithm>

namespace hollowdeep {
namespace {

// param2 holds the level in its low three bits and the falling mark in the next: 13 is level 5,
// falling.
constexpr int kTopLevel = 7, kFalling = 8;
constexpr Millis kPacePerViscosity = 100;
constexpr NodePos kSides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
constexpr NodePos kInlets[] = {{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

int level_of(Node node) { return node.param2 & kTopLevel; }

}  // namespace

void LiquidLaws::refresh() {
  if (std::exchange(revision_, items_.revision()) == items_.revision()) return;
  traits_.clear();
  for (std::size_t id = 0; id < items_.id_count(); ++id) traits_.push_back(traits_of(items_.def(ContentId(id))));
}

Node LiquidLaws::settled(NodePos pos) const {
  const Node node = blocks_.node(pos);
  const Traits& own = traits(node.id);
  if (own.role == Role::flowing) {
    const std::optional<Node> fed = filled(pos, own);
    // Only a loss counts as ebbing. A rise, or a turn into a source, goes ahead even beside land
    // that is not loaded.
    const bool ebbs = !fed || (fed->id == node.id && level_of(*fed) < level_of(node));
    // What feeds it may lie in the land that is not loaded.
    return ebbs && borders_unloaded(pos) ? node : fed.value_or(Node{});
  }
  // The first inlet whose liquid reaches here wins, and the one above is asked first.
  if (own.role == Role::floodable) {
    for (const NodePos inlet : kInlets)
      if (const Traits& liquid = traits_at(pos + inlet); liquid.is_liquid())
        if (const std::optional<Node> fed = filled(pos, liquid)) return *fed;
  }
  return node;
}

bool LiquidLaws::borders_unloaded(NodePos pos) const {
  // A neighbour beyond the edge of the map does not count, because waiting for it would never end.
  return std::ranges::any_of(kFaceOffsets,
                             [&](NodePos face) { return !blocks_.holding(pos + face) && within_map(pos + face); });
}

LiquidLaws::Traits LiquidLaws::traits_of(const NodeDef& def) const {
  const Liquid& liquid = def.liquid;
  if (liquid.type == Liquid::Type::none) return {def.id == kAir || def.floodable ? Role::floodable : Role::barrier};

  const bool is_source = liquid.type == Liquid::Type::source;
  const NodeDef* twin = items_.find_node(is_source ? liquid.flowing : liquid.source);
  const ContentId other = twin && twin != &def ? twin->id : kIgnore;
  // A source without a separate flowing form cannot spread and is treated as a barrier.
  if (is_source && other == kIgnore) return {};
  // A range of 3 gives a lowest level of 8 - 3 = 5, so the liquid runs through levels 7, 6 and 5.
  // A range of 0 gives 8, which no supply reaches. A viscosity of 1 makes the pace 200.
  return {.role = is_source ? Role::source : Role::flowing,
          .source = is_source ? def.id : other,
          .flowing = is_source ? other : def.id,
          .lowest_level = kTopLevel + 1 - std::clamp(liquid.range, 0, kTopLevel + 1),
          .renewable = liquid.renewable,
          .pace = kPacePerViscosity * (1 + Millis{std::max(liquid.viscosity, 0)})};
}

LiquidLaws::Supply LiquidLaws::supply(NodePos pos, const Traits& liquid) const {
  // A flowing liquid may have kIgnore for its source, and nodes that are not loaded read as
  // kIgnore too; without the second test they would count as sources.
  const auto is_source = [&](Node node) { return node.id == liquid.source && node.id != kIgnore; };
  Supply supply;
  if (const Node above = blocks_.node(pos.above()); is_source(above) || above.id == liquid.flowing)
    supply.level = kTopLevel;
  for (const NodePos side : kSides) {
    const Node beside = blocks_.node(pos + side);
    if (is_source(beside)) {
      supply.level = kTopLevel;
      ++supply.sources;
    } else if (beside.id == liquid.flowing && !(beside.param2 & kFalling)) {
      // Level 5 beside gives 4 here, and level 0 gives -1, which is no supply. Falling liquid
      // feeds nothing sideways.
      supply.level = std::max(supply.level, level_of(beside) - 1);
    }
  }
  return supply;
}

// Nothing when the liquid does not reach so far.
std::optional<Node> LiquidLaws::filled(NodePos pos, const Traits& liquid) const {
  const Supply given = supply(pos, liquid);
  if (given.level < liquid.lowest_level) return std::nullopt;
  if (liquid.renewable && given.sources >= 2) return Node{liquid.source};
  const ContentId below = blocks_.node(pos.below()).id;
  // Level 4 over a floodable node is stored as 4 + 8 = 12, and as plain 4 over a barrier.
  const bool falls = traits(below).role == Role::floodable || below == liquid.flowing;
  return Node{liquid.flowing, 0, std::uint8_t(given.level + (falls ? kFalling : 0))};
}

}  // namespace hollowdeep
