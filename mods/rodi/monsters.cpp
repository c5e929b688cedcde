/*
 * Builds the kinds of four hostile mobs and hands them to Rodi, together with two attacks of their
 * own. A kind is plain data; where it names an `attack_proc`, that function gets the mob and the
 * point it aims at. The wormhole moves its victim to another wormhole nearby, or else flings it to
 * a random spot and blasts a hollow there. The efreet spreads its fireballs over delayed calls, so
 * a volley goes on after the attack has returned.
 */
#include "mods/rodi/behaviour.h"
#include "mods/rodi/content.h"
#include "mods/rodi/projectile.h"

namespace hollowdeep::rodi {
namespace {

constexpr double kWormholeLink = 30;
constexpr Box kHumanoidBox{{-0.4, -1, -0.4}, {0.4, 0.8, 0.4}};

// Gives the last match in the order of the search, not the nearest one. The number keeps the mob
// from finding itself, since it is in range too.
Mob* other_wormhole(const Mob& mob) {
  Mob* last = nullptr;
  for (Object* object : mob.engine.objects.within(mob.pos(), kWormholeLink))
    if (Mob* other = as<Mob>(object); other && other->name() == mob.name() && other->number != mob.number) last = other;
  return last;
}

// The move comes first, and if it is refused the victim is neither hurt nor is anything blasted.
// The offset counts from `from`: up to 100 nodes along x and z, and up to 20 up or down.
void fling_into_hollow(Engine& engine, Player& victim, Vec3 from) {
  Random& random = engine.random;
  const NodePos offset{random.between(-100, 100), random.between(-20, 20), random.between(-100, 100)};
  if (!victim.set_pos(from + offset.centre())) return;

  // The victim may have landed inside solid ground. The 27 nodes around its new position are
  // loaded before they are blasted, so the area has to be worked out after the move.
  const Area hollow = Area::around(node_at(victim.pos()), 1);
  engine.map.load(hollow);
  for (const NodePos pos : hollow) engine.actions.blast_node(pos);
  // What withstands the blast (a full locked chest, the reincarnator) may stand where the victim came out.
  const std::optional<Vec3> room = engine.objects.room_near(victim, victim.pos(), hollow, node_at(victim.pos()));
  if (room && *room != victim.pos()) victim.set_pos(*room);
  // Rounding up leaves a living victim at least 1: from 20 health it keeps 5, and from 3 it keeps
  // 0.75, rounded to 1.
  victim.set_hp(int(std::ceil(victim.hp() * 0.25)), {.cause = "mob"});
}

// The victim comes out at another wormhole, or else anywhere.
void swallow(Mob& mob, Vec3 aim) {
  // The target may also be a linked mob, but only a player is swallowed. Without one the wormhole
  // goes back to walking.
  Player* victim = as_player(mob.find_target());
  if (!victim) {
    mob.state = State::walk;
    return;
  }

  Mob* exit = other_wormhole(mob);
  if (!exit) return fling_into_hollow(mob.engine, *victim, aim);
  victim->set_pos(exit->pos());
  // The share is taken from the health that is left, so at 20 the punch carries 15. At 2 it
  // carries 1.5, rounded to 2, which is all of it; the fling always leaves some.
  const std::optional<double> share = mob.kind.attack_power_percent;
  strike(*victim, *exit, share ? int(std::round(victim->hp() * *share)) : mob.kind.attack_power);
}

// The shots leave after 0, 1/3 and 2/3 of a second, at points one node apart along z. Those points
// are fixed when the volley starts, while the efreet's own position is read afresh for each shot.
void fire_volley(Mob& mob, Vec3 aim) {
  for (int i = -1; i <= 1; ++i) {
    mob.engine.after((i + 1) / 3.0, mob, [spot = aim + Vec3{1, 0, double(i)}](Mob& efreet) {
      Projectile* fireball = draw_arrow(efreet);
      if (!fireball) return;
      fireball->set_velocity(lobbed(spot - efreet.pos(), distance(spot, efreet.pos())));
      fireball->set_acceleration(kGravity);
    });
  }
}

// `attack_power_percent` is a fraction: 0.75 means three quarters of the victim's health.
MobKind wormhole() {
  return {
      .hp_max = 15,
      .armor = {{"fleshy", 60}},
      .drops = {{"default:antimatter", 2, 0, 1}},
      .mesh = "wormhole.b3d",
      .textures = {"mobs_wormhole.png"},
      .visual_size = {5, 5},
      .animation = {30, 40, Vec2{80, 120}, Vec2{80, 120}, Vec2{35, 64}, Vec2{0, 29}, Vec2{30, 35}},
      .collisionbox = {{-0.47, -1, -0.5}, {0.47, 1, 0.49}},
      .run_velocity = 1.8,
      .attack_power_percent = 0.75,
      .attack_proc = swallow,
      .water_damage = 2,
      .lava_damage = 5,
      .disable_fall_damage = true,
  };
}

// Has no `attack_proc`, only an arrow and a plain attack power. Rodi::spawn_mob picks no random
// weapon for this kind, so the bow named here stays.
MobKind skeleton() {
  return {
      .hp_max = 20,
      .drops = {{"default:white_bone", 1, 0, 3}, {"throwing:arrow", 1, 0, 2}},
      .mesh = "rodi_skeleton.x",
      .textures = {"mobs_skeleton.png", "trans.png", "trans.png"},
      .makes_footstep_sound = true,
      .animation = {30, 40, Vec2{0, 79}, Vec2{168, 187}, Vec2{230, 245}, Vec2{230, 230}, Vec2{235, 235}},
      .collisionbox = kHumanoidBox,
      .run_velocity = 1.8,
      .swim_depth = 0.1,
      .attack_power = 3,
      .arrow = "rodi:arrow",
      .arrow_dist = 8,
      .shoot_interval = 1.2,
      .humanoid = true,
      .skin = "mobs_skeleton.png",
      .weapon = "throwing:bow_wood",
      .light_damage = 3,
      .lava_damage = 5,
  };
}

MobKind zombie() {
  return {
      .hp_max = 20,
      .drops = {{"default:rotten_flesh", 1, 0, 3}},
      .mesh = "shellgear_zombie.x",
      .textures = {"mobs_zombie.png", "trans.png", "trans.png"},
      .makes_footstep_sound = true,
      .animation = {30, 40, Vec2{0, 79}, Vec2{168, 187}, Vec2{230, 244}, Vec2{230, 230}, Vec2{235, 245}},
      .collisionbox = kHumanoidBox,
      .run_velocity = 1.8,
      .swim_depth = 0.1,
      .attack_power = 3,
      .humanoid = true,
      .skin = "mobs_zombie.png",
      .light_damage = 4,
      .lava_damage = 5,
  };
}

// Because it flies, set_velocity gives it no gravity and a jump or knock-back ends with its
// vertical speed at zero.
MobKind efreet() {
  return {
      .hp_max = 20,
      .drops = {{"default:fireball", 1, 0, 1}},
      .mesh = "rodi_efreet.x",
      .textures = {"mobs_flaming.png"},
      .visual_size = {4, 4},
      .animation = {25, 25, Vec2{0, 20}, Vec2{30, 60}, Vec2{70, 100}, Vec2{110, 125}, Vec2{0, 20}},
      .collisionbox = {{-0.4, -0.5, -0.4}, {0.4, 0.5, 0.4}},
      .walk_velocity = 0.2,
      .flying = true,
      .view_range = 32,
      .attack_proc = fire_volley,
      .arrow = "rodi:fireball",
      .arrow_dist = 16,
      .shoot_interval = 5,
      .water_damage = 5,
      .disable_fall_damage = true,
      .fall_tolerance = 400,
  };
}

}  // namespace

void register_monsters(Rodi& rodi) {
  // Sets what the hostile kinds share, replacing whatever a builder put into these three fields.
  const auto add = [&](std::string_view name, MobKind kind) {
    kind.mob_type = MobType::hostile;
    kind.visual = "mesh";
    kind.natural_damage_timer = 0;
    rodi.register_mob(name, std::move(kind));
  };
  add("rodi:wormhole", wormhole());
  add("rodi:skeleton", skeleton());
  add("rodi:zombie", zombie());
  add("rodi:efreet", efreet());
}

}  // namespace hollowdeep::rodi
