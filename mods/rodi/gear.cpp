/*
 * Picks random armour and weapons for mobs and dresses humanoid ones in them. The picks are plain
 * values until randomize stores them in the mob and calls after_spawn, which leads to dress.
 * kPieces and kArmourLists are walked with one index, so their orders must agree.
 */
#include "mods/rodi/gear.h"

namespace hollowdeep::rodi {
namespace {

constexpr int kArmourRarity = 11;
constexpr int kWeaponRarity = 101;

// In the order of kArmourLists.
constexpr std::string ArmourSet::*kPieces[] = {&ArmourSet::helm, &ArmourSet::torso, &ArmourSet::pants,
                                               &ArmourSet::boots};

}  // namespace

// Every material makes a body piece.
std::vector<std::string> find_armour_materials(const Items& items) {
  constexpr std::string_view kBodyPiece = "zuarmour:armour_";
  std::vector<std::string> materials;
  for (const ItemDef* item : items.all())
    if (item->name.starts_with(kBodyPiece)) materials.push_back(item->name.substr(kBodyPiece.size()));
  return materials;
}

ArmourSet pick_rnd_armour(Random& random, std::span<const std::string> materials) {
  ArmourSet set;
  // Each slot rolls and picks its material by itself, so a suit can be mixed. With no materials
  // the set comes back as it was made.
  for (std::size_t slot = 0; slot < std::size(kPieces); ++slot)
    if (!materials.empty() && random.one_in(kArmourRarity))
      set.*kPieces[slot] = cat("zuarmour:", kArmourLists[slot], "_", random.pick(materials));
  return set;
}

std::optional<std::string> pick_rnd_weapon(Random& random, const Items& items) {
  // Rolled first, so that the list of tools is built only for the one in 101 that needs it.
  if (!random.one_in(kWeaponRarity)) return {};
  std::vector<const ItemDef*> tools = items.all();
  std::erase_if(tools, [](const ItemDef* item) { return item->type != ItemType::tool; });
  return tools.empty() ? std::nullopt : std::optional(random.pick(tools)->name);
}

void randomize(Mob& mob, const ArmourSet& armor, std::optional<std::string> weapon,
               std::optional<std::vector<Drop>> drops) {
  mob.armor_items = armor;
  if (weapon) mob.weapon_item = std::move(*weapon);
  // An empty list differs from none: it replaces the kind's drops, and the mob then leaves
  // nothing.
  if (drops) mob.drops = std::move(drops);
  mob.after_spawn();
}

void dress(Mob& mob) {
  Inventory& inventory = mob.engine.detached.create(*wearer_key(mob));
  // Unary * binds tighter than .*, so armor_items is dereferenced before the piece is chosen. It
  // must hold a set, which after_spawn checks.
  for (std::size_t slot = 0; slot < std::size(kPieces); ++slot)
    inventory.set_slots(kArmourLists[slot], {ItemStack(*mob.armor_items.*kPieces[slot])});
  inventory.set_slots("main", {ItemStack(mob.weapon_item)});
  mob.rodi.default_.services.set_armour(mob);
}

}  // namespace hollowdeep::rodi
