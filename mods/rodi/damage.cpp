/*
 * Handles what hurts a mob: punches, its surroundings and falls. A punch first makes it fight back
 * or run, then kills it or plays its damage sound, and last wears the player's weapon. The punch's
 * own damage is not subtracted here, as on_punch only reads the HP left, while surroundings and
 * falls lower the HP themselves.
 */
#include "mods/default/functions/charge.h"
#include "mods/default/functions/tool_wear.h"
#include "mods/rodi/behaviour.h"
#include "mods/rodi/colours.h"
#include "mods/rodi/movement.h"

namespace hollowdeep::rodi {
namespace {

void react_to(Mob& mob, const Object& hitter) {
  hit(mob, hitter);
  if (mob.mob_type == MobType::hostile) {
    mob.destination.reset();
    mob.target = Target::of(hitter);
  } else {
    // Calmed mobs come here too. The aggressor is what makes act_friendly flee.
    mob.state = State::run;
    mob.aggressor = hitter.id();
  }
}

// Returns the rolls that succeeded, even those that then came to no items.
int drop_loot(Mob& mob) {
  Random& random = mob.engine.random;
  int successes = 0;
  for (const Drop& drop : mob.drops ? *mob.drops : mob.kind.drops) {
    if (!random.one_in(drop.chance)) continue;
    // Counted before the amount is rolled, because die passes the count on as the hunter's
    // experience: a pig, with drop chances of 2 and 1, is worth 1 or 2.
    ++successes;
    const std::string item = mob.colour && contains(drop.name, "_wool") ? wool_of_colour(*mob.colour) : drop.name;
    if (const int count = random.between(drop.min, drop.max); count > 0)
      mob.engine.actions.spawn_item(mob.pos(), {item, count});
  }
  return successes;
}

void reward(Default& default_, const Player& hunter, int experience) {
  if (has_got(default_, hunter, "hunter_spec")) {
    default_.services.changeXP(hunter, Skill::hunter, experience);
  } else {
    // An entry that is already there stays as it was.
    default_.got[hunter].try_emplace("kill_a_mob");
  }
}

void die(Mob& mob, const Player* killer) {
  const int successes = drop_loot(mob);
  if (killer) reward(mob.rodi.default_, *killer, successes);
  mob.play(mob.kind.sounds.die);
  // Comes last, since the steps above still read the mob and its position.
  mob.remove();
}

// The wear bar of an electric tool shows its charge, and other items have none.
void wear_weapon(Engine& engine, Player& player) {
  const ItemDef* def = engine.items.find(player.wielded().name);
  if (def && def->type == ItemType::tool && !def->extras.find<charge::Record>()) wear_wielded(engine, player);
}

void flinch(Mob& mob, int damage) {
  mob.set_hp(mob.hp() - damage);
  hit(mob, mob);
}

}  // namespace

void Mob::on_punch(const Punch& punch) {
  if (!punch.puncher) return;
  Player* player = as_player(punch.puncher);
  if (player) rodi.default_.statuses[*player].atack = true;

  react_to(*this, *punch.puncher);
  hp() == 0 ? die(*this, player) : play(kind.sounds.damage);
  if (player) wear_weapon(engine, *player);
}

void natural_damage(Mob& mob) {
  const MobKind& kind = mob.kind;
  const NodePos here = node_at(mob.pos());
  if (kind.light_damage > 0 && mob.engine.map.light(here) == max_light_level) flinch(mob, kind.light_damage);

  const Groups& groups = mob.engine.map.def(here).groups;
  if (kind.water_damage > 0 && groups["water"]) flinch(mob, kind.water_damage);
  if (kind.lava_damage > 0 && groups["lava"]) flinch(mob, kind.lava_damage);
}

void check_fall(Mob& mob) {
  // Until the mob has no vertical speed, old_pos keeps the height where it last had none. With a
  // tolerance of 4, a drop from 20 to 13.4 is 2.6 too far and costs 3 HP. On a first call old_pos
  // is empty, so the drop counts as 0.
  if (mob.velocity().y != 0) return;
  const double excess = mob.old_pos.value_or(mob.pos()).y - mob.pos().y - mob.kind.fall_tolerance;
  if (excess > 0) mob.set_hp(mob.hp() - to_int(std::round(excess)));
  mob.old_pos = mob.pos();
}

}  // namespace hollowdeep::rodi
