#include "mods/enchantment/wielded_boons.h"

#include "mods/default/functions/numbers.h"
#include "mods/default/player/physics.h"

namespace hollowdeep::enchantment {
namespace {

constexpr int kLevelsLostInSharing = 2, kSharingReachOverLevel = 2, kWearPerReceiver = 400;
constexpr double kSharingPeriod = 1;
constexpr int kAqualungBelowBreath = 10;

// Of two levels of one kind, the one listed first counts.
PhysicsBonus bonus_of(std::span<const Boon> boons) {
  const auto level_of = [&](std::string_view kind) {
    const auto found = std::ranges::find(boons, kind, &Boon::kind);
    return found == boons.end() ? 0 : found->level;
  };
  const int antigravity = level_of("Antigravity");
  return {.speed = 0.2 * level_of("Hyper"),
          .jump = 0.25 * antigravity,
          .fall_tolerance = antigravity > 0 ? 0.15 * antigravity + 1 : 0,
          .attack_power = 0.25 * level_of("Casualty"),
          .efficiency = -0.15 * level_of("Speed up")};
}

// These act once, as the item is taken in hand.
void give_first_aid(Random& random, Player& player, const Boon& boon) {
  if (boon.kind == "Aqualung" && player.breath() < kAqualungBelowBreath && random.chance(boon.level / 10.0))
    player.set_breath(player.breath() + 1);

  const bool wounded = player.hp() > 0 && player.hp() < Player::kMaxHp;
  if (boon.kind == "Fire affinity" && wounded && random.chance(boon.level / 20.0))
    player.set_hp(player.hp() + 1, {.cause = "enchantment", .by = std::string(boon.kind)});
}

}  // namespace

WieldedBoons::WieldedBoons(Default& default_) : default_(default_) {
  for (const Boon& boon : all_boons()) default_.pchants[boon.key()] = {};

  Engine& engine = default_.engine;
  engine.hooks.join.add([this](Player& player) {
    clear_flags(player);
    forget(player);
  });
  // Added late, so that it sees each hand as the other units' step hooks have left it.
  engine.after(0, [this, &engine] {
    engine.hooks.step.add([this, &engine](double seconds) {
      for (Player* player : engine.objects.players()) step(*player, seconds);
    });
  });
}

void WieldedBoons::step(Player& player, double seconds) {
  const Wielded& wielded = follow_hand(player);
  if (!player.controls.RMB || !player.controls.aux1) return;
  for (const Boon& boon : wielded.boons)
    if (boon.level > kLevelsLostInSharing && period_passed(leech_timers_[player], seconds, kSharingPeriod))
      share(player, boon);
}

const WieldedBoons::Wielded& WieldedBoons::follow_hand(Player& player) {
  const ItemStack item = player.wielded();
  const Wielded* last = wielded_chant_.find(player);
  const bool same_id = last && last->id == item.name;
  if (same_id && last->metadata == item.meta) return *last;

  // Metadata also changes for other reasons, such as a drill's charge, and that is no change of item.
  Wielded now{item.name, item.meta, parse_boons(item.meta)};
  if (!same_id || last->boons != now.boons) switch_to(player, now.boons);
  return wielded_chant_[player] = std::move(now);
}

void WieldedBoons::switch_to(Player& player, std::span<const Boon> boons) {
  clear_flags(player);
  set_physics_bonus(default_, player, bonus_of(boons));
  for (const Boon& boon : boons) {
    PlayerFlags& holders = default_.pchants[boon.key()];
    if (!holders.has(player)) give_first_aid(default_.engine.random, player, boon);
    holders.set(player);
  }
}

void WieldedBoons::clear_flags(PlayerName player) {
  for (auto& [key, holders] : default_.pchants) holders.erase(player);
}

// A shared boon lasts until the receiver changes items, and never changes physics.
void WieldedBoons::share(Player& giver, const Boon& boon) {
  PlayerFlags& holders = default_.pchants[Boon{boon.kind, boon.level - kLevelsLostInSharing}.key()];
  ItemStack item = giver.wielded();
  for (const Player* near : default_.engine.objects.players_within(giver.pos(), boon.level + kSharingReachOverLevel)) {
    if (near == &giver) continue;
    holders.set(*near);
    item.add_wear(kWearPerReceiver);
  }
  giver.set_wielded(std::move(item));
}

}  // namespace hollowdeep::enchantment
