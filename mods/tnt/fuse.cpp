/*
 * Turns a TNT node into a burning entity and runs it to its explosion. light swaps the node for a
 * Fuse and tells it who lit it; the Fuse then counts milliseconds in on_step, blinks, sends out a
 * fireball, swells, and finally calls boom. Until then a punch may put it out, if the flag set by
 * light allows it.
 */
#include "mods/tnt/blast.h"
#include "mods/tnt/tnt.h"

namespace hollowdeep::tnt {
namespace {

constexpr Millis kBlinkPeriod = 500, kFireballAt = 3100, kSwellsAt = 3700, kExplodesAt = 4000;
constexpr double kPower = 4;
constexpr int kFireballFrames = 8;
constexpr std::string_view kBright = "^[brighten";

void add_fireball_puffs(Engine& engine, Vec3 centre, int frame, double life) {
  Random& random = engine.random;
  for (int puff = 0; puff < 10; ++puff) {
    const Vec3 offset = NodePos{random.between(-3, 3), random.between(-3, 3), random.between(-3, 3)};
    // Picks one of the eight image frames at or before the current one, never below 1, so the
    // first burst shows only frame 1.
    const int shown = std::max(1, frame - random.between(0, kFireballFrames - 1));
    engine.effects.add_particle({cat("tnt_explosion.png^[verticalframe:8:", shown, "]"), centre + offset, offset * 0.2,
                                 offset * 0.1, life, 20});
  }
}

// It stores nothing, so one that was unloaded starts over and belongs to nobody.
class Fuse final : public Entity {
 public:
  explicit Fuse(Default& default_) : default_(default_) {
    set_body({.physical = true});
    appearance.visual = "cube";
    appearance.textures.assign(6, "blocks_tnt.png");
    appearance.textures[0] = appearance.textures[1] = "blocks_tnt_top.png";
  }

  void on_activate(std::string_view, double) override {
    set_velocity({0, 4, 0});
    set_acceleration({0, -10, 0});
    appearance.texture_modifier = kBright;
    armour_groups = {{"immortal", 1}};
  }

  void on_step(double seconds) override {
    doomtimer_ += to_millis(seconds);
    // Bright up to 500 ms, plain from 501 to 1000, and so on. Subtracting 1 puts the exact
    // multiples into the earlier half.
    appearance.texture_modifier = (doomtimer_ - 1) / kBlinkPeriod % 2 ? "" : kBright;
    // The exchange makes sure that the fireball is scheduled only once.
    if (doomtimer_ > kFireballAt && !std::exchange(vfx_, true)) schedule_fireball();
    // The strict upper bound keeps the time left above zero, because swell divides by it.
    if (doomtimer_ > kSwellsAt && doomtimer_ < kExplodesAt) swell();
    if (doomtimer_ <= kExplodesAt) return;
    // The owner is looked up by name only now. If no such player is connected, or a mob lit the
    // fuse, the blast has no effector.
    boom(default_, heart(), engine_.objects.player(owner), kPower);
    remove();
  }

  void on_punch(const Punch& punch) override {
    Player* hitter = as_player(punch.puncher);
    // Any player may put out a fuse whose flag is clear, and gets the TNT back at the cost of one
    // health point.
    if (!hitter || cant_be_disabled) return;
    remove();
    engine_.give_or_drop(*hitter, kTnt);
    hitter->set_hp(hitter->hp() - 1, {.cause = "entity", .by = name()});
  }

  std::string owner;
  bool cant_be_disabled = false;

 private:
  Vec3 heart() const { return raised(pos(), 0.6); }

  void swell() {
    // Growth speeds up towards the end: with 100 ms left, one step adds 0.02 / 0.1 = 0.2.
    const double size = appearance.visual_size.x + 0.02 / to_seconds(kExplodesAt - doomtimer_);
    appearance.visual_size = {size, size};
  }

  void schedule_fireball() const {
    for (int frame = 1; frame <= kFireballFrames; ++frame) {
      // Delays run from 0 through 0.5 to 0.875 seconds, closing up frame by frame. The centre is
      // bound by value now, so the puffs neither follow the fuse nor need it alive.
      const double delay = 1 - 1.0 / frame;
      engine_.after(delay, std::bind_front(add_fireball_puffs, std::ref(engine_), heart(), frame, delay));
    }
  }

  Default& default_;
  // Initialised from default_, which must therefore stay declared before it.
  Engine& engine_ = default_.engine;
  Millis doomtimer_ = 0;
  bool vfx_ = false;
};

void add_smoke(Engine& engine, Vec3 pos) {
  engine.effects.add_spawner({.texture = "tnt_smoke.png",
                              .amount = 50,
                              .seconds = 3.5,
                              .min = {"", raised(pos, 0.45), {0, 1, 0}, {0, 0.1, 0}, 0.1, 0.1},
                              .max = {"", raised(pos, 0.75), {0, 3, 0}, {-0.1, 0.5, 0.1}, 0.4, 5}});
}

}  // namespace

void light(Engine& engine, NodePos pos, Object& lighter) {
  const Player* player = as_player(&lighter);
  // A lighter that is not a player must be an Entity, as the cast is not checked.
  const std::string& name = player ? player->name() : as<Entity>(&lighter)->name();
  // Ownership has to be read while the node still stands, since it is removed next.
  const bool lit_by_owner = engine.map.read_meta(pos).get("owner") == name;

  engine.actions.remove_node(pos);
  engine.check_falling(pos);
  if (auto* fuse = as<Fuse>(engine.objects.spawn(kTnt, pos))) {
    fuse->owner = name;
    fuse->cant_be_disabled = !lit_by_owner;
  }
  add_smoke(engine, pos);
}

void register_fuse(Default& default_) { default_.engine.objects.register_entity<Fuse>(kTnt, default_); }

}  // namespace hollowdeep::tnt
