#pragma once

#include "engine/base/box.h"
#include "engine/content/item_def.h"

namespace hollowdeep {

class Object;
class Objects;
class Scene;

// How an object is drawn.
struct Appearance {
  std::string visual = "sprite";
  std::string mesh;
  std::vector<std::string> textures;
  Vec2 visual_size{1, 1};
  Vec2 sprite_grid{1, 1};
  bool visible = true;
  bool makes_footstep_sound = false;
  double automatic_rotate = 0;
  std::string texture_modifier;
};

// How it moves and what it bumps into.
struct Body {
  Box box = kFullCube;  // one without volume cannot be aimed at
  bool physical = false;
  bool collides_with_objects = true;
  double step_height = 0;
  double weight = 5;

  bool can_be_aimed_at() const { return box.max.x != box.min.x || box.max.y != box.min.y || box.max.z != box.min.z; }
  bool operator==(const Body&) const = default;
};

struct Animation {
  Vec2 frames;  // first and last
  double speed = 15;
  double blend = 0;
};

// What changed an object's HP, where that is known: "fall", "mob", "player", "lava", "hunger", "drowning" and so on,
// and which player, entity or node it was.
struct HpCause {
  std::string_view cause{};
  std::string by{};
};

struct Punch {
  Object* puncher = nullptr;
  std::optional<double> seconds_since_last{};  // unset counts as a full interval
  const ToolCapabilities* tool = nullptr;
  Vec3 direction{};
  int damage = 0;            // filled in by the engine, for Entity::on_punch
  std::string_view cause{};  // of the harm to a player; if unset, "player" or "entity" after the puncher
};

// A player or an entity. A pointer to one is good until the end of the step; to keep one for longer, keep its id().
// Positions, velocities and accelerations that are not finite are ignored.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId id() const { return id_; }
  bool is_player() const { return is_player_; }
  bool is_gone() const { return gone_; }  // removed, unloaded or disconnected during this step

  Vec3 pos() const { return pos_; }  // a player's feet
  // Moving a player tells the server first, while it still stands where it was. A dead player, and one that this
  // kills, is not moved: it stays where it died until it respawns. Otherwise the move takes the player off any vehicle,
  // loads the land there, leaves it at rest and tells the server again. The way there counts as no fall. False when
  // nothing was moved.
  bool set_pos(Vec3 pos);
  Vec3 velocity() const { return velocity_; }
  void set_velocity(Vec3 velocity);
  Vec3 acceleration() const { return acceleration_; }
  void set_acceleration(Vec3 acceleration);
  const Body& body() const { return body_; }
  void set_body(const Body& body);

  int hp() const { return hp_; }
  // Bypasses armour, and never goes below 0. An entity at 0 stays until it is punched or removes itself.
  virtual void set_hp(int hp, const HpCause& cause = {}) = 0;
  // Deals the tool's damage through the armour groups.
  virtual void punch(Punch punch) = 0;

  // An attached object is carried at `offset` (in nodes) from its parent, and is freed when the parent goes.
  // Attaching an object to itself, or to something that it carries, does nothing. A vehicle may carry a player where
  // its body has no room; once detached, or freed, it is put at the nearest place where it fits.
  void attach_to(Object& parent, Vec3 offset = {}, Vec3 rotation = {});
  void detach();
  Object* parent() const;
  Vec3 attached_rotation() const { return rotation_; }

  Groups armour_groups{{"fleshy", 100}};  // percent of each kind of damage that is taken; `immortal` takes none
  Appearance appearance;
  Animation animation;

 protected:
  explicit Object(bool is_player);

  int damage_from(const Punch& punch) const;
  void put(Vec3 pos);       // set_pos for a player that may stay attached
  void set_down(Vec3 pos);  // where it is let off a vehicle, in land that is loaded already

  Scene* scene_ = nullptr;  // null before the object enters the world, and once it is gone
  int hp_ = 1;

 private:
  friend class Objects;
  friend class Player;
  friend class Scene;

  ObjectId id_;
  bool is_player_;
  bool gone_ = false;
  Vec3 pos_, velocity_, acceleration_;
  Body body_;
  Object* parent_ = nullptr;
  std::vector<Object*> carried_;
  Vec3 offset_, rotation_;
};

// The object as a Player or as some kind of entity; nullptr when it is something else, or null.
template <class Kind>
Kind* as(Object* object) {
  return dynamic_cast<Kind*>(object);
}

}  // namespace hollowdeep
