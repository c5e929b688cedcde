/*
 * Makes a spawned stack fly off and become collectable after a delay, and lets drops carry
 * experience. The spawn action is replaced by a function that throws or pops the item, depending
 * on whether a player stands at the spot. Drops with experience go through that same action and
 * get their experience afterwards.
 */
#include "mods/default/functions/loose_items.h"

#include "mods/default/functions/positions.h"

namespace hollowdeep {
namespace {

constexpr double kPopDelay = 1;
constexpr double kThrowDelay = 2;

// The first match in the order of the players wins, not the nearest.
Player* find_thrower(const Engine& engine, Vec3 pos) {
  for (Player* player : engine.objects.players())
    if (VERY_close(pos, player->pos())) return player;
  return nullptr;
}

void pop(Entity& item, Random& random) {
  const auto sideways = [&] {
    // A draw of 4 gives 0.25 or -0.25. The speed is never 0, so a popped item drifts along both
    // axes.
    const int slowness = random.between(1, 5);
    return (random.one_in(2) ? -1.0 : 1.0) / slowness;
  };
  item.set_velocity({sideways(), 2, sideways()});
  item.set_acceleration({0, -10, 0});
}

void throw_along(Entity& item, Vec3 look) {
  // The upward speed ignores the look: a player who looks straight down still tosses the item up
  // at 2.
  item.set_velocity({3 * look.x, 2, 3 * look.z});
  item.set_acceleration({look.x, -10, look.z});
}

ItemEntity* spawn_item(Default& default_, Vec3 pos, const ItemStack& stack) {
  Engine& engine = default_.engine;
  ItemEntity* item = default_.add_item(pos, stack);
  if (!item) return nullptr;

  Player* thrower = find_thrower(engine, pos);
  if (thrower) {
    refresh_level_for_ectoplasm(default_, *thrower, stack);
    throw_along(*item, thrower->look_dir());
  } else {
    pop(*item, engine.random);
  }

  if (auto* dropped = as<DroppedItem>(item))
    engine.after(thrower ? kThrowDelay : kPopDelay, *dropped, [](DroppedItem& landed) { landed.collect = true; });
  if (const std::optional<double> ttl = engine.settings.get_number("items_ttl"))
    engine.after(*ttl, *item, [](ItemEntity& expired) { expired.remove(); });
  return item;
}

}  // namespace

void drop_items(Engine& engine, Vec3 pos, int count, const ItemStack& stack, const Experience& xp) {
  for (int i = 0; i < count; ++i)
    if (auto* item = as<DroppedItem>(engine.actions.spawn_item(pos, stack))) item->xp = xp;
}

void refresh_level_for_ectoplasm(Default& default_, Player& player, const ItemStack& stack) {
  if (!contains(stack.name, "ghosts:ectoplasm")) return;
  // The amount of 0 adds no experience; the call is made for the redraw alone.
  default_.engine.after(0, player,
                        [&default_](Player& carrier) { default_.services.changeXP(carrier, Skill::builder, 0); });
}

void replace_item_spawning(Default& default_) {
  default_.engine.actions.spawn_item = [&default_](Vec3 pos, const ItemStack& stack) {
    return spawn_item(default_, pos, stack);
  };
}

}  // namespace hollowdeep
