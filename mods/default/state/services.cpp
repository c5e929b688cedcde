#include "mods/default/state/services.h"

namespace hollowdeep {

Services::Services()
    : init_hunger([](Player&, bool) {}),
      save_ginv([](PlayerName) {}),
      set_armour([](Object&) {}),
      award([](PlayerName, const Achievement&) {}),
      on_furnace_craft([](const ItemStack&, Player&) {}),
      changeXP([](PlayerName, Skill, double) { return false; }),
      get_player_level([](const Player&) { return std::nullopt; }),
      get_guts([](std::string_view item) { return std::string(item); }),
      update_sky([](Player&) {}),
      spawn_mob([](Vec3, std::string_view) { return nullptr; }),
      findapos([](Vec3 pos) { return raised(pos, 2); }),
      craft_guide_formspec([](PlayerName) { return std::string(); }) {}

}  // namespace hollowdeep
