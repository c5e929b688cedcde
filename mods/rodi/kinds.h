#pragma once

#include "engine/objects/object.h"

// What all mobs, or all projectiles, of one kind have in common. A kind sets only what differs from the defaults here.
namespace hollowdeep::rodi {

class Mob;         // "mods/rodi/mob.h"
class Projectile;  // "mods/rodi/projectile.h"

enum class MobType { friendly = 1, calmed, hostile };

struct Drop {
  std::string name;
  int chance = 1;  // one in so many
  int min = 0, max = 0;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("name", name);
    visit("chance", chance);
    visit("min", min);
    visit("max", max);
  }
};

// First and last frames. In a state that has none, the mob goes on showing what it did.
struct MobAnimations {
  double speed_normal = 0, speed_run = 0;
  std::optional<Vec2> stand{}, walk{}, run{}, punch{}, jump{}, mine{}, mine_walk{}, sit{};
};

struct MobSounds {
  std::string random{}, damage{}, die{}, attack{};
};

struct MobKind {
  MobType mob_type = MobType::friendly;
  int hp_max = 10;
  Groups armor{{"fleshy", 100}};
  std::vector<Drop> drops{};
  int xp = 3;  // the hunter's reward goes by the drops instead

  // Looks
  std::string visual = "cube";
  std::string mesh{};
  std::vector<std::string> textures{};
  Vec2 visual_size{1, 1};
  bool makes_footstep_sound = false;
  MobAnimations animation{};
  MobSounds sounds{};
  std::string egg_texture{};
  int emits_light = 0;
  bool colouring = false;
  std::optional<int> colour{};

  // Movement
  Box collisionbox = kFullCube;
  bool physical = true;
  double walk_velocity = 1, run_velocity = 2;
  bool flying = false;
  double swim_depth = 1;  // how far below its position it feels for liquid

  // Fighting
  int view_range = 16;
  int attack_power = 2;
  std::optional<double> attack_power_percent{};           // of the target's HP, for special attacks
  std::function<void(Mob& mob, Vec3 aim)> attack_proc{};  // takes the place of the plain shot or punch
  std::string arrow{};
  double arrow_dist = 0;
  double shoot_interval = 1;
  double hostile_timer = 0;  // above 0: it calms down when this runs out
  bool ghost_hater = false;
  bool humanoid = false;  // wears armour and a weapon
  std::string skin{}, weapon{};

  // Harm from the surroundings
  double natural_damage_timer = -1;  // 0 starts the check that deals the three below
  int light_damage = 0, water_damage = 0, lava_damage = 0;
  bool disable_fall_damage = false;
  double fall_tolerance = 4;

  // Life
  double lifetimer = -1;    // seconds until it may despawn; -1 is never
  bool tamed = false;       // it never does
  double child = 0;         // seconds until a young one grows up
  std::string attractor{};  // the bait: an item or a group's name
  double attractor_dist_max = 5, lover_dist_max = 5;
  int horny_timer_max = 300;  // steps

  // Produce
  std::string produce{};       // an item, or "wool" for that of its colour
  int produce_num = 0;         // above 0: from none to so many; below 0: one
  std::string produce_item{};  // the tool that gets it
  bool produce_replace = false;
  bool auto_produce = false;
  bool can_produce = false;
  double produce_cooldown = 300;
  int food_max = 8;  // feedings that end the cooldown
  std::vector<std::string> textures_produced{};
  std::string mesh_produced{};
};

struct AmmoKind {
  std::string itemname{};  // what a spent one is picked up as
  int damage = 1;          // unless a mob shot it, whose attack power counts instead
  bool one_only = false;   // ended by the first object that it meets

  std::string visual = "sprite";
  std::string mesh{};
  std::vector<std::string> textures{"blocks_woods_common.png"};
  Vec2 visual_size{5, 5};
  Box collisionbox = kFullCube;

  std::function<void(Projectile&, Object&)> hit_object{};
  std::function<void(Projectile&, Vec3 pos, Node)> hit_node{};
  std::function<void(Projectile&, Vec3 from, Vec3 aim)> path{};   // sets a mob's shot moving, in place of the usual arc
  std::function<void(Projectile&, Vec3 pos, Vec3 target)> fly{};  // steers it in every step
};

}  // namespace hollowdeep::rodi
