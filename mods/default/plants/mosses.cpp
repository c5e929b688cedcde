/*
 * Registers five moss blocks with a recipe for each. register_mosses walks the table, and add_moss
 * turns a row into a node and a shaped recipe, tied together by one id.
 */
#include "engine/server/engine.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/plants/plants.h"

namespace hollowdeep {
namespace {

struct Moss {
  std::string_view kind, description, tile;
  std::string_view ingredient;  // goes to the right of a dirt
};

constexpr Moss kMosses[] = {
    {"crystal", "Crystal", "blocks_grasses_frost.png", "default:leaves_purple"},
    {"mushroom", "Mushroom", "blocks_grasses_mushroom.png", "default:mushroom"},
    {"fiery", "Fiery", "blocks_grasses_fiery.png", "default:dry_shrub"},
    {"gray", "Gray", "blocks_grasses_grey.png", "default:leaves_yellow"},
    {"green", "Green", "blocks_grasses_jungle.png", "default:leaves_jungle"},
};

void add_moss(Engine& engine, const Moss& moss) {
  const std::string id = cat("default:", moss.kind, "_moss");
  register_node(
      engine, node_from({id, cat(moss.description, " Moss"), {moss.tile}, crumbly(7000)}, node_sound_dirt_defaults()));
  // One row of two cells. The ingredients are registered in leaves.cpp and wild_plants.cpp, so
  // their ids have to match those there.
  engine.recipes.shaped(id, {{"default:dirt", moss.ingredient}});
}

}  // namespace

void register_mosses(Engine& engine) {
  for (const Moss& moss : kMosses) add_moss(engine, moss);
}

}  // namespace hollowdeep
