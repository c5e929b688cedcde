/*
 * Works out what the craft list makes, both for the preview slot and for the craft itself. Each
 * reads a copy of the grid, matches it against the recipes and lets the preview hooks change the
 * output. Only the craft then uses up ingredients and gives items to the player.
 */
#include "engine/server/player_actions.h"

namespace hollowdeep {
namespace {

std::vector<ItemStack> grid_of(const Player& player) {
  const auto slots = player.inventory.slots("craft");
  return {slots.begin(), slots.end()};
}

CraftResult match(Engine& engine, Player& player, const std::vector<ItemStack>& grid) {
  const int width = player.inventory.width("craft");
  CraftResult result = engine.recipes.craft(grid, width > 0 ? width : 3);
  if (!result) {
    result.remaining = grid;
    for (ItemStack& cell : result.remaining) cell.take();
  }
  return result;
}

ItemStack previewed(Engine& engine, Player& player, const std::vector<ItemStack>& grid, ItemStack output) {
  engine.hooks.craft_preview.run(output, player, grid);
  return output;
}

}  // namespace

void update_craft_preview(Engine& engine, Player& player) {
  if (player.inventory.is_empty("craft")) return player.inventory.clear("craftpreview");
  const auto grid = grid_of(player);
  player.inventory.set("craftpreview", 1, previewed(engine, player, grid, match(engine, player, grid).output));
}

ItemStack PlayerActions::craft() {
  if (!may_interact() || player_.inventory.is_empty("craft")) return {};
  const auto grid = grid_of(player_);
  CraftResult result = match(engine_, player_, grid);
  // The craft gives what the preview showed.
  ItemStack output = previewed(engine_, player_, grid, result.output);
  // Tested before anything changes, so a refused craft leaves the grid as it was.
  if (output.empty() || !player_.inventory.has_room("main", output)) return {};

  player_.inventory.set_slots("craft", std::move(result.remaining));
  engine_.hooks.craft.run(output, player_, grid);
  // The craft hooks may have changed the output since room was tested, so what no longer fits is
  // dropped rather than lost.
  engine_.give_or_drop(player_, output);
  for (const ItemStack& replacement : result.displaced) engine_.give_or_drop(player_, replacement);
  return output;
}

}  // namespace hollowdeep
