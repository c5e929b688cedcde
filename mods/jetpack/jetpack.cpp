/*
 * Lets players fly while they wear a charged jetpack or are ghosts, by changing their gravity and
 * speed. take_turn runs for each player on each step and either ends the flight, leaves the player
 * alone on solid ground, or flies and drains the pack. need_to_stop_ remembers whose physics are
 * changed, so that the speed is raised once and lowered once.
 */
#include "mods/jetpack/jetpack.h"

#include "mods/ampforge/framework/records.h"
#include "mods/default/crafting/item_rows.h"
#include "mods/default/functions/charge.h"
#include "mods/default/player/physics.h"

namespace hollowdeep::jetpack {
namespace {

constexpr ItemRow kJetpack{"jetpack:jet",
                           "Jetpack",
                           "items_jet.png",
                           {{"fleshy", 15}, {"metal", 5}, {"blast", -2}, {"armor_use", 100}, {"armour", 1}}};

constexpr int kCeiling = 128;
constexpr int kReserve = 10;                      // it does not fly on this charge or less
constexpr int kRisingCost = 5, kGlidingCost = 2;  // for each step
constexpr double kRisingGravity = -0.4, kGlidingGravity = 0.4;
constexpr double kSpeedBoost = 1.2;

ItemDef jetpack_item() {
  ItemDef def = item_from(kJetpack);
  def.wield_image = def.inventory_image;
  def.tool_capabilities = {.groups = {{"fleshy", {.uses = 1, .max_level = 0}}}};
  def.extras.set(charge::Record{.max_charge = 30000, .max_speed = 600, .charge_tier = 1});
  ampforge::document(def, cat("An electric jetpack. When charged, it flies up to ", kCeiling, " nodes high."));
  return def;
}

bool wears_charged_jetpack(const Player& player) {
  const ItemStack worn = player.inventory.get("armour", 1);
  // With the reserve at 10, the lowest charge that flies is 11, and the dearest step leaves 11 - 5
  // = 6, so flight does not run the pack down to nothing.
  return worn.name == kJetpack.id && charge::get_charge(worn) > kReserve;
}

void drain(const Items& items, Player& player) {
  ItemStack worn = player.inventory.get("armour", 1);
  charge::add_charge(items, worn, player.controls.jump ? -kRisingCost : -kGlidingCost);
  // worn is a local copy, so the lower charge has to be written back to the slot.
  player.inventory.set("armour", 1, worn);
}

}  // namespace

Jetpack::Jetpack(Engine& engine, Default& default_) : d_(default_) {
  engine.items.register_tool(kJetpack.id, jetpack_item());
  engine.hooks.join.add([this](Player& player) { need_to_stop_.erase(player); });  // the physics start afresh
  // Both hooks hold this object's address, so it must stay in place for as long as they can run.
  engine.hooks.step.add([this](double) {
    for (Player* player : d_.engine.objects.players()) take_turn(*player);
  });
  engine.log.print("[OK] Jetpack loaded");
}

void Jetpack::take_turn(Player& player) {
  const bool ghost = d_.isghost.has(player);
  const Vec3 below = raised(player.pos(), -1);
  // The height is measured one node below the player, so flight ends at a height of 129 and not at
  // 128.
  if (below.y >= kCeiling || !(ghost || wears_charged_jetpack(player))) return end_flight(player);
  if (d_.engine.map.def(node_at(below)).walkable) return;

  fly(player);
  if (!ghost) drain(d_.engine.items, player);
}

void Jetpack::fly(Player& player) {
  PhysicsChange change{.gravity = player.controls.jump ? kRisingGravity : kGlidingGravity};
  // The boost is applied on the first step of a flight only; repeated on each step, it would
  // multiply without end. Gravity is set every time, as it follows the jump key.
  if (!need_to_stop_.has(player)) change.speed = d_.player_physics[player].speed * kSpeedBoost;
  ph_override(d_, player, change);
  need_to_stop_.set(player);
  if (player.controls.jump) d_.player_vw[player] = 0;
}

void Jetpack::end_flight(Player& player) {
  if (!need_to_stop_.has(player)) return;
  // Dividing the current speed undoes the boost, 1 to 1.2 and back to 1, and keeps a change of
  // speed that something else made during the flight.
  ph_override(d_, player, {.speed = d_.player_physics[player].speed / kSpeedBoost, .gravity = 1});
  need_to_stop_.erase(player);
}

}  // namespace hollowdeep::jetpack
