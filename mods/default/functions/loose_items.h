#pragma once

#include "engine/objects/entity.h"
#include "mods/default/default.h"

// Things that lie in the world until a player walks up to them. Actions::spawn_item is the usual way to drop a stack;
// Default::add_item sets one down as it is, neither thrown nor collectable.
namespace hollowdeep {

// Credited to whoever picks the item up.
struct Experience {
  std::optional<Skill> skill{};
  double amount = 0;
};

// The game's dropped item, as the spawning and the pick-up see it.
class DroppedItem : public ItemEntity {
 public:
  // Flies through everything for one step; unless it is pulled again, it then falls or rests as usual.
  virtual void pull(Vec3 velocity) = 0;

  Experience xp;
  bool collect = false;  // whether the pick-up may take it yet
};

// A projectile that can be gathered once it is spent.
class Ammo : public Entity {
 public:
  virtual std::string_view itemname() const = 0;  // it yields one of these

  bool dead = false;       // spent
  bool collect = false;    // whether the pick-up may take or pull it yet
  bool collected = false;  // taken already, or never to be taken
  bool flying = false;     // the pick-up clears it when it pulls
};

// Spawns the whole stack `count` times, each with all of the experience. An empty stack still carries it.
void drop_items(Engine& engine, Vec3 pos, int count, const ItemStack& stack, const Experience& xp = {});

// Carried ectoplasm counts toward the player's level, so the bar is redrawn in the next step if `stack` is some.
void refresh_level_for_ectoplasm(Default& default_, Player& player, const ItemStack& stack);

// From here on a spawned item is thrown by a player who stands there, or else pops out, and soon becomes collectable.
void replace_item_spawning(Default& default_);

}  // namespace hollowdeep
