/*
 * Shows a player the names of those in the game while the keys are held. The step hook compares
 * the keys with the stored HUD ids, and adds or removes the element only when the two disagree.
 */
#include "mods/ruzevavi/tools.h"

namespace hollowdeep::ruzevavi {
namespace {

HudElement list_of(const std::vector<Player*>& players) {
  std::string text = cat(players.size(), ":\n");
  for (const Player* player : players) text += player->name() + ", \n";
  return {.kind = HudElement::Kind::text,
          .text = text,
          .number = 0xFF8000,
          .position = {1, 0.105},
          .offset = {-240, 200},
          .alignment = {1, -1}};
}

}  // namespace

// Shown while sneak and the special key are both held.
void register_player_list(Engine& engine) {
  const auto shown = std::make_shared<PerPlayer<int>>();
  engine.hooks.step.add([&engine, shown](double) {
    const auto players = engine.objects.players();
    for (Player* player : players) {
      const bool wanted = player->controls.sneak && player->controls.aux1;
      const int* id = shown->find(*player);
      // The text is made once, at the moment the keys go down. Somebody who joins later appears
      // after the keys are released and pressed again.
      if (wanted && !id) (*shown)[*player] = player->hud.add(list_of(players));
      if (wanted || !id) continue;
      player->hud.remove(*id);
      shown->erase(*player);
    }
  });
  // Drops the id with the player, so that a later join starts with nothing shown.
  engine.hooks.leave.add([shown](Player& player) { shown->erase(player); });
}

}  // namespace hollowdeep::ruzevavi
