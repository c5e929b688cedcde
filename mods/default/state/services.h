#pragma once

#include "engine/objects/entity.h"
#include "mods/default/state/progress.h"

namespace hollowdeep {

// Calls into units that load later than the caller. The unit named beside a slot fills it as it loads. Until then the
// slot does the harmless thing, so any slot may be called at any time.
struct Services {
  Services();

  // zuhunger. Fills in the player's missing hunger values, or with `force` starts them all afresh.
  std::function<void(Player&, bool force)> init_hunger;

  // ghosts. Mirrors the player's ghost store in `ginvs`.
  std::function<void(PlayerName)> save_ginv;

  // zuarmour. Applies what a player or a mob wears.
  std::function<void(Object& wearer)> set_armour;

  // zufeats.
  std::function<void(PlayerName, const Achievement&)> award;
  // zufeats. The player has taken a stack out of a furnace.
  std::function<void(const ItemStack&, Player&)> on_furnace_craft;

  // specialties. False while the skill is locked. Any amount, 0 too, refreshes the bar and the inventory screen.
  std::function<bool(PlayerName, Skill, double amount)> changeXP;

  // enchantment.
  std::function<std::optional<PlayerLevel>(const Player&)> get_player_level;
  // enchantment. What the Gut boon makes of a drop.
  std::function<std::string(std::string_view item)> get_guts;

  // The calendar. Shows the player tonight's moon.
  std::function<void(Player&)> update_sky;

  // rodi. Null for an unknown kind, or when there are enough of it.
  std::function<Entity*(Vec3 pos, std::string_view entity_name)> spawn_mob;

  // ruzevavi. The position, moved to a height at which one can stand near the origin.
  std::function<Vec3(Vec3 pos)> findapos;

  // recipedex. The crafting guide's screen as this player left it; "" shows none.
  std::function<std::string(PlayerName)> craft_guide_formspec;
};

}  // namespace hollowdeep
