/*
 * Breaks the nodes around a blast by sending rays from its centre to the points of a cube. Crater
 * first notes the nodes that the rays are strong enough to break, and clear_out then removes them
 * and scatters some drops. TNT met on the way is lit instead of broken.
 */
#include <unordered_set>

#include "mods/tnt/blast.h"

// What a blast does to the map.
namespace hollowdeep::tnt {
namespace {

constexpr double kRayStep = 0.3;
constexpr double kFadePerStep = 0.225;
constexpr double kDropChance = 0.2;

// Nodes are only noted while the rays run, so that every ray meets the world as it was.
class Crater {
 public:
  Crater(Engine& engine, Vec3 centre) : engine_(engine), centre_(centre) {}

  // A ray is as strong whatever the blast's power, which sets only how far it may go.
  void destroy(Vec3 target) {
    const double span = distance(target, centre_);
    // The centre is one of the targets, and it has no direction to divide out.
    if (span == 0) return;
    const Vec3 direction = (target - centre_) / span;
    // The strength lies between 2.8 and 5.2. In open air a ray of 2.8 fades out after 13 steps, or
    // 3.9 nodes.
    double intensity = (0.7 + engine_.random.between(0, 60) / 100.0) * 4;
    for (double travelled = 0; travelled < span && intensity > 0;) {
      travelled += kRayStep;
      intensity -= kFadePerStep;
      const Vec3 point = centre_ + direction * travelled;
      const Node node = engine_.map.get(node_at(point));
      if (node.id == kAir) continue;
      intensity -= resistance(node);
      // Steps are shorter than a node and rays overlap, so the set keeps a node from being cleared
      // twice.
      if (intensity > 0 && noted_.insert(node_at(point)).second) pending_.push_back(point);
    }
  }

  void clear_out() const {
    for (const Vec3 point : pending_) {
      // The node is looked up again, since lighting TNT or blasting an earlier node may have
      // changed the map.
      const NodeDef& def = engine_.map.def(node_at(point));
      if (def.id == kAir || def.id == kIgnore || contains(def.name, "tnt")) continue;
      if (withstands_blast(engine_.map, node_at(point))) continue;
      for (const std::string& drop : engine_.items.node_drops(def.name, "", engine_.random))
        if (engine_.random.chance(kDropChance)) engine_.actions.spawn_item(point, drop);
      engine_.actions.blast_node(node_at(point));
    }
  }

 private:
  double resistance(Node node) const {
    const Groups& groups = engine_.items.def(node).groups;
    // Charged per step inside the node: blast_resist 5 costs (1 + 0.3) * 0.3 = 0.39 on top of the
    // usual fade.
    return groups.has("blast_resist") ? (groups["blast_resist"] / 5.0 + 0.3) * kRayStep : 0;
  }

  Engine& engine_;
  Vec3 centre_;
  std::vector<Vec3> pending_;
  std::unordered_set<NodePos, NodePosHash> noted_;
};

}  // namespace

void break_nodes(Engine& engine, const Blast& blast) {
  Crater crater(engine, blast.centre);
  const double reach = blast.reach();
  // For power 4 the reach is 8, which makes 17 targets along each axis.
  for (double x = -reach; x <= reach; ++x)
    for (double z = -reach; z <= reach; ++z)
      for (double y = reach; y >= -reach; --y) {
        const Vec3 target = blast.centre + Vec3{x, y, z};
        const std::string& name = engine.map.name(node_at(target));
        if (name == kTnt) {
          if (blast.effector) light(engine, node_at(target), *blast.effector);
        } else if (!contains(name, "fire:flame")) {
          crater.destroy(target);
        }
      }
  crater.clear_out();
}

}  // namespace hollowdeep::tnt
