/*
 * Keeps a player's health, air and look, and sends the events that tell of them. Punches, drowning
 * and harmful nodes all go through `set_hp`, which decides whether the harm lands, reports it and
 * runs the death hook. `step` moves first, then handles breath, then harm from nodes, and looks at
 * `scene_` before each because the one before may have taken the player out of the world. Without
 * a scene the setters still work but report nothing.
 */
#include "engine/objects/player.h"

#include "engine/objects/scene.h"

namespace hollowdeep {
namespace {

// The position is the middle of the feet: the body reaches 0.3 to each side and 1.75 up.
constexpr Body kBody{.box = {{-0.3, 0, -0.3}, {0.3, 1.75, 0.3}}, .physical = true, .step_height = 0.5};
// Milliseconds for each point of breath. A full breath of 11 lasts 22 seconds and comes back from
// nothing in 5.5.
constexpr Millis kBreathLasts = 2000;
constexpr Millis kBreathReturns = 500;
constexpr Millis kHarmPeriod = 1000;

// Counts how many whole periods have passed, and keeps the remainder in `elapsed`.
int periods(Millis& elapsed, Millis step, Millis period) {
  // With 1800 elapsed, a step of 500 and a period of 2000 this returns 1 and leaves 300.
  const Millis total = elapsed + step;
  elapsed = total % period;
  return int(total / period);
}

}  // namespace

Player::Player(std::string name, const Items& items) : Object(true), inventory(items), name_(std::move(name)) {
  hp_ = kMaxHp;
  set_body(kBody);
  inventory.set_size("main", 32);
  inventory.set_size("craft", 9);
  inventory.set_width("craft", 3);
  inventory.set_size("craftpreview", 1);
}

void Player::set_hp(int hp, const HpCause& cause) {
  hp = std::clamp(hp, 0, kMaxHp);
  // Only losses are refused while damage is off; healing passes. Without a scene there is no
  // server to ask, so a stored HP is taken as it is.
  if (scene_ && hp < hp_ && !scene_->server.damage_enabled()) return;
  if (hp_held_ && hp < hp_) {
    // At 20 HP a blow of 12 is held back, and a further 8 brings the sum to 20 and kills.
    held_harm_ += hp_ - hp;
    if (held_harm_ < hp_) return;
    hp = 0;
  }
  // A player already at 0 does not die again.
  const bool dies = hp == 0 && hp_ > 0;
  const int change = hp - hp_;
  // Set before the events and the hook, so the hook sees 0 and may set a new HP itself.
  hp_ = hp;
  if (scene_ && change != 0)
    scene_->sink({.type = Event::Type::hp,
                  .player = name_,
                  .name = std::string(cause.cause),
                  .text = cause.by,
                  .change = change,
                  .hp = hp});
  if (!dies || !scene_) return;
  scene_->sink({.type = Event::Type::death, .player = name_});
  scene_->log.guard("death", [this] { scene_->server.died(*this); });
}

void Player::punch(Punch punch) {
  // A cause that the puncher names holds: a player's blast is a blast.
  HpCause cause{.cause = punch.cause};
  if (const Player* puncher = as_player(punch.puncher)) {
    if (cause.cause.empty()) cause.cause = "player";
    cause.by = puncher->name();
  } else if (const auto* entity = dynamic_cast<const Entity*>(punch.puncher)) {
    if (cause.cause.empty()) cause.cause = "entity";
    cause.by = entity->name();
  }
  set_hp(hp_ - damage_from(punch), cause);
}

void Player::set_breath(int breath) { breath_ = std::clamp(breath, 0, kMaxBreath); }

Vec3 Player::look_dir() const {
  const double level = std::cos(look_pitch_);
  // A unit vector: the level part shrinks with the cosine of the pitch, down to 0 when looking
  // straight up.
  return {level * std::cos(look_yaw_), std::sin(look_pitch_), level * std::sin(look_yaw_)};
}

void Player::set_look(double yaw, double pitch) {
  // Each angle is judged alone, so a bad yaw does not discard a good pitch.
  if (std::isfinite(yaw)) look_yaw_ = yaw;
  if (std::isfinite(pitch)) look_pitch_ = std::clamp(pitch, -kPi / 2, kPi / 2);
}

void Player::set_wield_slot(int slot) { wield_slot_ = std::max(slot, 1); }

void Player::tell(std::string_view text) {
  if (scene_) scene_->sink({.type = Event::Type::chat, .player = name_, .text = std::string(text)});
}

void Player::show_form(std::string_view name, std::string_view text) {
  if (!scene_) return;
  open_form = OpenForm{std::string(name), std::string(text)};
  scene_->sink({.type = Event::Type::form, .player = name_, .name = open_form->name, .text = open_form->text});
}

// Each of these can kill, and the death hooks can do anything.
void Player::step(Millis step) {
  // A carried player is moved by its carrier, through `Scene::place`.
  if (scene_ && !parent_) move(to_seconds(step));
  if (scene_) breathe(step);
  if (scene_) suffer_from_nodes(step);
}

void Player::breathe(Millis step) {
  // Only the node at the eyes counts, so a player can stand in shallow water and breathe.
  const int drowning = scene_->map.def(node_at(raised(pos(), kEyeHeight))).drowning;
  if (drowning <= 0) {
    without_air_ = 0;
    set_breath(breath_ + periods(with_air_, step, kBreathReturns));
    return;
  }
  with_air_ = 0;
  const int needed = periods(without_air_, step, kBreathLasts);
  // With 1 breath left and 3 periods passed, 2 are missing and cost twice the node's `drowning` in
  // HP. While breath lasts this is 0 or less.
  const int missing = needed - breath_;
  set_breath(breath_ - needed);
  if (missing > 0)
    set_hp(hp_ - missing * drowning, {.cause = "drowning", .by = scene_->map.name(node_at(raised(pos(), kEyeHeight)))});
}

void Player::suffer_from_nodes(Millis step) {
  int harm = 0;
  NodePos harming;
  for (const double height : {0.1, 0.9, kEyeHeight}) {
    const NodePos at = node_at(raised(pos(), height));
    // The worst of the three nodes counts, not their sum; between equals the lowest one is named
    // as the cause.
    if (const int here = scene_->map.def(at).damage_per_second; here > harm) harm = here, harming = at;
  }
  // The second runs on while the player is out of harm, or hopping in and out would be free.
  const int seconds = periods(since_harm_, step, kHarmPeriod);
  if (harm > 0 && seconds > 0) set_hp(hp_ - seconds * harm, {.cause = "node", .by = scene_->map.name(harming)});
}

}  // namespace hollowdeep
