/*
 * Recomputes protection, bar value and look from the armour lists. `set_armour` is the centre: it
 * sums the worn pieces into an `Outfit`, hands the full set to `FullSets`, stores the armour
 * groups and dresses the wearer. It is reached from the join, the timer, a closed screen and the
 * service that other units call. `visits_` keeps what the later calls compare against, and a join
 * starts it afresh.
 */
#include "mods/zuarmour/zuarmour.h"

#include "mods/default/constants.h"
#include "mods/default/functions/numbers.h"
#include "mods/default/player/wearer.h"
#include "mods/zuarmour/look.h"

namespace hollowdeep::zuarmour {
namespace {

// A full Admin set rates 125, and 125 * 0.8 is 100 percent; 100 / 5 then fills the bar's 20
// points.
constexpr double kPercentPerRating = 0.8;
constexpr double kPercentPerBarPoint = 5;

// What the worn pieces add up to. A piece protects less as it wears.
struct Outfit {
  double fleshy = 0, metal = 0, blast = 0;
  std::vector<std::string> layers;
  const Material* full_set = nullptr;
};

Outfit outfit_in(const Items& items, const Inventory& inventory) {
  Outfit outfit;
  std::vector<const Material*> worn;
  for (const char* list : kArmourLists) {
    const ItemStack stack = inventory.get(list, 1);
    const Piece* piece = find_piece(items, stack);
    if (!piece) continue;
    // 1 for an unworn piece and 0.5 for one half worn, so protection fades evenly.
    const double state = double(kMaxWear - stack.wear) / kMaxWear;
    outfit.fleshy += items.group(stack.name, "fleshy") * state;
    outfit.metal += items.group(stack.name, "metal") * state;
    outfit.blast += items.group(stack.name, "blast") * state;
    outfit.layers.push_back(cat(piece->skin_image, "^zuarmour_", list, "_overlay.png"));
    worn.push_back(piece->material);
  }
  // With an empty slot `worn` is shorter than the lists, so the count cannot reach their number.
  if (!worn.empty() && std::ranges::count(worn, worn.front()) == std::ssize(kArmourLists))
    outfit.full_set = worn.front();
  return outfit;
}

// What is left of the damage: an unworn Bronze set rates 71, and 100 - 56.8 rounds to 43.
int percent_taken(double rating) { return int(std::lround(100 - kPercentPerRating * rating)); }

// A mob's detached inventory is created on first use, so the caller gets a reference in either
// case.
const Inventory& inventory_of(Engine& engine, Object& wearer, std::string_view key) {
  if (const Player* player = as_player(&wearer)) return player->inventory;
  const Inventory* gear = engine.detached.find(key);
  return gear ? *gear : engine.detached.create(key);
}

std::vector<std::string> worn_names(const Player& player) {
  std::vector<std::string> names;
  for (const char* list : kArmourLists) names.push_back(player.inventory.get(list, 1).name);
  return names;
}

}  // namespace

Zuarmour::Zuarmour(Engine& engine, Default& default_) : engine_(engine), d_(default_) {
  register_pieces(engine);
  register_wearer_model(d_);
  d_.services.set_armour = [this](Object& wearer) { set_armour(wearer); };

  engine.hooks.join.add([this](Player& player) { welcome(player); });
  engine.hooks.form.add([this](Player& player, std::string_view, const Fields& fields) {
    if (fields.contains("quit")) screen_closed(player);
    return false;
  });
  engine.hooks.step.add([this, upd_time = engine.settings.get_number("zuarmour_upd_time").value_or(1)](double seconds) {
    if (!period_passed(timer_, seconds, upd_time)) return;
    for (Player* player : engine_.objects.players()) update(*player);
  });
}

void Zuarmour::set_armour(Object& wearer) {
  const std::optional<std::string> key = wearer_key(wearer);
  if (!key) return;
  const Outfit outfit = outfit_in(engine_.items, inventory_of(engine_, wearer, *key));

  full_sets_.wear(wearer, *key, outfit.full_set);
  // The groups hold the percentage of damage let through, so 100 means no protection. The same
  // table goes to the object and to `armgr`.
  wearer.armour_groups = d_.armgr[*key] = {{"fleshy", percent_taken(outfit.fleshy)},
                                           {"metal", percent_taken(outfit.metal)},
                                           {"blast", percent_taken(outfit.blast)}};
  if (wearer.is_player()) visits_[*key].gstate = kPercentPerRating * outfit.fleshy / kPercentPerBarPoint;
  dress(d_, wearer, *key, outfit.layers);
}

void Zuarmour::welcome(Player& player) {
  // `hps` starts at 0, so the first wear check just records the HP: no HP is below that.
  visits_[player] = {.invs = worn_names(player)};
  d_.armgr[player] = {};
  full_sets_.welcome(player);
  if (!engine_.settings.is_on("enable_damage")) return;

  engine_.after(0, player, [this](Player& joined) {
    // Has to come first, because it computes the `gstate` that the bar starts with.
    set_armour(joined);
    Visit& visit = visits_[joined];
    visit.armhud = add_armour_bar(joined.hud, visit.gstate);
  });
}

void Zuarmour::update(Player& player) {
  // Misfits go first so that they neither count nor wear, and wear comes before `set_armour` so
  // that the new ratings include it.
  eject_misfits(player);
  wear(player);
  if (d_.nowear.has(player)) return update_wielded(d_, player);

  set_armour(player);
  const Visit& visit = visits_[player];
  if (HudElement* bar = player.hud.find(visit.armhud)) bar->number = to_int(visit.gstate);
}

void Zuarmour::eject_misfits(Player& player) {
  for (const char* list : kArmourLists) {
    const ItemStack stack = player.inventory.get(list, 1);
    if (stack.empty() || !engine_.items.find(stack.name) || engine_.items.group(stack.name, list) != 0) continue;
    // Emptied before the stack is handed back, so the item is not in two places at once.
    player.inventory.set(list, 1, {});
    engine_.give_or_drop(player, stack);
  }
}

// Once for each update in which HP was lost, however many hits that took.
void Zuarmour::wear(Player& player) {
  int& recorded = visits_[player].hps;
  // Death is not recorded, so the HP after it is compared with the last value above 0.
  if (player.hp() == 0 || player.hp() == recorded) return;
  // Worked out before the next two statements overwrite what it reads. A `nowear` mark excuses one
  // change of HP, be it loss or gain, and is then gone.
  const bool wears = player.hp() < recorded && !d_.nowear.has(player);
  recorded = player.hp();
  d_.nowear.erase(player);
  if (!wears) return;

  for (const char* list : kArmourLists) {
    ItemStack stack = player.inventory.get(list, 1);
    const Piece* piece = find_piece(engine_.items, stack);
    if (!piece) continue;
    // The material's `use` is the divisor, so a higher one means less wear for each loss.
    stack.add_wear(kMaxWear / piece->material->use);
    player.inventory.set(list, 1, stack);
  }
}

void Zuarmour::screen_closed(Player& player) {
  Visit& visit = visits_[player];
  std::vector<std::string> worn = worn_names(player);
  // Names alone are compared, so wear on the same pieces does not rebuild the overlay.
  if (worn == visit.invs) return;
  visit.invs = std::move(worn);
  set_armour(player);
  player.hud.remove(visit.jack);
  visit.jack = add_pumpkin_overlay(player);
}

}  // namespace hollowdeep::zuarmour
