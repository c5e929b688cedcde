/*
 * Adds a boat entity that a player can sit in and steer, and the item that sets it on water. Each
 * step takes the speed from the real velocity, adds the rower's keys, subtracts drag and then
 * chooses the vertical motion from the water around the hull. The rower is held as an object id
 * and checked again at each use, so nothing has to tell the boat that its player has gone. Only
 * the speed is saved, not the rower.
 */
#include "mods/boats/boats.h"

#include "mods/default/crafting/item_rows.h"
#include "mods/default/functions/numbers.h"
#include "mods/default/player/getting_off.h"

namespace hollowdeep::boats {
namespace {

constexpr std::string_view kBoat = "boats:boat";

// Changes of speed are per step.
constexpr double kStroke = 0.1, kBackStroke = 0.08, kDrag = 0.02, kTopSpeed = 4.5;
// 1.5 degrees, which row() multiplies by 1 + seconds: one key held through a step of 0.1 s turns
// the boat by 1.65 degrees.
constexpr double kTurn = kPi / 120;

bool is_water(const Map& map, Vec3 pos) { return map.def(node_at(pos)).groups["water"]; }

class Boat final : public Entity {
 public:
  Boat(Engine& engine, const Default& default_) : engine_(engine), default_(default_) {
    set_body({.box = {{-0.6, -0.4, -0.6}, {0.6, 0.3, 0.6}}, .physical = true});
    appearance = {.visual = "mesh", .mesh = "boat.x", .textures = {"blocks_woods_common.png"}};
    armour_groups = {{"immortal", 1}};
  }

  void on_activate(std::string_view static_data, double) override { v_ = parse_number(static_data).value_or(0); }
  std::string static_data() const override { return format_number(v_); }

  // A click by a second player while the seat is taken does nothing.
  void on_rightclick(Player& clicker) override {
    const Player* seated = rower();
    if (seated == &clicker) {
      if (!may_get_off(default_, clicker)) return;
      driver_ = {};
      clicker.detach();
    } else if (!seated) {
      driver_ = clicker.id();
      clicker.attach_to(*this, {0, 0.5, 0});
      set_yaw(clicker.look_yaw());
    }
  }

  // It rows along (cos yaw, sin yaw), across the way that the engine takes it to face.
  Vec3 heading() const override { return {std::cos(yaw()), 0, std::sin(yaw())}; }

  // Any punch removes the boat, but only a player gets the item for it.
  void on_punch(const Punch& punch) override {
    remove();
    if (Player* player = as_player(punch.puncher)) engine_.give_or_drop(*player, kBoat);
  }

  void on_step(double seconds) override {
    // The velocity is read back so that a collision that slowed the boat also lowers v_. hypot
    // drops the direction, so the old sign is put back to keep a backing boat backing.
    v_ = std::hypot(velocity().x, velocity().z) * get_sign(v_);
    if (const Player* seated = rower()) row(seated->controls, seconds);

    const int way = get_sign(v_);
    v_ -= kDrag * way;
    // Drag that carries the speed past zero stops the boat, or it would jitter: 0.01 - 0.02 gives
    // -0.01, which becomes 0. The return skips float_or_fall for this step.
    if (get_sign(v_) != way) {
      v_ = 0;
      return set_velocity({});
    }
    v_ = std::clamp(v_, -kTopSpeed, kTopSpeed);
    float_or_fall();
  }

 private:
  // The one who sits in it now. A rower who left, teleported or was taken off by other means gave the seat up.
  Player* rower() const {
    Player* player = engine_.objects.player(driver_);
    // The parent is compared because the id alone still finds a player who is online but no longer
    // sits here.
    return player && player->parent() == this ? player : nullptr;
  }

  void row(const Controls& keys, double seconds) {
    // With both keys held the gain is 0.1 - 0.08 = 0.02, which is what drag takes from a boat
    // going forward.
    v_ += keys.up * kStroke - keys.down * kBackStroke;
    set_yaw(yaw() + (keys.left - keys.right) * kTurn * (1 + seconds));
  }

  void float_or_fall() {
    const Vec3 keel = raised(pos(), -0.5);
    const double rise = velocity().y;
    if (!is_water(engine_.map, keel)) {
      const NodeDef& ground = engine_.map.def(node_at(keel));
      // Solid ground under the keel stops the boat at once; over air it keeps its speed while it
      // falls.
      if (ground.registered && ground.walkable) v_ = 0;
      move(rise, -10);
    } else if (is_water(engine_.map, raised(keel, 1))) {
      // Water at both points means the boat is submerged. It is pushed up, harder while it still
      // sinks, and its rise is capped at 2.
      move(std::min(rise, 2.0), rise < 0 ? 10 : 3);
    } else if (std::abs(rise) < 1) {
      // At the surface a slow boat is set to the middle of its node's height, so y = 3.7 becomes
      // 3.5, and rests there. A faster one coasts on without vertical acceleration.
      set_pos({pos().x, std::floor(pos().y) + 0.5, pos().z});
      move(0, 0);
    } else {
      move(rise, 0);
    }
  }

  void move(double rise, double lift) {
    set_acceleration({0, lift, 0});
    set_velocity({std::cos(yaw()) * v_, rise, std::sin(yaw()) * v_});
  }

  Engine& engine_;
  const Default& default_;
  ObjectId driver_;
  double v_ = 0;  // along the heading; negative when backing
};

}  // namespace

Boats::Boats(Engine& engine, Default& default_) {
  engine.objects.register_entity<Boat>(kBoat, engine, default_);

  ItemDef item = item_from({kBoat, "Boat", "boat_inventory.png"});
  item.wield_image = "boat_wield.png";
  item.wield_scale = {2, 2, 1};
  // Without this, pointing would pass through the water and on_place would not get a water node.
  item.liquids_pointable = true;
  item.on_place = [&engine](ItemStack& stack, Player&, const Pointed& pointed) {
    if (!pointed.is_node() || !is_water(engine.map, pointed.under)) return;
    // The item is spent only if the boat was really spawned.
    if (engine.objects.spawn(kBoat, raised(pointed.under, 0.5))) stack.take();
  };
  register_item(engine, item);
  engine.log.print("[OK] Boats loaded");
}

}  // namespace hollowdeep::boats
