#pragma once

#include "mods/default/default.h"

// The screen on which a player feeds Wikki, and the slots behind it.
namespace hollowdeep {

// The item's group `derzhalo`, `gem` or `flesh`.
int get_stick_tier(const Items& items, const ItemStack& stack);
int get_gem_tier(const Items& items, const ItemStack& stack);
int get_flesh_tier(const Items& items, const ItemStack& stack);

// Wikki's picture, which reaches over the right edge of a screen.
Form wikki_portrait(double screen_width = 9);

// Each tier of the handle opens one gem slot.
Form summon_formspec(const Default& d, PlayerName player, int handle_tier);
void show_summon_screen(const Default& d, Player& player, int handle_tier);
void answer_summon_screen(Default& d, const Submission& submission);

// What lies in the slots is also kept in this list of the player's own, which is saved with the rest of the player in
// the same save. It is a copy and no belonging: the game shows it on no screen, and the ghosts do not store it.
inline constexpr std::string_view kSummonCopyList = "summon_copy";

// Gives back first what the slots held at the last save, before the program was stopped without a leave.
void create_summon_inventory(Default& d, Player& player);
// The slots are not saved, so a player who goes gets their contents back.
void return_summon_items(Default& d, Player& player);

}  // namespace hollowdeep
