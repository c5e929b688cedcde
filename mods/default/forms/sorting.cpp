#include "mods/default/forms/sorting.h"

#include "mods/default/player/inventory_names.h"

namespace hollowdeep {
namespace {

// Compacts the slots first, first + stride, ... up to `last`, as far as the player's list reaches.
void compact(Default& d, Player& player, int first, int last, int stride = 1) {
  Inventory* scratch = d.engine.detached.find(sorting_inventory_name(player));
  if (!scratch) return;

  std::vector<int> slots;
  for (int slot = first; slot <= std::min(last, player.inventory.size("main")); slot += stride) slots.push_back(slot);

  scratch->set_size("main", std::max(scratch->size("main"), int(slots.size())));
  scratch->clear("main");
  for (const int slot : slots)
    if (!scratch->add("main", player.inventory.get("main", slot)).empty()) return;
  // Stacks above their limit spread out as they are added. Rather than lose what no longer fits, leave things be.
  if (!scratch->get("main", int(slots.size()) + 1).empty()) return;

  int sorted = 0;
  for (const int slot : slots) player.inventory.set("main", slot, scratch->get("main", ++sorted));
}

}  // namespace

int player_get_inv_width(Default& d, PlayerName player) { return d.player_inv_widths.ensure(player, kMainWidth); }

void player_set_inv_width(Default& d, PlayerName player, int width) { d.player_inv_widths[player] = width; }

void create_sorting_inventory(Default& d, const Player& player) {
  d.engine.detached.create(sorting_inventory_name(player)).set_size("main", player.inventory.size("main"));
}

void sort_rows(Default& d, Player& player) {
  const int width = player_get_inv_width(d, player);
  for (int above = width; above < player.inventory.size("main"); above += width)
    compact(d, player, above + 1, above + width);
}

void sort_columns(Default& d, Player& player) {
  const int width = player_get_inv_width(d, player);
  for (int column = 1; column <= width; ++column)
    compact(d, player, width + column, player.inventory.size("main"), width);
}

void sort_pack(Default& d, Player& player) {
  compact(d, player, player_get_inv_width(d, player) + 1, player.inventory.size("main"));
}

}  // namespace hollowdeep
