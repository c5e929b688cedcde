/*
 * Registers the mod's content and makes its mobs and projectiles. Each kind is first stored in a
 * map, and the entities made from it refer to that entry instead of owning a copy. Other mods
 * reach spawn_mob through the service that the constructor sets.
 */
#include "mods/rodi/rodi.h"

#include "mods/rodi/content.h"
#include "mods/rodi/gear.h"
#include "mods/rodi/projectile.h"
#include "mods/rodi/spawn_rules.h"

namespace hollowdeep::rodi {

Rodi::Rodi(Engine& engine, Default& default_)
    : engine(engine), default_(default_), armour_materials(find_armour_materials(engine.items)) {
  register_light_nodes(engine.items);
  register_projectiles(*this);
  register_farm_animals(*this);
  register_monsters(*this);
  register_elementals(*this);
  register_eggs(*this);
  register_spawn_rules(*this);
  register_commands(*this);
  // The service keeps `this`, so it must not be called after the Rodi is gone.
  default_.services.spawn_mob = [this](Vec3 pos, std::string_view name) { return spawn_mob(pos, name); };
}

void Rodi::register_mob(std::string_view name, MobKind kind) {
  // Every mob of this kind holds a reference to the stored entry, so the entry must stay in place
  // while they live.
  const MobKind& kept = defs[std::string(name)] = std::move(kind);
  engine.objects.register_entity<Mob>(name, *this, kept);
  if (kept.child == 0) registered_mobs.emplace_back(name);
}

void Rodi::register_ammo(std::string_view name, AmmoKind kind) {
  const AmmoKind& kept = ammo_[std::string(name)] = std::move(kind);
  engine.objects.register_entity<Projectile>(name, *this, kept);
}

Mob* Rodi::spawn_mob(Vec3 pos, std::string_view name) {
  if (!defs.contains(name) || !can_spawn(name)) return nullptr;
  Mob* mob = as<Mob>(engine.objects.spawn(name, pos));
  if (!mob) return nullptr;

  // Ids start at 1, which leaves 0 for a mob that has not been numbered.
  mob->number = next_mob_id();
  if (mob->kind.humanoid) {
    const ArmourSet armour = pick_rnd_armour(engine.random, armour_materials);
    const bool keeps_its_bow = name == "rodi:skeleton";
    randomize(*mob, armour, keeps_its_bow ? std::nullopt : pick_rnd_weapon(engine.random, engine.items));
  }
  return mob;
}

Projectile* Rodi::add_projectile(std::string_view name, Vec3 pos, const Object& master) {
  Projectile* projectile = ammo_.contains(name) ? as<Projectile>(engine.objects.spawn(name, pos)) : nullptr;
  // The master must be set before the first step, because a projectile that finds no shooter
  // removes itself.
  if (projectile) projectile->master = master.id();
  return projectile;
}

}  // namespace hollowdeep::rodi
