#include "mods/fishing/fishing.h"

#include "mods/default/crafting/item_rows.h"
#include "mods/fishing/bobber.h"
#include "mods/fishing/pole.h"

namespace hollowdeep::fishing {
namespace {

constexpr ItemRow kWorm{"fishing:bait_worm", "Worm", "fishing_worm.png"};

constexpr FoodRow kFish[] = {
    {"fishing:fish_raw", "Raw Fish", "fishing_fish.png", 2},
    {"fishing:fish", "Roasted Fish", "fishing_fish_cooked.png", 4},
    {"fishing:shark", "Shark", "fishing_shark.png", 2},
    {"fishing:shark_cooked", "Roasted Shark", "fishing_shark_cooked.png", 6},
    {"fishing:pike", "Pike", "fishing_pike.png", 2},
    {"fishing:pike_cooked", "Roasted Pike", "fishing_pike_cooked.png", 6},
};

}  // namespace

Fishing::Fishing(Engine& engine, Default&)
    : engine(engine), WEAR_OUT(engine.settings.get_bool("fishing_wear_out").value_or(true)) {
  register_item(engine, item_from(kWorm));
  register_foods(engine, kFish);
  register_bobbers(*this);
  register_pole(*this);
  engine.log.print("[OK] Fishing loaded");
}

}  // namespace hollowdeep::fishing
