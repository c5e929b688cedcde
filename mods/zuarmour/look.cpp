/*
 * Draws what a wearer has on. `dress` rebuilds the whole appearance of a player or mob from the
 * layers its caller found, while `update_wielded` replaces a single texture in the list that
 * `dress` left. The HUD functions return ids, by which the caller later changes or removes what
 * they added.
 */
#include "mods/zuarmour/look.h"

#include "mods/default/player/model.h"
#include "mods/default/player/wearer.h"

namespace hollowdeep::zuarmour {
namespace {

constexpr char kWearerModel[] = "shellgear_character.x";
constexpr char kDefaultSkin[] = "textures_skin.png";
constexpr char kNothing[] = "trans.png";
constexpr std::size_t kWieldedTexture = 2;  // after the skin and the armour
constexpr int kFullBar = 20;

struct Pumpkin {
  std::string_view helmet, overlay, name_ending;
};

constexpr Pumpkin kPumpkins[] = {
    {"farming:pumpkin", "huds_pumpkin_off.png", "pv1"},
    {"farming:jack_o_lantern", "huds_pumpkin_on.png", "pv2"},
};

// Prefers the inventory image, then a node's first tile. The transparent image stands in
// otherwise, so the texture slot is filled whatever is held.
std::string get_texture(const Items& items, std::string_view item) {
  const ItemDef* def = item.empty() ? nullptr : items.find(item);
  if (def && !def->inventory_image.empty()) return def->inventory_image;
  const NodeDef* node = items.find_node(item);
  return node && !node->tiles.empty() ? node->tiles.front().image : kNothing;
}

void show_ghost(Appearance& look) {
  look.visual = "upright_sprite";
  look.textures = {"player_13.png", "player_13_back.png"};
  look.visual_size = {1, 2};
}

int add_statbar(Hud& hud, std::string texture, int number) {
  return hud.add({.kind = HudElement::Kind::statbar,
                  .text = std::move(texture),
                  .number = number,
                  .position = {1, 0},
                  .offset = {-196, 10},
                  .alignment = {1, 1}});
}

}  // namespace

void register_wearer_model(Default& d) { d.player_models[kWearerModel] = d.player_models.at(kCharacterModel); }

void dress(Default& d, Object& wearer, PlayerName key, std::span<const std::string> layers) {
  const Player* player = as_player(&wearer);
  const Wearer* mob = as<Wearer>(&wearer);
  Appearance& look = wearer.appearance;
  // Recorded before the ghost check, so that the mesh is already known when a later call finds the
  // ghost state over.
  if (player) d.player_model[key] = kWearerModel;
  if (d.isghost.has(key)) return show_ghost(look);

  look.visual = "mesh";
  look.mesh = d.player_model.get(key, look.mesh);
  // The order is that of the model's texture slots, and `kWieldedTexture` counts on it.
  look.textures = {player ? kDefaultSkin : mob->skin(), layers.empty() ? kNothing : join(layers, "^"),
                   get_texture(d.engine.items, player ? player->wielded().name : mob->weapon())};
  look.visual_size = {1, 1};
}

void update_wielded(const Default& d, Player& player) {
  std::vector<std::string>& textures = player.appearance.textures;
  // A ghost has two textures, so index 2 is out of range and its look stays untouched.
  if (textures.size() > kWieldedTexture) textures[kWieldedTexture] = get_texture(d.engine.items, player.wielded().name);
}

int add_armour_bar(Hud& hud, double value) {
  // The background's id is dropped: its 20 stays as it is, unlike the value bar's number.
  add_statbar(hud, "huds_armour_b.png", kFullBar);
  return add_statbar(hud, "huds_armour_a.png", to_int(value));
}

int add_pumpkin_overlay(Player& player) {
  const auto* pumpkin = std::ranges::find(kPumpkins, player.inventory.get("helmet", 1).name, &Pumpkin::helmet);
  if (pumpkin == std::end(kPumpkins)) return 0;
  return player.hud.add({.kind = HudElement::Kind::image,
                         .name = cat(player.name(), pumpkin->name_ending),
                         .text = std::string(pumpkin->overlay),
                         .alignment = {1, 1},
                         .scale = {-100, -100}});
}

}  // namespace hollowdeep::zuarmour
