/*
 * Runs a rideable cart along rails and provides the item that places it. A punch only stores a
 * push; the next step takes it up and steers, and without a push the cart is steered when it has
 * moved on since the last time. Steering asks the track for a way, bends the velocity onto it,
 * sets the acceleration and leaves the movement in between to the engine. The position and way of
 * the last steering are kept, since overshoots, bends and barred turns are judged against them.
 */
#include "mods/default/crafting/item_rows.h"
#include "mods/default/crafting/recipe_rows.h"
#include "mods/default/functions/numbers.h"
#include "mods/default/player/getting_off.h"
#include "mods/default/player/model.h"
#include "mods/railrunner/railrunner.h"
#include "mods/railrunner/track.h"

namespace hollowdeep::railrunner {
namespace {

constexpr std::string_view kCart = "carts:cart";

constexpr double speed_max = 10;  // on each axis
constexpr double kPush = 4, kTooFastToPush = 6, kCrawl = 0.9;
constexpr double kSlope = 1.8, kFriction = 0.4, kHandbrake = 1.2, kRailGain = 8;

// A cart on rails moves along one horizontal axis, so the sum is its speed there: (0, 0, -5) gives
// 5. The vertical part on a slope is left out.
double ground_speed(Vec3 velocity) { return std::abs(velocity.x) + std::abs(velocity.z); }
double largest_part(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// The engine moves the cart. It is steered only at each node centre that it passes, and after a push.
class Cart final : public Entity {
 public:
  explicit Cart(Default& default_) : default_(default_) {
    set_body({.box = {{-0.5, -0.8, -0.5}, {0.5, 0.5, 0.5}}});
    appearance = {.visual = "mesh", .mesh = "minecart.x", .textures = {"textures_minecart.png"}};
    armour_groups = {{"immortal", 1}, {"blast_resist", 3}};
  }

  // The rider's own click gets them off if that is allowed. Anyone else's click does nothing while
  // the seat is taken.
  void on_rightclick(Player& clicker) override {
    const Player* rider = driver();
    if (rider == &clicker) return may_get_off(default_, clicker) ? unseat_driver() : void();
    if (rider) return;
    driver_ = clicker.id();
    clicker.attach_to(*this, {0, 0.6, -0.2});
    player_set_animation(default_, clicker, "sit", 30);
  }

  // Sneaking turns the cart back into an item, whoever sits in it. The driver can't push beyond a
  // ground speed of 6, but a bystander can at any speed.
  void on_punch(const Punch& punch) override {
    const Player* player = as_player(punch.puncher);
    if (!player) return;
    if (player->controls.sneak) return take_back();
    if (player != driver() || ground_speed(velocity()) <= kTooFastToPush) push(*player, punch);
  }

  bool stops_itself() const override { return true; }

  // Along its rails: the way it last went, else the way the rails run on from its node.
  Vec3 heading() const override {
    if (old_way_) return old_way_.direction.centre();
    const NodePos here = node_at(pos());
    for (const NodePos side : {NodePos{1, 0, 0}, NodePos{-1, 0, 0}, NodePos{0, 0, 1}, NodePos{0, 0, -1}})
      for (const int rise : {0, -1, 1})
        if (is_rail(engine_.map, here + side + NodePos{0, rise, 0})) return side.centre();
    return Entity::heading();
  }

  void on_step(double) override {
    // Taking the push out of push_ makes it count for one step only.
    const auto push = std::exchange(push_, std::nullopt);
    // Node centres lie on whole coordinates, so the floored position changes just as a centre is
    // passed: from x = 4.9 to 5.1 it goes from 4 to 5. A cart at rest is skipped too, unless it
    // was pushed.
    if (!push && (velocity() == Vec3{} || (old_pos_ && floored(pos()) == floored(*old_pos_)))) return;
    steer(pos(), velocity() + push.value_or(Vec3{}));
  }

 private:
  // The one who sits in it now. A driver who left, died or was taken off by other means gave the seat up.
  Player* driver() const {
    Player* rider = engine_.objects.player(driver_);
    return rider && rider->parent() == this ? rider : nullptr;
  }

  void unseat_driver() {
    // Look the rider up before clearing driver_, because driver() goes by that id.
    Player* rider = driver();
    driver_ = {};
    if (!rider) return;
    rider->detach();
    player_set_animation(default_, *rider, "stand", 30);
  }

  void take_back() {
    // may_get_off is not asked on this path, so the attachment entry is erased here, while
    // driver() still finds the rider.
    if (const Player* rider = driver()) default_.player_attached.erase(*rider);
    unseat_driver();
    engine_.actions.spawn_item(pos(), kCart);
    remove();
  }

  void push(const Player& player, const Punch& punch) {
    NodePos heading = velocity_to_dir(punch.direction);
    // A punch straight down or up has no horizontal direction. The player's facing is used then,
    // one facedir step on, and the remainder wraps 3 round to 0.
    if (heading.x == 0 && heading.z == 0) heading = facedir_to_dir((dir_to_facedir(player.look_dir()) + 1) % 4);
    const Way way = get_rail_direction(engine_.map, pos(), heading);
    if (!way) return;

    // Quick punches push less: half a second after the last one, with an interval of 1, the push
    // is 4 * 0.5 / 1 = 2. A first punch has no earlier one and gets the full 4.
    const double interval = punch.tool ? punch.tool->full_punch_interval : 1;
    const double since = punch.seconds_since_last.value_or(interval);
    push_ = way.direction.centre() * (since < interval ? kPush * since / interval : kPush);
    // With no old position, the next steering skips its overshoot test and starts from where the
    // cart is.
    old_pos_.reset();
  }

  // Works on copies of position and speed and writes both back at the end. The order matters: the
  // way is chosen first, the bend then changes speed and position, and the pull is worked out from
  // the results.
  void steer(Vec3 at, Vec3 speed) {
    const Player* rider = driver();
    const Controls keys = rider ? rider->controls : Controls{};
    // Captures `at` by reference, so a call made after the overshoot correction looks from the
    // corrected place.
    const auto way_from = [&](NodePos heading) {
      return get_rail_direction(engine_.map, at, heading, keys, old_way_.thrown);
    };

    Way way;
    // More than 1.1 on one axis means that a node centre was skipped. If the old direction has no
    // rail from here, the cart goes back to one node past its last steering: last at x = 5, now at
    // 6.3, it is put at 6 and finds the bend there.
    if (old_pos_ && largest_part(at - *old_pos_) > 1.1) {
      way = way_from(old_way_.direction);
      if (!way) at = *old_pos_ + old_way_.direction.centre();  // it shot past a bend or the end
    }
    // On level track a speed below 0.9 drops to 0. With both axes at 0 there is no heading, hence
    // no way, and the cart comes to rest. On a slope speed.y is not 0, so a cart that slows down
    // there can still roll back.
    for (const int axis : {0, 2})
      if (speed.y == 0 && std::abs(speed[axis]) < kCrawl) speed[axis] = 0;
    if (!way) way = way_from({get_sign(speed.x), get_sign(speed.y), get_sign(speed.z)});

    // Without a way the direction is all 0, so the acceleration set next is 0 as well.
    way ? follow_bends(way.direction, at, speed) : void(speed = {});
    set_acceleration(way.direction.centre() * pull_along(way.direction, at, speed, keys));
    old_pos_ = at;
    old_way_ = way;

    for (const int axis : {0, 1, 2}) speed[axis] = std::clamp(speed[axis], -speed_max, speed_max);
    face(way.direction);
    set_velocity(speed);
    set_pos(at);
  }

  // Carries the speed round a corner. Coming along z at -5 and turning to +x, the cart gets
  // speed.x = 5 and speed.z = 0, and its z is set to the node's centre so that it runs on the new
  // rails. Nothing moves across while the axis stays the same.
  void follow_bends(NodePos direction, Vec3& at, Vec3& speed) const {
    for (const auto& [along, across] : {std::pair(0, 2), std::pair(2, 0)}) {
      if (direction[along] == 0 || old_way_.direction[across] == 0) continue;
      // A cart that stood on a bend is pushed off along its new axis already.
      speed[along] = direction[along] * std::abs(speed[across] != 0 ? speed[across] : speed[along]);
      speed[across] = 0;
      at[across] = node_coordinate(at[across]);
    }
    // Along the rails, whatever else has pushed it: a blast may throw a resting cart downwards.
    speed.y = direction.y * ground_speed(speed);
    // Where a slope begins or ends, the cart starts from the node's centre, so that its height
    // fits the rails ahead.
    if (direction.y != old_way_.direction.y) at = node_at(at);
  }

  // The acceleration along the direction of travel, negative when it slows the cart. A plain level
  // rail gives -0.4, or -1.6 with the handbrake; uphill gives -1.8 - 0.4 = -2.2 and downhill 1.4.
  // A rail with a value of its own replaces friction and handbrake: 0.5 adds 0.5 * 8 = 4, until
  // the cart is at top speed.
  double pull_along(NodePos direction, Vec3 at, Vec3 speed, const Controls& keys) const {
    const double slope = -kSlope * direction.y;
    const double rail = parse_number(engine_.map.read_meta(node_at(at)).get("cart_acceleration")).value_or(0);
    if (rail == 0) return slope - kFriction - (keys.down && ground_speed(speed) > kHandbrake ? kHandbrake : 0);
    return rail > 0 && largest_part(speed) >= speed_max ? slope : slope + rail * kRailGain;
  }

  void face(NodePos direction) {
    set_yaw(direction.x < 0 ? 0.5 * kPi : direction.x > 0 ? 1.5 * kPi : direction.z < 0 ? kPi : 0);
    const double frame = direction.y < 0 ? 1 : direction.y > 0 ? 2 : 0;
    // The first and last frame are the same, which holds the model in one pose: level, nose down
    // or nose up.
    animation = {{frame, frame}, 1};
  }

  Default& default_;
  // Initialised from default_, so it must stay declared after it.
  Engine& engine_ = default_.engine;
  ObjectId driver_;
  std::optional<Vec3> push_;     // added in the next step
  std::optional<Vec3> old_pos_;  // where it was last steered
  Way old_way_;
};

// Accepts a click on a rail or on the node beneath one. The item is used up only when the cart was
// really spawned.
void place_cart(Engine& engine, ItemStack& stack, Player&, const Pointed& pointed) {
  if (!pointed.is_node()) return;
  const NodePos pos = is_rail(engine.map, pointed.under) ? pointed.under : pointed.above;
  if (is_rail(engine.map, pos) && engine.objects.spawn(kCart, raised(pos, 0.3))) stack.take();
}

}  // namespace

void register_cart(Default& default_) {
  Engine& engine = default_.engine;
  engine.objects.register_entity<Cart>(kCart, default_);

  ItemDef item = item_from({kCart, "Cart"});
  item.inventory_image = inventory_cube("textures_cart_top.png", "textures_cart_front.png", "textures_cart_side.png");
  item.wield_image = "textures_cart_side.png";
  item.on_place = std::bind_front(place_cart, std::ref(engine));
  register_item(engine, item);
  add_recipe(engine.recipes, {kCart, "S.S/SSS", {{'S', "default:steel_ingot"}}});
}

}  // namespace hollowdeep::railrunner
