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

// The height gathered so far, handed over once; 0 when there is none.
double take_fall(Default& d, PlayerName player) {
  double& fallen = d.player_vw[player];
  return fallen > 0 ? std::exchange(fallen, 0) : 0;
}

void land(Default& d, Player& player, double height, int water) {
  const double allowance = kFreeFall + kFreeFallPerWaterNode * water + physics_in_force(d, player).fall_tolerance;
  if (height <= allowance || d.isghost.has(player) || d.immortal_testers.has(player)) return;

  const int damage = to_int(height - allowance);
  d.engine.log.print(cat(player.name(), " got damaged:\t", damage));
  player.set_hp(player.hp() - damage, {.cause = "fall"});
}

}  // namespace

// Stairs and prairie dirt have "air" in their ids too.
bool is_open_air(const NodeDef& def) { return !def.walkable && contains(def.name, "air"); }

void apply_fall_damage(Default& d, Player& player) {
  if (d.jumped.has(player)) {
    d.player_vw[player] += std::max(0.0, d.oldpos.get(player, player.pos()).y - player.pos().y);
  } else if (const double height = take_fall(d, player)) {
    land(d, player, height, water_depth(d.engine.map, node_at(player.pos())));
  }
}

void charge_landed_fall(Default& d, Player& player, Vec3 left) {
  // The dead have nothing left to pay, and the respawn forgets the fall.
  if (player.hp() == 0) return;
  // `jumped` is brought up to date only after the other units' turns, so a move later in the step of the landing finds
  // it still set; what lies under the place left is what the hunger unit would have seen.
  const Map& map = d.engine.map;
  const NodePos landing = node_at(left);
  if (d.jumped.has(player) && is_open_air(map.def(landing.below()))) return;
  const double height = take_fall(d, player);
  // The player may be just above the water that the fall was coming down into, which the next step would have counted.
  if (height > 0) land(d, player, height, std::max(water_depth(map, landing), water_depth(map, landing.below())));
}

}  // namespace hollowdeep
