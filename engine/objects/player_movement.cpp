/*
 * Moves a player for one step. `move` finds the medium, builds a velocity from keys, look, push
 * and earlier fall or jump, adds gravity in air, and lets the collider say how far the body gets.
 * What was not blocked is kept as velocity and push for the next step, and the height fallen is
 * summed up until `land` turns it into harm. Most of this needs a scene, which `Player::step`
 * checks before it calls `move`.
 */
#include "engine/objects/player.h"
#include "engine/objects/scene.h"

namespace hollowdeep {
namespace {

// Nodes and seconds.
constexpr double kGravity = 10;
constexpr double kWalkSpeed = 4;
constexpr double kJumpSpeed = 5;  // reaches 1.25
constexpr double kClimbSpeed = 2;
constexpr double kSinkSpeed = 1;
constexpr double kHarmlessFall = 3;

constexpr double kSneakFactor = 1.0 / 3;
constexpr double kSwimFactor = 0.5;
constexpr double kFastFactor = 3;

// After one second a push is down to e^-3, about 5 percent.
constexpr double kPushFadeRate = 3;
// Fading alone would never reach 0, and sneaking keeps to an edge only when the push is exactly 0.
constexpr double kFaintestPush = 0.05;

// The sine and cosine of a right angle are not quite 0, which would carry a player off a node's centre line.
double tidy(double component) { return std::abs(component) < 1e-12 ? 0 : component; }

}  // namespace

void Player::push(Vec3 velocity) {
  // Riders take no push, and a sum that is not finite is dropped whole so it cannot spoil the
  // position.
  if (is_finite(push_ + velocity) && !parent_) push_ += velocity;
}

void Player::come_to_rest() {
  velocity_ = push_ = {};
  fallen_ = 0;
  on_ground_ = scene_ && scene_->collider.stands(*this);
}

Player::Medium Player::medium() const {
  // The order decides: flight overrides all, and a ladder under water is climbed, not swum.
  if (scene_->server.has_privilege(*this, "fly")) return Medium::flight;
  const NodeDef& at_feet = scene_->map.def(node_at(pos_));
  const NodeDef& at_waist = scene_->map.def(node_at(raised(pos_, 0.9)));
  if (at_feet.climbable || at_waist.climbable) return Medium::ladder;
  const bool wet = at_feet.liquid.type != Liquid::Type::none || at_waist.liquid.type != Liquid::Type::none;
  return wet ? Medium::liquid : Medium::air;
}

Vec3 Player::walking_velocity(Medium medium) const {
  if (!controls.walking()) return {};
  const Vec3 ahead{tidy(std::cos(look_yaw_)), 0, tidy(std::sin(look_yaw_))};
  // `ahead` turned by a quarter: at yaw 0 ahead is +x and left is +z.
  const Vec3 left{-ahead.z, 0, ahead.x};

  double speed = kWalkSpeed * physics.speed;
  if (scene_->server.has_privilege(*this, "fast")) speed *= kFastFactor;
  if (medium == Medium::liquid) speed *= kSwimFactor;
  // Slows walking only, since in the other media the sneak key means down.
  if (medium == Medium::air && controls.sneak && physics.sneak) speed *= kSneakFactor;
  // Normalized, so that walking diagonally is no faster than straight.
  return normalized(ahead * (controls.up - controls.down) + left * (controls.left - controls.right)) * speed;
}

// Wherever the keys, and not gravity, decide the vertical speed.
double Player::climbing_speed(Medium medium) const {
  // 1 up, -1 down, and 0 when both keys or neither are held.
  const int wanted = controls.jump - controls.sneak;
  if (medium == Medium::liquid && wanted == 0) return -kSinkSpeed * physics.gravity;
  if (medium != Medium::flight) return wanted * kClimbSpeed;
  return wanted * kWalkSpeed * physics.speed * (scene_->server.has_privilege(*this, "fast") ? kFastFactor : 1);
}

void Player::move(double seconds) {
  // Unloaded land has no nodes to collide with, so the player waits in place.
  if (!scene_->map.is_loaded(node_at(pos_))) return;
  const Medium medium = this->medium();
  const bool stood = scene_->collider.stands(*this);

  const Vec3 before = raised(walking_velocity(medium) + push_, rising_speed(medium, stood));
  const double gain = medium == Medium::air ? -kGravity * physics.gravity * seconds : 0;
  if (medium == Medium::air) push_.y = 0;  // it is part of the jump or fall from here on
  // Half the gain gives the mean speed over the step: a jump at 5 with a step of 0.1 s gains -1
  // and rises 4.5 * 0.1 = 0.45.
  const Vec3 by = raised(before, gain / 2) * seconds;
  if (!is_finite(by)) return;

  // A player who jumps or falls gets no step height, or it would be lifted onto ledges in mid-air.
  const bool walks = stood && by.y <= 0 && medium == Medium::air;
  const MoveResult result =
      scene_->collider.move(*this, {.by = by,
                                    .step_height = walks || medium != Medium::air ? body_.step_height : 0,
                                    .keep_to_ground = walks && controls.sneak && physics.sneak && push_ == Vec3{}});

  const double drop = pos_.y - result.pos.y;
  scene_->place(*this, result.pos);
  // Blocked directions lose their speed, so gravity does not pile up while standing.
  velocity_ = result.without_blocked(raised(before, gain));
  push_ = result.without_blocked(push_) * std::exp(-kPushFadeRate * seconds);
  if (length(push_) < kFaintestPush) push_ = {};

  // Rising counts against the fall and the sum stops at 0, so it measures from the highest point.
  // Ending in water or on a ladder clears it, and so breaks the fall.
  fallen_ = medium == Medium::air && this->medium() == Medium::air ? std::max(0.0, fallen_ + drop) : 0;
  on_ground_ = scene_->collider.stands(*this);
  // Last, because the harm can kill, and the death hook may take the player out of the scene.
  if (on_ground_ || (result.blocked[1] && by.y < 0)) land();
}

double Player::rising_speed(Medium medium, bool stood) const {
  if (medium != Medium::air) return climbing_speed(medium);
  // Not while still rising, or a held key would add a second jump to the first.
  return stood && controls.jump && velocity_.y <= 0 ? kJumpSpeed * physics.jump : velocity_.y;
}

bool Player::held_within(double depth) const {
  if (!scene_ || !scene_->map.is_loaded(node_at(pos_))) return false;
  // A trial move that is not applied: stopping short of the full depth means something is there.
  return scene_->collider.move(*this, {.by = {0, -depth, 0}}).pos.y > pos_.y - depth;
}

bool Player::stands_on_a_node() const {
  return scene_ && scene_->map.is_loaded(node_at(pos_)) && scene_->collider.underfoot(*this) == Underfoot::node;
}

void Player::land() {
  constexpr double kRounding = 1e-6;  // a fall is the sum of many steps
  // A fall of 3.9 does nothing, 4 costs 1 HP and 7.5 costs 4. The fall is cleared even when
  // harmless, so the next one starts at 0.
  const double excess = std::exchange(fallen_, 0) - kHarmlessFall - physics.fall_tolerance + kRounding;
  // Capped before the conversion, since a huge fall would not fit an int.
  if (excess >= 1) set_hp(hp_ - int(std::min<double>(excess, kMaxHp)), {.cause = "fall"});
}

}  // namespace hollowdeep
