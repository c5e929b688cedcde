/*
 * Registers leaf and mushroom nodes whose drops are decided in code when they are dug. The node's
 * own drop is off; instead register_leaves installs two handlers that work together through
 * param2: placing writes a mark there, and digging passes the dug node to leaves_drop, which reads
 * it. register_tree_leaves sends the table through that same function.
 */
#include "mods/default/plants/leaves.h"

#include "engine/server/engine.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/plants/plants.h"

namespace hollowdeep {
namespace {

constexpr int kPlacedByPlayer = 1;  // as param2

constexpr std::string_view kShears = "zutools:shears";
// A group list given in a row replaces the default of LeavesRow whole, so these leaves are not in
// `leafdecay` or `flammable`.
constexpr GroupList kSoftLeaves{cutty(3000), {"leaves", 1}};

// clang-format off
constexpr LeavesRow kLeaves[] = {
    {"default:leaves_common", "Leaves", "blocks_leaves_common.png",
     {{"default:sapling", 5}, {"default:apple_item", 2}}, {kShears, "sword"}, kSoftLeaves},
    {"default:leaves_jungle", "Jungle Tree Leaves", "blocks_leaves_jungle.png",
     {{"default:saplings_jungle", 5}}, {kShears}, kSoftLeaves},
    {"default:leaves_yellow", "Yellow Leaves", "blocks_leaves_yellow.png",
     {{"default:apple_item", 6}, {"default:yellow_tree_sapling", 2}}, {kShears, "cutters", "sharp"},
     {cutty(13000), {"leaves", 1}}, 4},
    {"default:palmleaves", "Palm Tree Leaves", "blocks_leaves_tropic.png",
     {{"default:saplings_palm", 5}}, {kShears}, kSoftLeaves},
    {"default:leaves_pine", "Pine Needles", "blocks_leaves_pine.png",
     {{"default:saplings_evergreen", 5}, {"default:pine_nuts", 20}}, {kShears, "cutters"}, kSoftLeaves},
    {"default:leaves_purple", "Purple Leaves", "blocks_leaves_purple.png",
     {{"default:saplings_purple", 5}}, {"cutters"}, {choppy(10000), {"puts_out_fire", 1}}},
    {"default:mushroom", "Mushroom Cap", "blocks_redshroom_cap.png",
     {{"default:red_mushroom", 5}}, {kShears}, {cutty(2000)}},
    {"default:mushroom_pore", "Mushroom Pore", "blocks_shroom_pore.png",
     {}, {kShears}, {cutty(2000), {"leaves", 1}, {"bouncy", 110}, {"slippery", 70}}},
};
// clang-format on

bool cuts(const Items& items, std::string_view tool, const LeavesRow& leaves) {
  if (leaves.cutting_tools.empty()) return contains(leaves.id, "mushroom");
  // An entry fits as a piece of the tool's id or as a group that the tool is in, so `sword` fits
  // any id with that word in it.
  return std::ranges::any_of(leaves.cutting_tools, [&](std::string_view entry) {
    return contains(tool, entry) || items.group(tool, entry) > 0;
  });
}

// "" for nothing.
std::string_view leaves_drop(Engine& engine, const LeavesRow& leaves, Node dug, const Player* digger) {
  if (dug.param2 != kPlacedByPlayer) {
    // A later chance is rolled only after the earlier ones missed: pine needles give a sapling in
    // 5% of cases and nuts in 20% of the other 95%, which is 19%.
    for (const auto& [name, chance] : leaves.chance_drops)
      if (engine.random.between(1, 100) <= chance) return name;
  }
  return digger && cuts(engine.items, digger->wielded().name, leaves) ? leaves.id : "";
}

}  // namespace

void register_leaves(Engine& engine, const LeavesRow& row) {
  NodeDef def =
      node_from({row.id, row.description, {row.tile}, {}, 0, row.groups, kNoDrop}, node_sound_leaves_defaults());
  def.drawtype = leaftype;
  def.visual_scale = 0.9;
  def.light_passes = true;
  def.light_source = row.light_source;
  def.after_place_node = [&map = engine.map](NodePos pos, auto&&...) {
    // Keeps the id and sets the mark. Without it, the same leaves could be placed and dug again
    // and again until a sapling falls.
    map.swap(pos, Node{map.get(pos).id, 0, kPlacedByPlayer});
  };
  // The row is copied, as the caller's may be gone by the time of the dig.
  def.after_dig_node = [&engine, row](NodePos pos, Node dug, const NodeMeta&, Object* digger) {
    const std::string_view drop = leaves_drop(engine, row, dug, as_player(digger));
    if (!drop.empty()) engine.actions.spawn_item(pos, drop);
  };
  register_node(engine, def);
}

void register_tree_leaves(Engine& engine) {
  for (const LeavesRow& row : kLeaves) register_leaves(engine, row);
}

}  // namespace hollowdeep
