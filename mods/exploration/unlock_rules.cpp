/*
 * Unlocks depth ranges for what players do, through hooks on joining, crafting, placing and
 * digging. Joining is enough for the first range. The next opens when a player who has crafted a
 * lamp places one, and the last after enough crafts or enough ores, with the progress kept in the
 * aeons of Default.
 */
#include "mods/default/functions/numbers.h"
#include "mods/default/player/language.h"
#include "mods/exploration/depth_ranges.h"

namespace hollowdeep::exploration {
namespace {

constexpr std::string_view kLamp = "gstone:lamp";
constexpr int kFragmentCraftsNeeded = 10, kOresNeeded = 100;

struct Reward {
  std::string_view range;
  Text news;
};

constexpr Reward kDeeper{"extra nodes", {.en = "Now you can go deeper...", .ru = "Теперь ты можешь копать глубже..."}};
constexpr Reward kEvenDeeper{"something strange",
                             {.en = "Now you can go even deeper...", .ru = "Теперь ты можешь копать ЕЩЁ глубже..."}};

void grant(Default& d, Player& player, const Reward& reward) {
  // The counters go on past their goals, so this keeps the news from being told again.
  if (d.aeons.holds(player, reward.range)) return;
  d.aeons.unlock(player, reward.range);
  tell(d, player,
       {.en = cat("Congrats, ", player.name(), "! ", reward.news.en),
        .ru = cat("Поздравляю, ", player.name(), "! ", reward.news.ru)});
}

// The mese ids are aliases of the uys family.
bool is_item(const Default& d, std::string_view item, std::string_view wanted) {
  return d.engine.items.resolve(item) == d.engine.items.resolve(wanted);
}

void on_craft(Default& d, ItemStack& output, Player& player, std::span<const ItemStack>) {
  if (is_item(d, output.name, kLamp)) d.aeons.craft_a_lamp.set(player);
  if (!is_item(d, output.name, "default:mese_crystal_fragment")) return;
  // Counts crafts, not pieces, and apart from the ores: 9 crafts and 99 ores unlock nothing.
  if (count_up(d.aeons.craft_a_mese_shard[player]) >= kFragmentCraftsNeeded) grant(d, player, kEvenDeeper);
}

void on_place(Default& d, const Placement& placement) {
  Player& placer = placement.placer;
  // Written for every placed node, not just lamps.
  d.engine.map.meta(placement.pos).set("preowner", placer.name());
  if (d.aeons.craft_a_lamp.has(placer) && is_item(d, d.engine.items.name(placement.node), kLamp))
    grant(d, placer, kDeeper);
}

void on_dig(Default& d, NodePos, Node dug, Object* digger) {
  Player* player = as_player(digger);
  // The digger may be no player at all.
  if (!player || !is_item(d, d.engine.items.name(dug), "default:stone_with_mese")) return;
  if (count_up(d.aeons.dig_mesestone[*player]) >= kOresNeeded) grant(d, *player, kEvenDeeper);
}

}  // namespace

void register_unlock_rules(Default& d) {
  Hooks& hooks = d.engine.hooks;
  hooks.join.add([&d](Player& player) { d.aeons.unlock(player, "vanilla"); });
  // Without std::ref, bind_front would store a copy of Default.
  hooks.craft.add(std::bind_front(on_craft, std::ref(d)));
  hooks.node_placed.add(std::bind_front(on_place, std::ref(d)));
  hooks.node_dug.add(std::bind_front(on_dig, std::ref(d)));
}

}  // namespace hollowdeep::exploration
