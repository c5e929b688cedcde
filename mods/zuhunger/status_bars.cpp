/*
 * Draws hearts and food as two HUD bars, each made of a background and a bar whose number changes.
 * build_status_bars creates the four elements and keeps their ids in tables of Default; the show
 * and colour functions look them up there and change the elements in place. The hunger loop calls
 * those functions when HP, food or poisoning change.
 */
#include "mods/zuhunger/status_bars.h"

#include "mods/zuhunger/hunger_loop.h"

namespace hollowdeep::zuhunger {
namespace {

constexpr double kHeartsRow = 30, kFoodRow = 50;

struct BarTextures {
  std::string_view background, bar;
};

constexpr BarTextures kHearts{"huds_heart_b.png", "huds_heart_a.png"};
constexpr BarTextures kFood{"huds_hunger_b.png", "huds_hunger_a.png"};
constexpr BarTextures kPoisonedFood{"huds_hunger_d.png", "huds_hunger_c.png"};
constexpr BarTextures kEctoplasm{"huds_ectoplasm_b.png", "huds_ectoplasm_a.png"};

const BarTextures& food_textures(const Default& d, PlayerName player) {
  // Tested before poison, because the hunger loop does not run down a ghost's poison timer, which
  // may still stand at 0 or more.
  if (d.isghost.has(player)) return kEctoplasm;
  return is_poisoned(d, player) ? kPoisonedFood : kFood;
}

int add_bar(Player& player, std::string_view texture, double number, double row) {
  return player.hud.add({.kind = HudElement::Kind::statbar,
                         .text = std::string(texture),
                         .number = to_int(number),
                         .position = {1, 0},
                         .offset = {-196, row},
                         .alignment = {1, 0.5}});
}

HudElement* find_bar(const PerPlayer<int>& ids, Player& player) { return player.hud.find(ids.get(player)); }

}  // namespace

void build_status_bars(Default& d, Player& player) {
  player.hud.flags.healthbar = false;
  // A player can be initialised more than once, and new ids would overwrite the old ones, leaving
  // elements that nothing could find. It comes before the damage test, so that a rebuild with
  // damage off takes the bars away.
  remove_status_bars(d, player);
  if (!d.engine.settings.is_on("enable_damage")) return;

  const BarTextures& food = food_textures(d, player);
  d.hearthudb[player] = add_bar(player, kHearts.background, d.max_drumsticks, kHeartsRow);
  // This must be the true HP, since show_hearts is called only when the HP change. The food bar
  // below may start full, as the hunger loop sets its number in every step of a living player.
  d.hearthud[player] = add_bar(player, kHearts.bar, player.hp(), kHeartsRow);
  d.hungerhudb[player] = add_bar(player, food.background, d.max_drumsticks, kFoodRow);
  d.hungerhud[player] = add_bar(player, food.bar, d.max_drumsticks, kFoodRow);
}

// The ids go too, because after the next join they would name other elements.
void remove_status_bars(Default& d, Player& player) {
  for (PerPlayer<int>* ids : {&d.hearthudb, &d.hearthud, &d.hungerhudb, &d.hungerhud}) {
    player.hud.remove(ids->get(player));
    ids->erase(player);
  }
}

void show_hearts(const Default& d, Player& player) {
  if (HudElement* bar = find_bar(d.hearthud, player)) bar->number = player.hp();
}

void show_food_level(const Default& d, Player& player) {
  if (HudElement* bar = find_bar(d.hungerhud, player)) bar->number = to_int(d.food_level.get(player));
}

void colour_food_bar(const Default& d, Player& player) {
  const BarTextures& textures = food_textures(d, player);
  if (HudElement* background = find_bar(d.hungerhudb, player)) background->text = textures.background;
  if (HudElement* bar = find_bar(d.hungerhud, player)) bar->text = textures.bar;
}

}  // namespace hollowdeep::zuhunger
