/*
 * Builds each name from a fixed word and the player's name, so "sort" and Anna give "sort:Anna";
 * the same player always yields the same name, so it can be rebuilt instead of stored.
 */
#include "mods/default/player/inventory_names.h"

namespace hollowdeep {
namespace {

std::string owned_by(std::string_view word, PlayerName player) { return cat(word, ":", player.view()); }

}  // namespace

std::string ghost_store_name(PlayerName player) { return owned_by("ghosts", player); }
std::string sorting_inventory_name(PlayerName player) { return owned_by("sort", player); }
std::string summon_inventory_name(PlayerName player) { return owned_by("wikki", player); }
std::string starter_supply_name(PlayerName player) { return owned_by("ruzevavi", player); }

}  // namespace hollowdeep
