/*
 * Ties the parts of the hunger system to the engine and gives players their starting values. A
 * join only resets the sprint; the tables are filled and the bars ordered when other code calls
 * the `init_hunger` slot. After that the hunger loop and the eat action work on the same tables of
 * Default.
 */
#include "mods/zuhunger/zuhunger.h"

#include "mods/zuhunger/eating.h"
#include "mods/zuhunger/hunger_loop.h"
#include "mods/zuhunger/sprint.h"
#include "mods/zuhunger/status_bars.h"

namespace hollowdeep::zuhunger {
namespace {

constexpr double kBarsDelay = 0.5;

void init_hunger(Default& d, Player& player, bool force) {
  // Without `force` only missing entries are filled, so a returning player keeps the old hunger. T
  // is deduced from the table alone, which lets 0 and {} be passed as values.
  const auto start = [&]<class T>(PerPlayer<T>& table, std::type_identity_t<T> value) {
    if (force || !table.has(player)) table[player] = value;
  };
  start(d.foodTickTimerMax, d.foodTickTimerMAX);
  start(d.food_level, d.max_drumsticks);
  start(d.death_timer, 0);
  // Must come after food_level, whose value it copies, be that new or kept.
  start(d.food_saturation, d.food_level[player]);
  start(d.sprinting_trg, {});
  start(d.hunger_timers, kPoisoningOver);
  start(d.activity_states, {});
  d.engine.after(kBarsDelay, player, [&d](Player& shown) { build_status_bars(d, shown); });
}

}  // namespace

Zuhunger::Zuhunger(Engine& engine, Default& default_) {
  default_.services.init_hunger = [&default_](Player& player, bool force) { init_hunger(default_, player, force); };
  engine.hooks.join.add([&default_](Player& player) { forget_sprint(default_, player); });
  engine.hooks.leave.add([&default_](Player& player) { remove_status_bars(default_, player); });
  register_hunger_loop(default_);
  register_eating(default_);

  engine.commands.add("hunger", {.description = "Empty your food level and saturation",
                                 .privileges = {"server"},
                                 .run = [&default_](Player& caller, std::string_view) {
                                   default_.food_level[caller] = default_.food_saturation[caller] = 0;
                                 }});
  engine.log.print("[OK] zuhunger loaded");
}

}  // namespace hollowdeep::zuhunger
