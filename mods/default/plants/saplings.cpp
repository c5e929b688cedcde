#include "mods/default/plants/saplings.h"

#include "engine/server/engine.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/plants/plants.h"

namespace hollowdeep {
namespace {

constexpr ItemRow kSaplings[] = {
    {"default:sapling", "Sapling", "blocks_saplings_common.png"},
    {"default:saplings_jungle", "Jungle Tree Sapling", "blocks_saplings_jungle.png"},
    {"default:yellow_tree_sapling", "Everyellow Tree Sapling", "blocks_saplings_everyellow.png"},
    {"default:saplings_palm", "Palm Tree Sapling", "blocks_saplings_palm.png"},
    {"default:saplings_evergreen", "Evergreen Tree Sapling", "blocks_saplings_evergreen.png"},
    {"default:saplings_purple", "Purple Tree Sapling", "blocks_saplings_purple.png"},
};

}  // namespace

NodeDef sapling_from(const ItemRow& row) {
  NodeDef def =
      plant_from({row.id, row.description, {row.image}, diggy(2000), 0, row.groups}, node_sound_leaves_defaults());
  def.groups = def.groups.with({{"sapling", 1}, {"flammable", 2}, {"attached_node", 1}});
  def.sunlight_propagates = true;
  def.selection_box = standing_box(0.6, 0.85);
  return def;
}

void register_saplings(Engine& engine) {
  for (const ItemRow& row : kSaplings) register_node(engine, sapling_from(row));
  engine.actions.register_alias("default:junglesapling", "default:saplings_jungle");
  engine.actions.register_alias("default:frost_tree_sapling", "default:saplings_purple");
}

}  // namespace hollowdeep
