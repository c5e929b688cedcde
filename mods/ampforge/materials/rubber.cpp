/*
 * Provides rubber trees, the resin they give and the treetaps that draw it. A trunk node moves
 * through three forms: a map rule turns a plain living trunk into one with an empty hole, and
 * later the empty hole into a full one. Tapping swaps full back to empty and spawns resin, so the
 * rule can fill it again. The two treetaps share one registration and differ in the function that
 * their row points to: one taps the clicked node, the other the whole trunk.
 */
#include "mods/ampforge/framework/machine.h"
#include "mods/ampforge/materials/materials.h"
#include "mods/default/plants/leaves.h"
#include "mods/farming/farming.h"

namespace hollowdeep::ampforge {
namespace {

constexpr const char* kTrunk = "ampforge:rubber_tree";
constexpr const char* kFullTrunk = "ampforge:rubber_tree_full";
constexpr const char* kEmptyTrunk = "ampforge:rubber_tree_empty";
constexpr const char* kSapling = "ampforge:rubber_sapling";
constexpr const char* kResin = "ampforge:sticky_resin";
constexpr std::string_view kRings = "blocks_trees_common_top.png", kBark = "blocks_trees_common.png";

// 49 tappings add 64239 and 50 add 65550, so the count of 50 holds while the wear that breaks a
// tool lies above the first and not above the second.
constexpr int kTapWear = 1311;  // a tap lasts 50 tappings

constexpr LeavesRow kLeaves{"ampforge:rubber_leaves",
                            "Rubber Tree Leaves",
                            "ampforge_rubber_leaves.png",
                            {{kSapling, 10}},
                            {"zutools:shears", "cutters", "sharp"},
                            {{"cutty", 3000}, {"leaves", 1}}};

NodeDef trunk_from(std::string_view id, std::string_view description, int rating) {
  return node_from({id, description, {kRings, kRings, kBark}, choppy(rating), 0, {{"tree", 1}, {"flammable", 2}}},
                   node_sound_wood_defaults());
}

// Takes the trunk by value and alters that copy. The hole is drawn on the last of the six tiles
// alone, so the node needs a facing, which resin_position later reads from param2.
NodeDef with_hole(NodeDef trunk, std::string_view hole, DropList drop) {
  trunk.tiles = {kRings, kRings, kBark, kBark, kBark, cat(kBark, '^', hole)};
  trunk.groups.set("not_in_creative_inventory", 1);
  trunk.drop = std::move(drop);
  face_placer(trunk);
  return trunk;
}

void register_trunks(Engine& engine) {
  register_node(engine, trunk_from(kTrunk, "Rubber Tree", 20000));
  // Neither form with a hole drops itself: both name the plain trunk, and the full one lists resin
  // too.
  register_node(engine, with_hole(trunk_from(kFullTrunk, "Rubber Tree", 25000), "duvra_rubber_hole_full.png",
                                  DropList(2, {{{kResin}, 10, {}}, {{kTrunk}, 1, {}}})));
  register_node(engine, with_hole(trunk_from(kEmptyTrunk, "", 21000), "duvra_rubber_hole_empty.png", kTrunk));
}

// Only a living tree opens a hole and fills it; logs that a player set down never do.
void gather_resin(Map& map, NodePos pos, Node) {
  // The rule that calls this lists the plain and the empty trunk, so whatever is not plain here is
  // empty and becomes full. A full trunk is left out of that rule and waits for a tap.
  if (!map.read_meta(pos).has("builder")) map.swap(pos, map.is(pos, kTrunk) ? kEmptyTrunk : kFullTrunk);
}

// In front of the hole.
Vec3 resin_position(Engine& engine, NodePos trunk) {
  const Vec3 scatter{engine.random.real(-0.25, 0.25), 0, engine.random.real(-0.25, 0.25)};
  // The hole's side is a quarter turn on from param2, and the remainder wraps it: param2 3 gives
  // direction 0. The scatter moves the spot by up to 0.25 along x and z, but not in height.
  return (trunk + param22dir((engine.map.get(trunk).param2 + 1) % 4)).centre() + scatter;
}

void tap(Engine& engine, ItemStack& treetap, Player& user, NodePos trunk, Vec3 resin_pos) {
  // Fullness is tested first, so permission is asked only for a trunk that has resin to give.
  if (!engine.map.is(trunk, kFullTrunk) || !engine.actions.may_alter(user, trunk)) return;
  engine.map.swap(trunk, kEmptyTrunk);
  engine.actions.spawn_item(resin_pos, {kResin, engine.random.between(1, 3)});
  // Within tap_tree the stack can run out between two trunks, and an empty one takes no more wear.
  if (!treetap.empty()) treetap.add_wear(kTapWear);
}

void tap_node(Engine& engine, ItemStack& treetap, Player& user, NodePos clicked) {
  tap(engine, treetap, user, clicked, resin_position(engine, clicked));
}

// A click on the soil taps the tree that stands on it. A tap that breaks on the way still finishes the tree.
void tap_tree(Engine& engine, ItemStack& treetap, Player& user, NodePos clicked) {
  const auto is_trunk = [&](NodePos pos) { return contains(engine.map.name(pos), kTrunk); };
  // Worked out once from the clicked node, so the resin of the whole tree lands at one spot in
  // reach of the click, not up along the trunk.
  const Vec3 resin_pos = resin_position(engine, clicked);
  NodePos soil = clicked;
  while (is_trunk(soil)) soil = soil.below();
  // The descent ended on the first node that is no trunk, so the climb starts one above it. With
  // trunks at heights 5 to 8 and a click on 7, it goes down to 4 and then taps 5, 6, 7 and 8.
  // Tapping does not cut the climb short, because the empty trunk's id also contains kTrunk.
  for (NodePos pos = soil.above(); is_trunk(pos); pos = pos.above()) tap(engine, treetap, user, pos, resin_pos);
}

struct TreetapRow {
  ItemRow item;
  void (*tap)(Engine&, ItemStack& treetap, Player& user, NodePos clicked);
  std::string_view summary;
};

constexpr TreetapRow kTreetaps[] = {
    {{"ampforge:treetap", "Treetap", "tools_treetap.png"},
     tap_node,
     "Extracts sticky resin from trees with sticky resin by right clicking.\n"
     "You should see a full orange circle on one side of the rubber tree node if that node has sticky resin in it."},
    {{"ampforge:alunra_treetap", "Alunra Treetap", "ampforge_alunra_treetap.png"},
     tap_tree,
     "An improved Treetap.\n"
     "Extracts sticky resin from the entire tree instead of just a rubber tree node"},
};

void register_treetap(Engine& engine, const TreetapRow& row) {
  ItemDef def = item_from(row.item);
  def.tool_capabilities.emplace().groups["fleshy"] = {.times = {}, .uses = 50, .max_level = 0};
  // The row is captured by reference, so it must outlive the tool; the rows of kTreetaps are
  // constants that last as long as the program.
  def.on_place = [&engine, &row](ItemStack& treetap, Player& user, const Pointed& pointed) {
    if (pointed.is_node()) row.tap(engine, treetap, user, pointed.under);
    // Placing follows whether or not resin was drawn, and receives the stack with its new wear.
    engine.actions.place_item(treetap, user, pointed);
  };
  document(def, row.summary);
  engine.items.register_tool(row.item.id, std::move(def));
}

}  // namespace

void register_rubber_trees(Ampforge& a) {
  register_trunks(a.engine);
  register_leaves(a.engine, kLeaves);
  farming::register_sapling(a.engine, {kSapling, "Rubber Tree Sapling", "blocks_saplings_rubber.png"},
                            {"default:mushroom_dirt2", "default:marsh_dirt", "default:dirt"}, "rubber_tree.gxs");
  // std::ref makes the rule work on the mod's own map; bind_front would otherwise store a copy of
  // its argument.
  a.map.register_rule({.nodes = {kEmptyTrunk, kTrunk},
                       .interval = 60,
                       .chance = 20,
                       .action = std::bind_front(gather_resin, std::ref(a.map))});

  register_item(a.engine, item_from({kResin, "Sticky resin", "duvra_sticky_resin.png"}));
  for (const TreetapRow& row : kTreetaps) register_treetap(a.engine, row);
}

}  // namespace hollowdeep::ampforge
