/*
 * Moves a player between life and ghost life by changing the flags, belongings, speed, food bar
 * and block debt together. A death sets `ghosts` first; choosing ghost life then adds `isghost`,
 * which marks that the one-time costs have been taken. Both flags fall again in the common return
 * to life. The order of steps matters throughout, since several of them read what a later one
 * changes.
 */
#include "mods/ghosts/ghost_life.h"

#include "mods/default/player/physics.h"
#include "mods/default/player/teleport.h"
#include "mods/ghosts/ghost_store.h"

namespace hollowdeep::ghosts {
namespace {

constexpr GhostMaxHp kFreshGhost{.time_before_diminish = 80};
constexpr int kDigsPerBlock = 10;
constexpr double kFoodBarDelay = 2.1;  // the hunger unit has drawn its bars by then
constexpr const char* kDroppedLists[] = {"main", "craft", "helmet", "armour", "leggings", "boots"};

void paint_food_bar(Default& d, Player& player, std::string_view picture) {
  if (!d.engine.settings.is_on("enable_damage") || !d.food_level.has(player)) return;
  if (HudElement* bar = player.hud.find(d.hungerhud.get(player))) bar->text = cat(picture, "_a.png");
  if (HudElement* background = player.hud.find(d.hungerhudb.get(player))) background->text = cat(picture, "_b.png");
}

void show_ghostly_food_bar(Default& d, Player& player) { paint_food_bar(d, player, "huds_ectoplasm"); }

void apply_ghost_physics(Default& d, Player& player) {
  // `upd_physics` records that the factors are in force. Without this check a second call would
  // multiply speed and jump again, and one division could not undo it.
  if (d.upd_physics.has(player)) return;
  const Physics now = d.player_physics.get(player);
  ph_override(d, player, {.speed = now.speed * ghost_speed_modifier, .jump = now.jump * ghost_jump_modifier});
  d.upd_physics.set(player);
}

void undo_ghost_physics(Default& d, Player& player) {
  if (!d.upd_physics.has(player)) return;
  // Dividing the present values, rather than restoring saved ones, keeps changes that were made to
  // them during the ghost life.
  const Physics now = d.player_physics.get(player);
  ph_override(d, player, {.speed = now.speed / ghost_speed_modifier, .jump = now.jump / ghost_jump_modifier});
  d.upd_physics.erase(player);
}

void scatter_belongings(Engine& engine, Player& player, Vec3 place) {
  const auto shift = [&] { return engine.random.between(0, 9) / 3.0; };
  for (const char* list : kDroppedLists) {
    for (int slot = 1; slot <= player.inventory.size(list); ++slot) {
      const ItemStack stack = player.inventory.get(list, slot);
      if (!stack.empty()) engine.actions.spawn_item(place + Vec3{shift(), 0, shift()}, stack);
    }
    // The stacks now lie in the world, so the list must be emptied or the items would exist twice.
    player.inventory.clear(list);
  }
}

void shrink_pack(Default& d, Player& player) {
  // The loss doubles with each counted death: with 32 slots, a count of 0 costs 1 slot and a count
  // of 3 costs 8, leaving 24. At least one slot remains.
  const double left = player.inventory.size("main") - std::exp2(d.deaths_count.get(player));
  d.inv_size[player] = std::max(to_int(left), 1);
  player.inventory.set_size("main", d.inv_size[player]);
}

}  // namespace

void choose_ghost_life(Default& d, Player& player) {
  d.ghosts_maxhp[player] = kFreshGhost;
  // This must be asked before the flags are set below. Otherwise a new ghost would keep its items,
  // and one who is a ghost already would have its debt doubled.
  if (!d.isghost.has(player)) {
    show_ghostly_food_bar(d, player);
    store_belongings(d, player);
    apply_ghost_physics(d, player);
    int& debt = d.g_blocks_count[player];
    // A debt under 10 becomes 10, and a larger one doubles, so 10 gives 20 and 35 gives 70. The
    // doubling is done in floating point so that it cannot overflow an int.
    debt = debt < kDigsPerBlock ? kDigsPerBlock : to_int(2.0 * debt);
  }
  d.ghosts.set(player);
  d.isghost.set(player);
  d.got[player]["became_ghost"] = {};
  d.savedata_changed = true;
}

void resume_ghost_life(Default& d, Player& player) {
  choose_ghost_life(d, player);
  // The call above skips physics for a ghost, and joining has cleared `upd_physics`, so the
  // factors are applied here.
  apply_ghost_physics(d, player);
  d.engine.after(0, player, [&d](Player& ghost) { d.services.set_armour(ghost); });
  d.engine.after(kFoodBarDelay, player, [&d](Player& ghost) {
    if (d.isghost.has(ghost)) show_ghostly_food_bar(d, ghost);
  });
}

void reincarnate_at_once(Default& d, Player& player) {
  // Read before the move, because the fallback is the present position.
  const Vec3 place_of_death = d.bdeathpos.get(player, player.pos());
  // A landing charged on the way can kill her again where she stands, and then she chooses anew.
  if (!player.set_pos(d.spawn_pos)) return;
  d.ghosts_maxhp.erase(player);
  show_living_food_bar(d, player);
  // The items must be out before the pack shrinks, or stacks in the slots that are cut off would
  // not be dropped.
  scatter_belongings(d.engine, player, place_of_death);
  shrink_pack(d, player);
  return_to_life(d, player);
}

void return_to_life(Default& d, Player& player) {
  d.g_blocks_count.erase(player);
  d.ghosts.erase(player);
  d.isghost.erase(player);
  undo_ghost_physics(d, player);
  forget_fall(d, player);
}

int reincarnation_cost(const Default& d, PlayerName player) {
  // A part of a block costs a whole one: a debt of 10 costs 1, 11 costs 2, and no debt costs
  // nothing.
  return to_int(std::ceil(d.g_blocks_count.get(player) / double(kDigsPerBlock)));
}

void show_living_food_bar(Default& d, Player& player) { paint_food_bar(d, player, "huds_hunger"); }

}  // namespace hollowdeep::ghosts
