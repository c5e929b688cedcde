#include "engine/objects/object.h"

#include "engine/objects/scene.h"

namespace hollowdeep {
namespace {

constexpr double kMostDamage = 1e9;

}  // namespace

Object::Object(bool is_player) : is_player_(is_player) {}

Object::~Object() = default;

bool Object::set_pos(Vec3 pos) {
  if (!scene_ || !is_finite(pos)) return false;
  Player* player = as_player(this);
  if (!player) {
    scene_->place(*this, pos);
    return true;
  }

  // What the place left still owes is settled there. One who has died, of that or of anything else, stays where it
  // happened until the respawn, whatever else would take the body away in the meantime.
  if (hp_ == 0) return false;
  scene_->server.moving(*player, pos);
  if (!scene_ || hp_ == 0) return false;

  // A vehicle left behind would carry its rider back, or hold it where it was.
  const Vec3 left = pos_;
  scene_->set_parent(*this, nullptr);
  put(pos);
  scene_->server.moved(*player, left);
  return true;
}

void Object::put(Vec3 pos) {
  scene_->place(*this, pos);
  if (Player* player = as_player(this)) {
    scene_->map.load(Area::around(node_at(pos_), 2).clipped_to(kWholeMap));
    player->come_to_rest();
  }
}

void Object::set_down(Vec3 pos) {
  scene_->place(*this, pos);
  if (Player* player = as_player(this)) player->come_to_rest();
}

void Object::set_velocity(Vec3 velocity) {
  if (velocity == velocity_ || !is_finite(velocity)) return;
  velocity_ = velocity;
  if (scene_) scene_->wake(*this);
}

void Object::set_acceleration(Vec3 acceleration) {
  if (acceleration == acceleration_ || !is_finite(acceleration)) return;
  acceleration_ = acceleration;
  if (scene_) scene_->wake(*this);
}

void Object::set_body(const Body& body) {
  if (body == body_ || !is_finite(body.box.min) || !is_finite(body.box.max)) return;
  if (scene_) {
    scene_->set_body(*this, body);
  } else {
    body_ = body;
  }
}

void Object::attach_to(Object& parent, Vec3 offset, Vec3 rotation) {
  if (!scene_ || !parent.scene_ || !is_finite(offset)) return;
  for (const Object* carrier = &parent; carrier; carrier = carrier->parent_)
    if (carrier == this) return;

  // A living player who gets on is moved to the seat as anything else moves her: what the place that she leaves still
  // owes is settled there first, and the way to the seat is no fall.
  Player* player = hp_ > 0 ? as_player(this) : nullptr;
  const Vec3 left = pos_;
  if (player) {
    scene_->server.moving(*player, parent.pos_ + offset);
    if (!scene_ || !parent.scene_ || hp_ == 0) return;
  }
  offset_ = offset;
  rotation_ = rotation;
  scene_->set_parent(*this, &parent);
  put(parent.pos_ + offset);
  if (player) scene_->server.moved(*player, left);
}

void Object::detach() {
  if (scene_) scene_->let_off(*this);
}

Object* Object::parent() const { return parent_ ? scene_->find(parent_->id_) : nullptr; }

int Object::damage_from(const Punch& punch) const {
  if (!punch.tool || armour_groups["immortal"]) return 0;

  double damage = 0;
  for (const auto& [group, amount] : punch.tool->damage_groups) damage += double(amount) * armour_groups[group] / 100;
  const double interval = punch.tool->full_punch_interval;
  if (punch.seconds_since_last && interval > 0) damage *= std::clamp(*punch.seconds_since_last / interval, 0.0, 1.0);
  if (const Player* player = as_player(punch.puncher)) damage *= player->physics.attack_power;
  return damage > 0 ? int(std::round(std::min(damage, kMostDamage))) : 0;
}

}  // namespace hollowdeep
