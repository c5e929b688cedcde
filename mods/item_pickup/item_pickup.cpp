/*
 * On each step, looks around every player for loose items and spent ammo, takes what is close and
 * draws the rest nearer. gather filters the objects, attract decides by distance, and the
 * overloads of take and pull handle the two kinds of object. Taking comes before pulling, so an
 * object that found no room can still be pulled afterwards.
 */
#include "mods/item_pickup/item_pickup.h"

#include "mods/default/functions/loose_items.h"

namespace hollowdeep::item_pickup {
namespace {

constexpr double kHandHeight = 0.7;
constexpr double kTakeRadius = 1;
constexpr double kPullRadius = 2;
constexpr double kPullHeight = 0.9;
constexpr double kPullRate = 2;

// A piece of armour is put on when its slot is free.
std::optional<std::string_view> list_for(const Inventory& inventory, const ItemStack& stack) {
  // A name without a colon is kept whole, since npos + 1 wraps round to 0. The mod's prefix is cut
  // off so that it cannot match an armour list by chance.
  const std::string_view bare_name = std::string_view(stack.name).substr(stack.name.find(':') + 1);
  for (const std::string_view list : kArmourLists)
    if (contains(bare_name, list) && inventory.has_room(list, stack)) return list;
  if (inventory.has_room("main", stack)) return "main";
  return std::nullopt;
}

// All of the stack or none of it.
bool give(Default& default_, Player& player, const ItemStack& stack) {
  const std::optional<std::string_view> list = list_for(player.inventory, stack);
  if (!list) return false;

  refresh_level_for_ectoplasm(default_, player, stack);
  player.inventory.add(*list, stack);
  default_.engine.effects.play({.name = "item_drop_pickup", .to = player.name(), .gain = 0.4});
  return true;
}

void take(Default& default_, Player& player, DroppedItem& item) {
  // The experience is moved out of the item before anything else, so it is paid once even if the
  // stack finds no room and the item is tried again on the next step.
  const std::optional<Skill> skill = std::exchange(item.xp.skill, std::nullopt);
  if (skill) default_.services.changeXP(player, *skill, item.xp.amount);

  // What a dig without drops leaves has done its job once the experience is paid.
  const ItemStack stack = item.item();
  // An empty stack is removed only if it has just paid experience; a filled one only if the player
  // got it.
  if (stack.empty() ? skill.has_value() : give(default_, player, stack)) {
    item.set_item({});
    item.remove();
  }
}

void take(Default& default_, Player& player, Ammo& ammo) {
  if (ammo.collected || !give(default_, player, {ammo.itemname(), 1})) return;
  ammo.collected = true;
  ammo.remove();
}

void pull(const Player& player, DroppedItem& item, Vec3 velocity) {
  // Room is checked in the main list alone, so with that list full a piece of armour is not drawn
  // in, though it is still taken within kTakeRadius if its slot is free. Empty stacks are pulled
  // for the experience they may carry.
  const ItemStack stack = item.item();
  if (stack.empty() || player.inventory.has_room("main", stack)) item.pull(velocity);
}

void pull(const Player&, Ammo& ammo, Vec3 velocity) {
  Body body = ammo.body();
  // Without collisions and with an empty box, nothing stops the projectile on its way to the
  // player.
  body.physical = false;
  body.box = {};
  ammo.set_body(body);
  ammo.set_velocity(velocity);
  ammo.flying = false;
}

template <class Loose>
void attract(Default& default_, Player& player, Loose& loose) {
  if (distance(loose.pos(), raised(player.pos(), kHandHeight)) < kTakeRadius) take(default_, player, loose);
  // The speed grows with the distance: 1.5 nodes away gives 3, and 0.5 gives 1. An object that was
  // just taken is gone and must not be moved.
  if (!loose.is_gone()) pull(player, loose, (raised(player.pos(), kPullHeight) - loose.pos()) * kPullRate);
}

void gather(Default& default_, Player& player) {
  // Having no health counts as death only while damage is switched on.
  if (default_.isghost.has(player) || (player.hp() == 0 && default_.engine.settings.is_on("enable_damage"))) return;

  for (Object* object : default_.engine.objects.within(raised(player.pos(), kHandHeight), kPullRadius)) {
    if (object->is_player()) continue;
    if (auto* item = as<DroppedItem>(object); item && item->collect) attract(default_, player, *item);
    if (auto* ammo = as<Ammo>(object); ammo && ammo->dead && ammo->collect) attract(default_, player, *ammo);
  }
}

}  // namespace

ItemPickup::ItemPickup(Engine& engine, Default& default_) {
  if (!default_.enable_item_pickup) return;
  engine.hooks.step.add([&default_](double) {
    for (Player* player : default_.engine.objects.players()) gather(default_, *player);
  });
}

}  // namespace hollowdeep::item_pickup
