/*
 * Sets up the fishing items and shares one state object with the pole and the bobbers. The
 * constructor reads the wear setting, registers the worm and the fish, maps former ids to present
 * ones, then lets the other two units register themselves.
 */
#include "mods/fishing/fishing.h"

#include "mods/default/crafting/item_rows.h"
#include "mods/fishing/bobber.h"
#include "mods/fishing/pole.h"

namespace hollowdeep::fishing {
namespace {

constexpr ItemRow kWorm{"fishing:bait_worm", "Worm", "fishing_worm.png"};

constexpr FoodRow kFish[] = {
    {"fishing:fish_raw", "Raw Fish", "fishing_fish.png", 2},
    {"fishing:fish_cooked", "Roasted Fish", "fishing_fish_cooked.png", 4},
    {"fishing:shark", "Shark", "fishing_shark.png", 2},
    {"fishing:shark_fish_cooked", "Roasted Shark", "fishing_shark_cooked.png", 6},
    {"fishing:pike", "Pike", "fishing_pike.png", 2},
    {"fishing:pike_fish_cooked", "Roasted Pike", "fishing_pike_cooked.png", 6},
};

// The food table knows a cooked catch by "fish_cooked" in its id. Stored worlds hold the ids it had before.
constexpr std::pair<std::string_view, std::string_view> kFormerIds[] = {
    {"fishing:fish", "fishing:fish_cooked"},
    {"fishing:shark_cooked", "fishing:shark_fish_cooked"},
    {"fishing:pike_cooked", "fishing:pike_fish_cooked"},
};

}  // namespace

Fishing::Fishing(Engine& engine, Default&)
    : engine(engine), WEAR_OUT(engine.settings.get_bool("fishing_wear_out").value_or(true)) {
  register_item(engine, item_from(kWorm));
  register_foods(engine, kFish);
  // A stored "fishing:shark_cooked" is thus read as "fishing:shark_fish_cooked".
  for (const auto& [former, id] : kFormerIds) engine.actions.register_alias(former, id);
  // Bobbers and pole keep references to this object in what they register, so it must stay at its
  // address for as long as the engine may call them.
  register_bobbers(*this);
  register_pole(*this);
  engine.log.print("[OK] Fishing loaded");
}

}  // namespace hollowdeep::fishing
