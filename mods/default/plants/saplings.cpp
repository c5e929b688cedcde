/*
 * Defines six tree saplings and sets them growing. register_saplings builds each node with
 * sapling_from, registers it, then hands its id to register_sapling_growth with its soils and
 * structure file. That order matters, since growth is added to a node that is already registered.
 */
#include "mods/default/plants/saplings.h"

#include "engine/server/engine.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/plants/plants.h"
#include "mods/default/plants/sapling_growth.h"

namespace hollowdeep {
namespace {

struct SaplingRow {
  ItemRow item;
  std::string_view tree;
  std::string_view native_ground{};  // where it grows besides soil
};

// The same ids are chance drops in leaves.cpp, so a rename has to be made there too.
constexpr SaplingRow kSaplings[] = {
    {{"default:sapling", "Sapling", "blocks_saplings_common.png"}, "tree.gxs"},
    {{"default:saplings_jungle", "Jungle Tree Sapling", "blocks_saplings_jungle.png"}, "jungle_small.gxs"},
    {{"default:yellow_tree_sapling", "Everyellow Tree Sapling", "blocks_saplings_everyellow.png"}, "everyellow.gxs"},
    {{"default:saplings_palm", "Palm Tree Sapling", "blocks_saplings_palm.png"}, "palmtree_cocoa.gxs", "group:sand"},
    {{"default:saplings_evergreen", "Evergreen Tree Sapling", "blocks_saplings_evergreen.png"},
     "evergreen.gxs",
     "default:dirt_with_snow"},
    {{"default:saplings_purple", "Purple Tree Sapling", "blocks_saplings_purple.png"}, "purple_tree.gxs"},
};

}  // namespace

NodeDef sapling_from(const ItemRow& row) {
  NodeDef def =
      plant_from({row.id, row.description, {row.image}, diggy(2000), 0, row.groups}, node_sound_leaves_defaults());
  // Added to the row's own groups, so the rows need not name them.
  def.groups = def.groups.with({{"sapling", 1}, {"flammable", 2}, {"attached_node", 1}});
  def.sunlight_propagates = true;
  def.selection_box = standing_box(0.6, 0.85);
  return def;
}

void register_saplings(Engine& engine) {
  for (const SaplingRow& row : kSaplings) {
    const NodeDef sapling = sapling_from(row.item);
    register_node(engine, sapling);
    // The palm ends up with `group:soil` and `group:sand`, while a row without native ground keeps
    // soil alone.
    std::vector<std::string> soils{"group:soil"};
    if (!row.native_ground.empty()) soils.emplace_back(row.native_ground);
    register_sapling_growth(engine, sapling.name, std::move(soils), row.tree);
  }
  // The first name is the alias, the second an id registered above.
  engine.actions.register_alias("default:junglesapling", "default:saplings_jungle");
  engine.actions.register_alias("default:frost_tree_sapling", "default:saplings_purple");
}

}  // namespace hollowdeep
