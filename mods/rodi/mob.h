#pragma once

#include "mods/default/player/wearer.h"
#include "mods/rodi/rodi.h"

namespace hollowdeep::rodi {

// Nothing in the game mines or sits yet; the numbers are stored with the mobs.
enum class State { stand, walk, run, attack, jump, mine, mine_walk, sit };

// Item ids; "" is an empty slot.
struct ArmourSet {
  std::string helm, torso, pants, boots;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("helm", helm);
    visit("torso", torso);
    visit("pants", pants);
    visit("boots", boots);
  }
};

// Whom a mob hunts or follows. It stays the target after it is gone.
struct Target {
  enum class Role {
    none,
    player,
    linked,   // a partner or a mother
    puncher,  // any other object; a mob cannot tell where that is
  };

  Role role = Role::none;
  ObjectId id{};

  static Target of(const Object& object) { return {object.is_player() ? Role::player : Role::puncher, object.id()}; }
  static Target linked(ObjectId mob) { return {Role::linked, mob}; }
  explicit operator bool() const { return role != Role::none; }
};

// The part of a mob that is stored with it. Fields named as in MobKind start from there.
struct MobRecord {
  explicit MobRecord(const MobKind& kind);

  int number = 0;  // its id, from spawn_mob
  MobType mob_type;
  State state = State::stand;
  double timer = 0;  // the decision clock
  double shoot_timer = 0, walk_time = 0;
  double lifetimer, hostile_timer, natural_damage_timer;
  bool tamed;

  bool follow = false;
  std::optional<NodePos> destination;
  std::optional<Vec3> old_pos;  // where it last stood

  std::optional<ArmourSet> armor_items;
  std::string weapon_item;
  std::optional<std::vector<Drop>> drops;  // in place of its kind's

  std::optional<int> colour;
  bool can_produce;
  std::optional<double> produce_timer;
  int food = 0;

  bool horny = false;
  int hornytimer = 0;
  double child;
  bool has_mother = false;  // only then does it grow up, even if she is gone
};

// Its behaviour is free functions: see movement.h and behaviour.h.
class Mob final : public Entity, public Wearer, public MobRecord {
 public:
  Mob(Rodi& rodi, const MobKind& kind);

  void on_activate(std::string_view static_data, double away) override;
  std::string static_data() const override;
  void on_step(double seconds) override;
  void on_punch(const Punch& punch) override;
  void on_rightclick(Player& clicker) override;

  int mob_id() const override { return number; }
  std::string skin() const override { return kind.skin; }
  std::string weapon() const override { return weapon_item; }

  void after_spawn();  // stands it still, and dresses a humanoid
  void play(const std::string& sound) const;
  Object* find_target() const;  // a player or a linked mob that is still there
  bool is_unwanted() const;     // hostile in a peaceful world

  Rodi& rodi;
  Engine& engine;
  const MobKind& kind;

  // These start afresh at every activation, because the objects and delayed calls that they wait for are not stored.
  Target target;
  ObjectId mother, aggressor;
  bool busy = false;                         // in a jump or a knock-back
  std::optional<int> lover;                  // the partner's number, until the birth
  bool fleeing = false;                      // the end of the flight is on its way
  bool in_water = false, in_water2 = false;  // wading, and in deep
  std::optional<int> oldcolour;              // the one that is shown
};

}  // namespace hollowdeep::rodi
