/*
 * Replaces the breath bar with a bubble bar of its own. Joining players get the element, its id is
 * kept per player, and a step hook updates it continually. The hooks capture this, so the object
 * must outlive them.
 */
#include "mods/zuair/zuair.h"

namespace hollowdeep::zuair {

Zuair::Zuair(Engine& engine) {
  if (!engine.settings.is_on("enable_damage")) return;

  engine.hooks.join.add([this, &engine](Player& player) {
    air_hud_.erase(player);  // an id from the last visit would name another element now
    engine.after(0, player, [this](Player& joined) { add_bar(joined); });
  });
  engine.after(0.1, [this, &engine] {
    engine.hooks.step.add([this, &engine](double) {
      for (Player* player : engine.objects.players()) show_breath(*player);
    });
  });
  engine.log.print("[OK] zuair loaded");
}

void Zuair::add_bar(Player& player) {
  air_hud_[player] = player.hud.add({.kind = HudElement::Kind::statbar,
                                     .text = "huds_air_bubble.png",
                                     .direction = -1,
                                     .position = {0.5, 0.5},
                                     .offset = {-90, -9},
                                     .alignment = {0.5, 0.5}});
  player.hud.flags.breathbar = false;
}

void Zuair::show_breath(Player& player) const {
  // Finds nothing until add_bar has run for the player, and then the step is skipped.
  if (HudElement* bar = player.hud.find(air_hud_.get(player)))
    bar->number = player.breath() < Player::kMaxBreath ? 2 * player.breath() : 0;
}

}  // namespace hollowdeep::zuair
