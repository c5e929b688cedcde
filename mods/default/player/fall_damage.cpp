#include "mods/default/player/fall_damage.h"

#include "mods/default/player/physics.h"

namespace hollowdeep {
namespace {

constexpr double kFreeFall = 3;
constexpr double kFreeFallPerWaterNode = 10;
constexpr double kUnderFeet = 1e-3;  // what holds her up ends at her feet, and lies in the node just under them

bool is_water(const Map& map, NodePos pos) { return contains(map.name(pos), "water"); }

int water_depth(const Map& map, NodePos top) {
  int depth = 0;
  while (is_water(map, top.below(depth))) ++depth;
  return depth;
}

// The water that she comes down into, the whole depth of it from its surface, however far her speed has taken her
// into it by the charge: even through it, into a rail, a snow layer or a web on its bed, where the water is over her
// feet. Or, over it, the water that she is coming down into. Under something that holds her up before she reaches it,
// the water is not where she lands.
int water_fallen_into(const Map& map, const Player& player) {
  NodePos at = node_at(player.pos());
  if (!is_water(map, at) && is_water(map, at.above())) {
    at = at.above();
  } else if (!is_water(map, at)) {
    at = at.below();
    const double surface = at.y + 0.5;
    if (!is_water(map, at) || player.held_within(player.pos().y - surface + kUnderFeet)) return 0;
  }
  while (is_water(map, at.above())) at = at.above();
  return water_depth(map, at);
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

// On what she rests on, she is charged as on its middle: by the height that she had fallen when her feet came into
// the node over the one that holds her up, as over its middle that node would have been the first under her feet that
// is no open air. The edge of a slab on the ground is higher than the ground under her middle, and would cost more.
// Never more than she has fallen: a landing on the middle of a thing over grass is charged as the grass has it.
double as_on_the_middle(const Default& d, const Player& player, double fallen) {
  const FallMarks* marks = d.fall_marks.find(player);
  if (!marks || !rests(player) || !player.stands_on_a_node()) return fallen;
  const int holding = node_at(raised(player.pos(), -kUnderFeet)).y;
  return std::min(fallen, marks->fallen_by(holding + 1).value_or(fallen));
}

// The height gathered so far, as on the middle of what she rests on, handed over once; 0 when there is none.
double take_fall(Default& d, const Player& player) {
  double& fallen = d.player_vw[player];
  const double height = fallen > 0 ? as_on_the_middle(d, player, std::exchange(fallen, 0)) : 0;
  d.fall_marks.erase(player);
  return height;
}

void land(Default& d, Player& player, double height, int water) {
  const double allowance = kFreeFall + kFreeFallPerWaterNode * water + physics_in_force(d, player).fall_tolerance;
  if (height <= allowance || d.isghost.has(player) || d.immortal_testers.has(player)) return;

  const int damage = to_int(height - allowance);
  d.engine.log.print(cat(player.name(), " got damaged:\t", damage));
  player.set_hp(player.hp() - damage, {.cause = "fall"});
}

// What has been gathered, with the water that she comes down into.
void charge_where_she_is(Default& d, Player& player) {
  if (const double height = take_fall(d, player)) land(d, player, height, water_fallen_into(d.engine.map, player));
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
    if (fallen == 0) d.fall_marks.erase(player);
    fallen += std::max(0.0, d.oldpos.get(player, player.pos()).y - player.pos().y);
    if (fallen > 0) d.fall_marks[player].mark(node_at(player.pos()).y, fallen);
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
  charge_where_she_is(d, player);
}

void end_fall(Default& d, const Player& player) {
  d.player_vw[player] = 0;
  d.fall_ended.set(player);
}

}  // namespace hollowdeep
