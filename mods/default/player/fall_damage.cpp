#include "mods/default/player/fall_damage.h"

#include "mods/default/player/physics.h"

namespace hollowdeep {
namespace {

constexpr double kFreeFall = 3;
constexpr double kFreeFallPerWaterNode = 10;

int water_depth(const Map& map, NodePos top) {
  int depth = 0;
  while (contains(map.name(top.below(depth)), "water")) ++depth;
  return depth;
}

void land(Default& d, Player& player, double height) {
  const double allowance = kFreeFall + kFreeFallPerWaterNode * water_depth(d.engine.map, node_at(player.pos())) +
                           physics_in_force(d, player).fall_tolerance;
  if (height <= allowance || d.isghost.has(player) || d.immortal_testers.has(player)) return;

  const int damage = to_int(height - allowance);
  d.engine.log.print(cat(player.name(), " got damaged:\t", damage));
  player.set_hp(player.hp() - damage);
}

}  // namespace

void apply_fall_damage(Default& d, Player& player) {
  double& fallen = d.player_vw[player];
  if (d.jumped.has(player))
    fallen += std::max(0.0, d.oldpos.get(player, player.pos()).y - player.pos().y);
  else if (fallen > 0)
    land(d, player, std::exchange(fallen, 0));
}

}  // namespace hollowdeep
