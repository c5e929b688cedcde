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

bool over_open_air(const Default& d, const Player& player) {
  return is_open_air(d.engine.map.def(node_at(player.pos()).below()));
}

// Whether what holds her up is less than a node below her feet, where a fall on to the middle of a block ends. Over
// the edge of a block, of a slab or of a pit's rim she has air under her middle, and only the body shows it. A rider is
// held by her vehicle, not by the ground, and is left to what lies under her.
bool comes_down(const Player& player) { return !player.parent() && player.held_within(1); }

// Whether her feet rest on something, which may be no more than an edge with air under her middle.
bool rests(const Player& player) { return !player.parent() && player.on_ground(); }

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

// What has been gathered, with the water counted down from the node at her feet.
void charge_where_she_is(Default& d, Player& player) {
  if (const double height = take_fall(d, player))
    land(d, player, height, water_depth(d.engine.map, node_at(player.pos())));
}

// With air under her middle and an edge less than a node under her feet: charged as on the middle of a block, by the
// height at which the edge came that near, but only once she rests on it. One who goes past it falls on.
void come_down_on_edge(Default& d, Player& player, double& fallen) {
  double& by_then = d.fall_to_edge[player];
  if (by_then == 0) by_then = fallen;
  if (!rests(player)) return;
  fallen = std::min(std::exchange(by_then, 0), fallen);
  charge_where_she_is(d, player);
}

}  // namespace

// Stairs and prairie dirt have "air" in their ids too.
bool is_open_air(const NodeDef& def) { return !def.walkable && contains(def.name, "air"); }

void apply_fall_damage(Default& d, Player& player) {
  if (d.fall_ended.has(player)) {
    // Over once the body stands, even on an edge with air under its middle, where the walk on is a fall of her own;
    // and for one who flies, once she stops going down.
    const bool flies_on = d.engine.access.has(player, "fly") && player.velocity().y >= 0;
    if (flies_on || player.on_ground() || !over_open_air(d, player)) d.fall_ended.erase(player);
  } else if (d.jumped.has(player)) {
    double& fallen = d.player_vw[player];
    fallen += std::max(0.0, d.oldpos.get(player, player.pos()).y - player.pos().y);
    // Over anything else the hunger unit clears `jumped` at once, and the next turn charges.
    if (fallen > 0 && over_open_air(d, player) && comes_down(player)) return come_down_on_edge(d, player, fallen);
  } else {
    charge_where_she_is(d, player);
  }
  d.fall_to_edge.erase(player);
}

void charge_landed_fall(Default& d, Player& player) {
  // The dead have nothing left to pay, and the respawn forgets the fall.
  if (player.hp() == 0) return;
  // `jumped` is brought up to date only after the other units' turns, so a move later in the step of the landing finds
  // it still set; what lies under the player is what the hunger unit will see.
  if (d.jumped.has(player) && over_open_air(d, player) && !comes_down(player)) return;
  const double height = take_fall(d, player);
  if (height <= 0) return;
  // Read as the next step would, where she has come down to by then. She may be just above the water that she is
  // falling into, which counts; water under what holds her up does not.
  const NodePos next = node_at(player.next_fall(d.engine.step_seconds()));
  land(d, player, height, water_depth(d.engine.map, next));
}

void end_fall(Default& d, const Player& player) {
  d.player_vw[player] = 0;
  d.fall_ended.set(player);
}

}  // namespace hollowdeep
