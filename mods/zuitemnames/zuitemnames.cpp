/*
 * Shows the name of the item in a player's hand as HUD text and clears it after 3 seconds. A join
 * creates an empty text element, and from then on each step compares the hand with the item last
 * seen: a change writes a new caption and restarts the clock, and otherwise the clock runs on. The
 * state for this is one Display per player.
 */
#include "mods/zuitemnames/zuitemnames.h"

#include "mods/default/functions/numbers.h"
#include "mods/default/player/language.h"
#include "mods/localization/localization.h"

namespace hollowdeep::zuitemnames {
namespace {

constexpr double kSecondsShown = 3;

}  // namespace

std::string get_desc(const Default& d, std::string_view item, PlayerName player) {
  const ItemDef* def = d.engine.items.find(item);
  const auto* names = def ? def->extras.find<localization::Translation>() : nullptr;
  // An unknown id ends up here like an item without a translation, with no names and an empty
  // text.
  return names ? text_for(d, player, {.en = names->description_eng, .ru = names->description_rus}) : "";
}

ItemNames::ItemNames(Engine& engine, Default& default_) : default_(default_) {
  engine.hooks.join.add([this, &engine](Player& player) {
    displays_[player].hud_id = 0;  // the old id would name some other element of the new HUD
    engine.after(0, player, [this](Player& joined) { add_hud_element(joined); });
  });
  engine.hooks.step.add([this, &engine](double seconds) {
    for (Player* player : engine.objects.players()) update(*player, seconds);
  });
  engine.log.print("[OK] zuitemnames loaded");
}

void ItemNames::add_hud_element(Player& player) {
  displays_[player].hud_id = player.hud.add({.kind = HudElement::Kind::text,
                                             .number = 0xFFFFFF,
                                             .position = {0.2, 0},
                                             .offset = {0, 60},
                                             .alignment = {-1, 0}});
}

void ItemNames::update(Player& player, double seconds) {
  Display& display = displays_[player];
  // May be null, so the item and the clock are kept up without it.
  HudElement* element = player.hud.find(display.hud_id);
  const ItemStack wielded = player.wielded();

  // `item` is unset at first, which differs from any name, so the first step counts as a change.
  // Only names are compared: a new `meta` on the same item does not bring the caption back.
  if (display.item != wielded.name) {
    display.item = wielded.name;
    display.clock = 0;
    if (element) element->text = caption(player, wielded);
    return;
  }
  advance(display.clock, seconds);
  if (element && display.clock > kSecondsShown) element->text.clear();
}

std::string ItemNames::caption(const Player& player, const ItemStack& wielded) const {
  // The key is read only when the item changes; pressing it later leaves the text as it is.
  if (player.controls.sneak) return wielded.name;
  const std::string name = get_desc(default_, wielded.name, player);
  return wielded.meta.empty() ? name : cat(name, "\n(", wielded.meta, ")");
}

}  // namespace hollowdeep::zuitemnames
