/*
 * Runs the fishing line as an entity that alternates between waiting and biting until it is reeled
 * in or left alone. Casting finds the bait's row, spawns the entity of that row and records its id
 * for the caster. The bobber keeps one countdown for both states and moves up or down on each
 * change. Reeling in reads the state to choose between a catch and the bait, then removes the
 * entity.
 */
#include "mods/fishing/bobber.h"

namespace hollowdeep::fishing {
namespace {

constexpr std::string_view kSmallFish[] = {"fishing:fish_raw"};
constexpr std::string_view kBigFish[] = {"fishing:pike", "fishing:shark"};

// Raw fish is both the catch of the worm and the bait for the bigger fish.
constexpr Bait kBaits[] = {
    {"fishing:bait_worm", "fishing:bobber_entity", "fishing_bobber.png", kSmallFish},
    {"fishing:fish_raw", "fishing:bobber_entity_shark", "fishing_bobber_shark.png", kBigFish},
};

constexpr double kFloatHeight = 45.0 / 64;  // above the centre of the water node
// A bite lowers the bobber from about 0.70 to 0.45 above the centre of the water node.
constexpr double kDip = 0.25;
constexpr double kShortestWait = 5, kLongestWait = 20, kBiteSeconds = 3;
constexpr double kLineLength = 20;

class Bobber : public Entity {
 public:
  Bobber(Fishing& fishing, const Bait& bait) : fishing_(fishing), engine_(fishing.engine), bait_(bait) {
    appearance.textures = {std::string(bait.texture)};
    appearance.visual_size = {0.5, 0.5};
    armour_groups = {{"immortal", 1}};
    set_body({.box = {{-0.2, -0.2, -0.2}, {0.2, 0.2, 0.2}}});
  }

  void on_activate(std::string_view, double) override {
    set_kept(false);
    // Undoes the height added at the spawn, so that the node found is the water and not the cell
    // above it.
    water_ = node_at(raised(pos(), -kFloatHeight));
    wait_for_fish();
  }

  void on_step(double seconds) override {
    // Without its water, or with no angler within kLineLength, the line is gone and neither bait
    // nor fish is given.
    if (!engine_.map.def(water_).groups["water"] || !is_attended()) return remove();
    seconds_left_ -= seconds;
    if (seconds_left_ > 0) return;
    // A bite that nobody answers in 3 seconds goes back to a new wait of 5 to 20 seconds, with the
    // bait still on.
    if (biting_)
      wait_for_fish();
    else
      bite();
  }

  void on_punch(const Punch& punch) override {
    if (Player* angler = as_player(punch.puncher)) reel_in(*angler);
  }

  // A client repeats the click for as long as the button that cast is down.
  void on_rightclick(Player& angler) override {
    // Without this test the click that cast the line would reel it in again at once.
    if (!fishing_.pused.has(angler)) reel_in(angler);
  }

  void reel_in(Player& angler) {
    if (!answers_to(&angler)) return;
    engine_.give_or_drop(angler, biting_ ? engine_.random.pick(bait_.catches) : bait_.item);
    remove();
  }

  std::string owner;  // the caster; "" lets anyone reel it in

 private:
  bool answers_to(const Player* player) const { return owner.empty() || owner == player->name(); }

  bool is_attended() const {
    return std::ranges::any_of(engine_.objects.players_within(pos(), kLineLength),
                               [this](const Player* player) { return answers_to(player); });
  }

  void wait_for_fish() {
    biting_ = false;
    seconds_left_ = engine_.random.real(kShortestWait, kLongestWait);
    set_pos(raised(water_, kFloatHeight));
  }

  void bite() {
    biting_ = true;
    seconds_left_ = kBiteSeconds;
    set_pos(raised(water_, kFloatHeight - kDip));
    engine_.effects.play({.name = "fishing_bite", .pos = pos(), .gain = 0.5});
  }

  Fishing& fishing_;
  Engine& engine_;
  const Bait& bait_;
  NodePos water_;
  bool biting_ = false;
  double seconds_left_ = 0;  // of the wait or of the bite
};

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed; null means
// that the item is no bait.
const Bait* find_bait(std::string_view item) {
  const Bait* bait = std::ranges::find(kBaits, item, &Bait::item);
  return bait == std::end(kBaits) ? nullptr : bait;
}

void register_bobbers(Fishing& fishing) {
  for (const Bait& bait : kBaits) fishing.engine.objects.register_entity<Bobber>(bait.bobber, fishing, bait);
}

void cast_bobber(Fishing& fishing, Player& caster, const Bait& bait, NodePos water) {
  Objects& objects = fishing.engine.objects;
  // The stored id is not cleared when a bobber goes, so it may name none; the null test covers
  // that. This has to run before the new id overwrites the old.
  if (auto* last = as<Bobber>(objects.find(fishing.placed_bobbler.get(caster)))) last->reel_in(caster);

  auto* bobber = as<Bobber>(objects.spawn(bait.bobber, raised(water, kFloatHeight)));
  if (!bobber) return;
  // Set after the spawn, because on_activate has run without knowing the caster.
  bobber->owner = caster.name();
  fishing.placed_bobbler[caster] = bobber->id();
}

}  // namespace hollowdeep::fishing
