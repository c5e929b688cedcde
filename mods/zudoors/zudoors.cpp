/*
 * Holds the table of door kinds and, when Doors is constructed, registers each one as door halves,
 * a trapdoor and two recipes. The table's texts are literals, which meets register_door's demand
 * that they outlive the game.
 */
#include "mods/zudoors/zudoors.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/crafting/recipe_rows.h"
#include "mods/zudoors/leaves.h"

namespace hollowdeep::zudoors {
namespace {

using enum DoorKind::Lock;

// The last two have the same recipes, so the dungeon door cannot be crafted.
constexpr DoorKind kKinds[] = {
    {"wooden_door", "Wooden Door", "textures_doors_wooden", none, 10, "group:wood", choppy(30000)},
    {"iron_door", "Iron Door", "textures_doors_iron", owner, 10, "default:iron_ingot", cracky(50000 + iron_id)},
    {"obsidian_door", "Obsidian Door", "textures_doors_obsidian", owner, 64, "default:obsidian",
     cracky(2250000 + diamond_id)},
    {"dungeon_door", "Dungeon Door", "textures_doors_dungeon", key, 64, "default:obsidian", cracky(2151)},
};

}  // namespace

Doors::Doors(Engine& engine, Default& default_, gstone::Gstone& gstone) : default_(default_), gstone_(gstone) {
  for (const DoorKind& kind : kKinds) register_door(kind);
  engine.log.print("[OK] Doors (by kelverd) loaded");
}

void Doors::register_door(const DoorKind& kind) {
  register_door_halves(default_, gstone_, kind);
  register_trapdoor(default_, kind);
  // Both recipes take six of the kind's material and differ only in shape, three wide by two high
  // here and two wide by three high for the door, so the grid tells them apart.
  add_recipe(default_.engine.recipes, {kind.id("_trapdoor"), "MMM/MMM", {{'M', kind.material}}});
  add_recipe(default_.engine.recipes, {kind.id(), "XX/XX/XX", {{'X', kind.material}}});
}

}  // namespace hollowdeep::zudoors
