#pragma once

#include "engine/objects/object.h"

namespace hollowdeep {

struct Shelf;

// Units derive their entities from this. The constructor sets the starting body, appearance and HP; the entity is in
// the world, with its id and position, from on_activate onwards.
class Entity : public Object {
 public:
  const std::string& name() const { return name_; }

  // Radians. The entity faces (-sin yaw, cos yaw).
  double yaw() const { return yaw_; }
  void set_yaw(double yaw);

  void set_hp(int hp, const HpCause& cause = {}) final;
  void punch(Punch punch) final;
  void remove();

  // An entity that does not step gets no on_step, and costs nothing while it is at rest.
  void set_stepping(bool stepping);
  // An entity that is not kept vanishes when its block goes inactive, and at shutdown.
  void set_kept(bool kept);

  // Whether its own step brings it to rest after something else has set it moving, as a cart does on its rails.
  // Nothing else stops a body that is not physical.
  virtual bool stops_itself() const { return false; }
  // The way along which it carries a rider, as a vehicle: where room is too small for her to walk, she is let off
  // along this line alone. It faces this way, unless its kind knows better.
  virtual Vec3 heading() const { return {-std::sin(yaw_), 0, std::cos(yaw_)}; }

  // `static_data` is what the spawner passed or what static_data() gave; `away` is seconds spent in the map store.
  virtual void on_activate(std::string_view /*static_data*/, double /*away*/) {}
  virtual std::string static_data() const { return {}; }
  virtual void on_step(double /*seconds*/) {}
  virtual void on_punch(const Punch&) {}  // after the damage, and before an entity at 0 HP is removed
  virtual void on_rightclick(Player&) {}
  // Where the entity has no box now: what would give it one, for a console to tell. "" when nothing is known.
  virtual std::string when_it_has_a_box() const { return {}; }

 protected:
  Entity();

 private:
  friend class Objects;
  friend class Scene;
  friend class Shelves;

  enum class Motion {
    moving,
    still,   // nothing drives it
    lodged,  // its acceleration presses it against nodes
  };

  std::string name_;
  double yaw_ = 0;
  bool stepping_ = true;
  bool kept_ = true;
  Motion motion_ = Motion::moving;
  bool awake_ = false;  // on the list of those that a step visits
  Shelf* shelf_ = nullptr;
  std::string last_static_data_;
};

// An item lying in the world. A game that brings its own registers it under kName.
class ItemEntity : public Entity {
 public:
  static constexpr std::string_view kName = "__builtin:item";

  virtual void set_item(const ItemStack& stack) = 0;
  virtual ItemStack item() const = 0;
};

}  // namespace hollowdeep
