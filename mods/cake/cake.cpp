/*
 * Registers one node type for each number of slices left and moves a placed cake from one to the
 * next as it is eaten. A right click feeds the player and puts the node with one slice fewer in
 * place, so the count lives in the node's id and needs no meta.
 */
#include "mods/cake/cake.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/zuhunger/zuhunger.h"

namespace hollowdeep::cake {
namespace {

constexpr int kSlices = 6;
constexpr double kHalfWidth = 7.0 / 16;
constexpr zuhunger::FoodValue kBite{.food = 2, .saturation = 0.4};

constexpr std::string_view kTop = "blocks_cake_top.png", kBottom = "blocks_cake_bottom.png";
constexpr std::string_view kSide = "blocks_cake_side.png", kInner = "blocks_cake_inner.png";

std::string cake_id(int slices) { return slices == kSlices ? "cake:cake_full" : cat("cake:cake", slices); }

NodeDef whole_cake() {
  NodeDef def = node_from({"", "Cake", {kTop, kBottom, kSide}, diggy(3000), 0, {{"falling_node", 1}}});
  def.inventory_image = "items_food_cake.png";
  return def;
}

// Only the whole cake drops an item, so a cake that was begun can't be dug up and carried off.
NodeDef bitten_cake() {
  return node_from({"",
                    "Cake",
                    {kTop, kBottom, kSide, kSide, kInner, kSide},
                    diggy(3500),
                    0,
                    {{"falling_node", 1}, {"not_in_creative_inventory", 1}},
                    kNoDrop});
}

void bite(Default& d, NodePos pos, const Player& eater, int slices) {
  zuhunger::feed(d, eater, kBite);
  // There is no node for zero slices, so the last bite removes the cake.
  if (slices > 1)
    d.engine.map.set(pos, cake_id(slices - 1));
  else
    d.engine.actions.remove_node(pos);
}

}  // namespace

Cake::Cake(Engine& engine, Default& default_) {
  for (int slices = kSlices; slices > 0; --slices) {
    NodeDef def = slices == kSlices ? whole_cake() : bitten_cake();
    // The cut side moves evenly from 7/16 with six slices through 0 with three to -7/24 with one.
    // The 2.0 keeps the division from being done in integers.
    const double cut = kHalfWidth * (2.0 * slices / kSlices - 1);
    def.drawtype = Drawtype::nodebox;
    def.node_box.fixed = {{{-kHalfWidth, -0.5, -kHalfWidth}, {kHalfWidth, -1.0 / 16, cut}}};
    def.selection_box = def.node_box;
    def.light_passes = true;
    def.is_ground_content = false;
    def.stack_max = 1;
    // slices is captured by value because the loop goes on changing, while default_ is a reference
    // and must outlive the node definitions.
    def.on_rightclick = [&default_, slices](NodePos pos, Node, Player& eater, ItemStack&) {
      bite(default_, pos, eater, slices);
    };
    engine.items.register_node(cake_id(slices), std::move(def));
  }
}

}  // namespace hollowdeep::cake
