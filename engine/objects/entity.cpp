/*
 * Keeps an entity's HP at 0 or above, and passes removal and waking on to its scene; without a
 * scene, a punch does nothing.
 */
#include "engine/objects/entity.h"

#include "engine/objects/scene.h"

namespace hollowdeep {

Entity::Entity() : Object(false) {}

void Entity::set_yaw(double yaw) {
  if (std::isfinite(yaw)) yaw_ = yaw;
}

void Entity::set_hp(int hp, const HpCause&) { hp_ = std::max(hp, 0); }

void Entity::punch(Punch punch) {
  if (!scene_) return;
  punch.damage = damage_from(punch);
  set_hp(hp_ - punch.damage);
  scene_->log.guard(name_, [&] { on_punch(punch); });
  // Read after the hook, so an on_punch that raises the HP again saves the entity.
  if (hp_ == 0) remove();
}

void Entity::remove() {
  if (scene_) scene_->remove(*this);
}

void Entity::set_stepping(bool stepping) {
  if (std::exchange(stepping_, stepping) != stepping && scene_) scene_->wake(*this);
}

void Entity::set_kept(bool kept) { kept_ = kept; }

}  // namespace hollowdeep
