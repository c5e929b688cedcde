#pragma once

#include "engine/base/clock.h"
#include "engine/client/form.h"
#include "engine/client/hud.h"
#include "engine/content/inventory.h"
#include "engine/objects/object.h"

namespace hollowdeep {

struct Controls {
  bool up = false, down = false, left = false, right = false;
  bool jump = false, sneak = false, aux1 = false;
  bool LMB = false, RMB = false;

  bool walking() const { return up || down || left || right; }
  bool operator==(const Controls&) const = default;
};

struct Physics {
  double speed = 1, gravity = 1, jump = 1;
  bool sneak = true, sneak_glitch = false;
  double fall_tolerance = 0;
  double attack_power = 1;
  double efficiency = 1;  // multiplies dig times

  // The values that digging, punches and landings can work with as `efficiency`, `attack_power` or `fall_tolerance`.
  // Below 0 a dig would take negative time and a landing could hurt a player at rest; the bound keeps a dig time
  // within what the clock can count.
  static constexpr double kMostFactor = 1e9;
  static constexpr bool usable_factor(double value) { return value >= 0 && value <= kMostFactor; }

  bool operator==(const Physics&) const = default;
};

struct OpenForm {
  std::string name;
  std::string text;
  std::optional<NodePos> node{};  // set for a screen kept in node meta, whose text is read from there instead
};

// A connected player. Position, look, HP, breath and inventory are kept between visits; the rest starts afresh.
class Player final : public Object {
 public:
  static constexpr int kMaxHp = 20;
  static constexpr int kMaxBreath = 11;
  static constexpr double kEyeHeight = 1.625;

  // A new player has the lists `main` (32), `craft` (9, 3 wide) and `craftpreview` (1).
  Player(std::string name, const Items& items);

  const std::string& name() const { return name_; }

  // Every change is reported, with its cause where the caller gives one. Reaching 0 runs the death hooks.
  void set_hp(int hp, const HpCause& cause = {}) override;
  void punch(Punch punch) override;
  int breath() const { return breath_; }
  void set_breath(int breath);

  // Radians. At yaw 0 the player looks along +x and at pi/2 along +z; pitch pi/2 is straight up.
  double look_yaw() const { return look_yaw_; }
  double look_pitch() const { return look_pitch_; }
  Vec3 look_dir() const;
  void set_look(double yaw, double pitch);

  void push(Vec3 velocity);  // on top of walking; it fades
  bool on_ground() const { return on_ground_; }
  // Whether anything would hold the body up less than `depth` straight below its feet. Nothing moves.
  bool held_within(double depth) const;
  // Whether a node, and not another body, holds its feet up where they are.
  bool stands_on_a_node() const;

  int wield_slot() const { return wield_slot_; }  // of `main`
  void set_wield_slot(int slot);
  ItemStack wielded() const { return inventory.get("main", wield_slot_); }
  void set_wielded(ItemStack stack) { inventory.set("main", wield_slot_, std::move(stack)); }

  void tell(std::string_view text);  // a chat line to this player alone
  void show_form(std::string_view name, std::string_view text);
  void show_form(std::string_view name, const Form& form) { show_form(name, form.text()); }

  Inventory inventory;
  Controls controls;
  Physics physics;
  Hud hud;
  Sky sky;
  Colour nametag_colour{255, 255, 255, 255};
  std::string inventory_form;
  std::optional<OpenForm> open_form;
  std::optional<Millis> last_punch;  // when this player last punched something
  int node_rightclicks = 0;          // how many nodes have run their right-click action for this player
  // What became of an action of this player that a client would see come to nothing: why the game refused it, or what
  // it did out of sight. The game writes it; a console clears it before each command and shows it after.
  std::string quiet_outcome;
  // A hold at full HP, renewed each turn, undoes the harm of the turn before. While it holds, harm is not landed and
  // not reported, for the next renewal would undo it; but the harm since the last renewal adds up, and the blow that
  // makes it reach the player's HP kills, as it would have without the hold.
  void hold_hp(bool held) {
    hp_held_ = held;
    held_harm_ = 0;
  }
  bool hp_held() const { return hp_held_; }

 private:
  friend class Objects;
  friend class Object;

  bool hp_held_ = false;
  int held_harm_ = 0;  // kept off since the hold was last renewed

  enum class Medium { air, liquid, ladder, flight };

  void step(Millis step);
  void come_to_rest();
  Medium medium() const;
  Vec3 walking_velocity(Medium medium) const;
  double climbing_speed(Medium medium) const;
  double rising_speed(Medium medium, bool stood) const;  // keys, a jump or the speed that it has
  void move(double seconds);
  void land();
  void breathe(Millis step);
  void suffer_from_nodes(Millis step);

  std::string name_;
  int breath_ = kMaxBreath;
  int wield_slot_ = 1;
  double look_yaw_ = 0, look_pitch_ = 0;
  bool on_ground_ = false;
  Vec3 push_;
  double fallen_ = 0;  // since the top of the present fall
  Millis without_air_ = 0, with_air_ = 0, since_harm_ = 0;
};

inline Player* as_player(Object* object) {
  return object && object->is_player() ? static_cast<Player*>(object) : nullptr;
}

}  // namespace hollowdeep
