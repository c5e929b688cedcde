#include "engine/map/voxel_buffer.h"
#include "mods/ampforge/framework/records.h"
#include "mods/ampforge/reactor/reactor.h"

namespace hollowdeep::ampforge {
namespace {

constexpr int kRadius = 20;
constexpr int kIntensity = 10;

// Its tips are a little wider than those of a true diamond.
void walk_diamond(NodePos centre, const std::function<void(NodePos)>& visit) {
  for (int x = -kRadius; x <= kRadius; ++x) {
    const int height = std::max(kRadius - std::abs(x), 1);
    for (int y = -height; y <= height; ++y) {
      const int depth = std::max(kRadius - std::abs(x) - std::abs(y), 1);
      for (int z = -depth; z <= depth; ++z) visit(centre + NodePos{x, y, z});
    }
  }
}

// The rest of the buffer holds "ignore", so the write cannot bring back what another blast has cleared meanwhile.
void clear_at_once(Map& map, const Area& reach, std::span<const NodePos> doomed) {
  VoxelBuffer crater(reach, Node{kIgnore});
  for (const NodePos pos : doomed) crater.set(pos, Node{kAir});
  map.erase_meta_and_timers(reach, [&](NodePos pos) { return crater[pos].id == kAir; });
  crater.write_to(map);
}

}  // namespace

void nuclear_blast(Engine& engine, NodePos centre, Clearing clearing) {
  Map& map = engine.map;
  const Area reach = Area::around(centre, kRadius).clipped_to(kWholeMap);
  const bool at_once = clearing == Clearing::at_once;
  const std::vector<Object*> victims = engine.objects.within(centre, kRadius);
  const HpCause cause{.cause = "blast", .by = map.name(centre)};

  // The reactor goes first, so that those which it sets off cannot set it off again.
  if (at_once) {
    map.load(reach);
    map.set(centre, Node{kAir});
  } else {
    engine.actions.remove_node(centre);
  }

  std::vector<NodePos> doomed;
  walk_diamond(centre, [&](NodePos pos) {
    const NodeDef& node = map.def(pos);
    if (node.id == kAir || node.id == kIgnore) return;
    if (const BlastAction* action = node.extras.find<BlastAction>()) return action->on_blast(pos, kIntensity);
    if (node.groups["immortal"] != 0 || node.withstands_blasts) return;
    if (at_once) return doomed.push_back(pos);
    engine.actions.remove_node(pos);
  });
  if (at_once) clear_at_once(map, reach, doomed);

  for (Object* victim : victims)
    if (!victim->is_gone()) victim->set_hp(0, cause);
}

}  // namespace hollowdeep::ampforge
