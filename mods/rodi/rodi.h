#pragma once

#include "mods/default/default.h"
#include "mods/rodi/kinds.h"

namespace hollowdeep::rodi {

// The creatures of the world, and the projectiles that they and the players' bows shoot.
class Rodi {
 public:
  Rodi(Engine& engine, Default& default_);
  Rodi(const Rodi&) = delete;

  void register_mob(std::string_view name, MobKind kind);
  void register_ammo(std::string_view name, AmmoKind kind);

  // The one way for a mob to get its gear, and its id at once; one made otherwise is numbered when it first wants to
  // breed. Null when none was made.
  Mob* spawn_mob(Vec3 pos, std::string_view name);
  int next_mob_id() { return ++last_id_; }
  // The population check. There is no cap: spawn rules and spawners watch their own surroundings.
  bool can_spawn(std::string_view /*name*/) const { return true; }

  // A projectile ("rodi:arrow") at rest, for the caller to set moving. It strikes in the name of `master`, and vanishes
  // when that does. Null when none was made.
  Projectile* add_projectile(std::string_view name, Vec3 pos, const Object& master);

  Engine& engine;
  Default& default_;

  // Filled by tnt. An explosion that is charged to `effector`.
  std::function<void(Vec3 pos, Object& effector, double power, double fire)> boom = [](auto&&...) {};

  NameMap<MobKind> defs;
  std::vector<std::string> registered_mobs;   // the adult kinds, in registration order
  std::vector<std::string> armour_materials;  // as item ids spell them

  std::vector<std::function<void()>> spawn_attempts;  // picked by the spawn rules in this step

  // By substring of the name
  const NodeSet liquids = engine.items.containing("liquid");
  const NodeSet water = engine.items.containing("water");
  const NodeSet lava = engine.items.containing("lava");
  // By group
  const NodeSet liquid_group = engine.items.nodes({"group:liquid"});
  const NodeSet lights = engine.items.nodes({"group:rodi_light"});

 private:
  NameMap<AmmoKind> ammo_;
  int last_id_ = 0;  // ids start again in every run
};

// "sheep" for "rodi:sheep".
constexpr std::string_view kind_name(std::string_view id) { return id.substr(id.find(':') + 1); }

}  // namespace hollowdeep::rodi
