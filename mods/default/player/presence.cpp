#include "mods/default/player/presence.h"

#include "mods/default/forms/inventory_screens.h"
#include "mods/default/forms/language_dialog.h"
#include "mods/default/forms/sorting.h"
#include "mods/default/forms/summon.h"
#include "mods/default/player/fall_damage.h"
#include "mods/default/player/model.h"
#include "mods/default/player/physics.h"
#include "mods/default/player/teleport.h"
#include "mods/default/special/special.h"

namespace hollowdeep {
namespace {

constexpr double kWaypointDelay = 5;  // gives the land around the player time to load

std::string no_such_accounts(std::string_view kind) {
  return cat("There are NO ", kind, ".\nIf you were a registered user then PM kelverd\n",
             "on the community forum about getting your stuff back");
}

std::optional<std::string> refusal_for(std::string_view name) {
  const std::string lower = lower_case(name);
  if (contains(lower, "admin")) return no_such_accounts("admins");
  if (contains(lower, "moderator")) return no_such_accounts("moderators");
  if (contains(lower, "gasml")) return "wrong password.";
  return {};
}

void start_records(Default& d, const Player& player) {
  d.deaths_count.erase(player);
  d.gtimer[player] = 0;
  d.player_vw[player] = 0;
  d.player_status[player] = {};

  d.statuses.ensure(player);
  d.oldpos.ensure(player, player.pos());
  d.beds.ensure(player);
  d.wikki_mana.ensure(player);
  d.warps.ensure(player);
  d.warps_data.ensure(player);
  d.got.ensure(player);
  for (PerPlayer<Counters>* counters : {&d.dug, &d.placed, &d.crafted, &d.smelted, &d.closedf, &d.happened})
    counters->ensure(player);
}

void set_up_body(Default& d, Player& player) {
  d.player_physics.erase(player);
  d.physics_bonus.erase(player);
  ph_override(d, player, {.fall_tolerance = 1.5});

  // Someone who was connected at the last save still has these, and would be taken to wear the model already.
  d.player_model.erase(player);
  d.player_anim.erase(player);
  player_set_model(d, player, kCharacterModel);
}

void set_up_inventories(Default& d, Player& player) {
  // What it gives back goes into the pack at the size that was saved, which the ghosts may keep smaller.
  create_summon_inventory(d, player);

  Inventory& inventory = player.inventory;
  inventory.set_width("craft", 3);
  inventory.set_size("craft", 9);
  inventory.set_size("main", kMainSize);
  inventory.set_size("wormhole", 27);
  for (const char* list : kArmourLists) inventory.set_size(list, 1);
  player_set_inv_width(d, player, kMainWidth);

  create_sorting_inventory(d, player);
  player.inventory_form = get_default_fs(d, player).text();
}

void set_up_hud(Default& d, Player& player) {
  Hud& hud = player.hud;
  hud.hotbar_slots = kMainWidth;
  hud.hotbar_image = "huds_hotbar_bg.png";
  hud.hotbar_selected_image = "huds_hotbar_selected.png";

  ExperienceHud& xp = d.everyhud[player].xp;
  xp.b = hud.add({.kind = HudElement::Kind::image,
                  .text = "huds_xpbar_b.png",
                  .direction = 3,
                  .position = {1, 0.5},
                  .offset = {-10, 0},
                  .scale = {0.85, 1}});
  xp.t = hud.add({.kind = HudElement::Kind::text,
                  .number = 0xFFFFFF,
                  .position = {1, 0.5},
                  .offset = {-30, 0},
                  .alignment = {1, 0}});
}

void welcome(Default& d, Player& player) {
  // The other units have set the player up by the next step.
  d.engine.after(0, player, [&d](Player& joined) {
    d.services.changeXP(joined, Skill::builder, 0);
    d.services.update_sky(joined);
  });
  d.engine.after(kWaypointDelay, player, [&d](Player& joined) { restore_waypoints(d, joined); });

  take_server_language(d, player);
  start_records(d, player);
  d.services.init_hunger(player, false);
  set_up_body(d, player);
  set_up_inventories(d, player);
  set_up_hud(d, player);
}

}  // namespace

void register_presence_hooks(Default& d) {
  Hooks& hooks = d.engine.hooks;
  hooks.prejoin.add(refusal_for);
  hooks.join.add([&d](Player& player) { welcome(d, player); });
  hooks.death.add([&d](Player& player) { end_fall(d, player); });
  hooks.respawn.add([&d](Player& player, bool&) {
    // Neither the fall that ended the last life nor the rest of one that a death cut short counts in this one.
    forget_fall(d, player);
    d.services.init_hunger(player, true);
    init_status(d, player);
  });
  hooks.leave.add([&d](Player& player) {
    return_summon_items(d, player);
    forget_model(d, player);
  });
  hooks.shutdown.add([&d] {
    for (Player* player : d.engine.objects.players()) return_summon_items(d, *player);
  });
}

}  // namespace hollowdeep
