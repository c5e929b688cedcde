/*
 * Registers trunks and planks and the recipes that saw one into the other. Both tables share the
 * Timber row and pass through register_timber, which adds the group that tells them apart and the
 * tiles that register_trees builds from the image stem. The recipes tie the tables together by id,
 * so a renamed trunk or plank has to be changed in kSawing as well.
 */
#include "engine/server/engine.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/crafting/recipe_rows.h"
#include "mods/default/plants/plants.h"

namespace hollowdeep {
namespace {

// The surface finder and the village builder know trees from ground by "tree" and "wood" in these ids.
struct Timber {
  // One stem serves a trunk and its planks: `jungle` leads to `blocks_trees_jungle.png`,
  // `blocks_trees_jungle_top.png` and `blocks_woods_jungle.png`.
  std::string_view id, description, image_stem;
  int rating, blast_resist;
  GroupList groups{};
};

constexpr Timber kTrunks[] = {
    {"default:tree", "Tree", "common", 20000, 10, {{"flammable", 2}}},
    {"default:jungletree", "Jungle Tree", "jungle", 18000, 13, {{"flammable", 2}}},
    {"default:trees_evergreen", "Evergreen Tree", "evergreen", 25000, 2},
    {"default:trees_everyellow", "Everyellow Tree", "everyellow", 18000 + gold_id, 20, {{"put_out_fire", 1}}},
    {"default:trees_mushroom", "Mushroom Block", "mushroom", 15000, 5, {{"flammable", 2}}},
    {"default:trees_zebra", "Zebra Tree", "zebra", 25000, 2},
    {"default:trees_tropical", "Tropic Tree", "tropic", 15000, 10, {{"flammable", 2}}},
    {"default:trees_purple", "Purple Tree", "purple", 25000 + iron_id, 15, {{"put_out_fire", 1}}},
};

constexpr Timber kPlanks[] = {
    {"default:wood", "Wooden Planks", "common", 18000, 2, {{"flammable", 3}}},
    {"default:junglewood", "Junglewood Planks", "jungle", 18000, 13, {{"flammable", 3}}},
    {"default:woods_evergreen", "Evergreen Wood", "evergreen", 20000, 2},
    {"default:woods_everyellow", "Everyellow Wood", "everyellow", 13000 + gold_id, 20, {{"put_out_fire", 1}}},
    {"default:woods_zebra", "Zebra Wood", "zebra", 20000, 2},
    {"default:woods_tropical", "Tropic Wood", "tropic", 15000, 10, {{"flammable", 2}}},
    {"default:woods_purple", "Purple Wood", "purple", 25000 + iron_id, 15, {{"put_out_fire", 1}}},
};

// One trunk, anywhere in the grid, gives four planks. The mushroom trunk has no planks and so no
// row.
constexpr ShapelessRow kSawing[] = {
    {"default:wood 4", {"default:tree"}},
    {"default:junglewood 4", {"default:jungletree"}},
    {"default:woods_purple 4", {"default:trees_purple"}},
    {"default:woods_tropical 4", {"default:trees_tropical"}},
    {"default:woods_zebra 4", {"default:trees_zebra"}},
    {"default:woods_everyellow 4", {"default:trees_everyellow"}},
    {"default:woods_evergreen 4", {"default:trees_evergreen"}},
};

// Builds the node without tiles and sets them afterwards, as their file names are put together at
// run time while the rows are constants.
void register_timber(Engine& engine, const Timber& row, std::string_view group, std::vector<Tile> tiles) {
  NodeDef def = node_from({row.id, row.description, {}, choppy(row.rating), row.blast_resist, row.groups},
                          node_sound_wood_defaults());
  def.groups.set(group, 1);
  def.tiles = std::move(tiles);
  register_node(engine, def);
}

}  // namespace

void register_trees(Engine& engine) {
  for (const Timber& trunk : kTrunks) {
    const std::string rings = cat("blocks_trees_", trunk.image_stem, "_top.png");
    // The rings serve as top and bottom, the third tile as the sides.
    register_timber(engine, trunk, "tree", {rings, rings, cat("blocks_trees_", trunk.image_stem, ".png")});
  }
  for (const Timber& planks : kPlanks)
    register_timber(engine, planks, "wood", {cat("blocks_woods_", planks.image_stem, ".png")});
  add_recipes(engine.recipes, kSawing);
}

}  // namespace hollowdeep
