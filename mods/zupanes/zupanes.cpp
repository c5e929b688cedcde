/*
 * Registers each panel material as eight nodes, one for each arm mask in kArms. register_material
 * turns a mask into boxes through boxes_of and rail_box, and puts the ids of the whole set into
 * the extras of each node. All of them share one Joining, which reshapes the panels around a node
 * once it is gone.
 */
#include "mods/zupanes/zupanes.h"

#include "mods/default/blocks/shaped_nodes.h"
#include "mods/default/crafting/recipe_rows.h"
#include "mods/default/functions/id_key.h"
#include "mods/zupanes/joining.h"
#include "mods/zupanes/shapes.h"

namespace hollowdeep::zupanes {
namespace {

// Sizes are in sixteenths of a node.
struct Build {
  struct Rail {
    double bottom, top;
  };

  Box post;
  double arm_thickness;
  ShortList<Rail, 2> rails;  // of each arm
  int lone_arms;             // those of shape 0
};

// A lone plate or wall stands as a straight piece along x, while a lone fence is a bare post.
constexpr Build kPlate{{{-1, -8, -1}, {1, 8, 1}}, 2, {{-8, 8}}, kMinusX | kPlusX};
constexpr Build kFence{{{-2, -8, -2}, {2, 8, 2}}, 2, {{-6, -2}, {2, 6}}, 0};
constexpr Build kWall{{{-4, -8, -3}, {4, 8, 3}}, 4, {{-8, 6}}, kMinusX | kPlusX};

struct Material {
  std::string_view name, kind, ingredient, texture;
  int rating, blast_res;
  // Held by reference, because boxes_of recognises kPlate by its address; a copy would not compare
  // equal.
  const Build& build;
  GroupList groups{};
};

constexpr Material pane_materials[] = {
    {"Glass", "Panel", "default:glass", "blocks_glass.png", 3000, 1, kPlate, {{"glass", 1}}},
    {"Iron", "Fence", "default:iron_ingot", "blocks_fences_ironbar.png", 3000 + stone_id, 5, kPlate},
    {"Wooden", "Fence", "group:stick", "blocks_fences_wood.png", 3000, 2, kFence},
    {"Mossy Cobble", "Wall", "default:mossycobble", "blocks_cobbles_stone.png^textures_moss.png", 3000 + wood_id, 8,
     kWall},
    {"Cobble", "Wall", "default:cobble", "blocks_cobbles_stone.png", 3000 + wood_id, 10, kWall},
};

// The rail runs from the centre of the node to the side that `direction` points at: for x = -1,
// thickness 2 and a rail from -8 to 8, the box is {-8, -8, -1} to {0, 8, 1}.
Box rail_box(NodePos direction, double thickness, Build::Rail rail) {
  Box box{{-thickness / 2, rail.bottom, -thickness / 2}, {thickness / 2, rail.top, thickness / 2}};
  const int axis = direction.x != 0 ? 0 : 2;
  box.min[axis] = std::min(0, 8 * direction[axis]);
  box.max[axis] = std::max(0, 8 * direction[axis]);
  return box;
}

std::vector<Box> boxes_of(const Build& build, std::size_t shape) {
  const int arms = shape == 0 ? build.lone_arms : kArms[shape];
  // The post and two arms would fill just this space in three boxes, so one does. A wall cannot do
  // the same, for its post rises to 8 and its rail stops at 6.
  if (&build == &kPlate && arms == (kMinusX | kPlusX)) return {{{-8, -8, -1}, {8, 8, 1}}};

  std::vector<Box> boxes{build.post};
  for (std::size_t side = 0; side < std::size(directions); ++side) {
    if (!(arms & 1 << side)) continue;
    for (const Build::Rail rail : build.rails) boxes.push_back(rail_box(directions[side], build.arm_thickness, rail));
  }
  return boxes;
}

void register_material(Engine& engine, const Material& material, const std::shared_ptr<const Joining>& joining) {
  const std::string key = id_key(material.name);
  const auto id_of = [&](std::size_t shape) { return cat("zupanes:", key, "_", shape); };

  PanelType type;
  // Each node carries the whole table, so all eight ids are needed before the first registration.
  for (std::size_t shape = 0; shape < kArms.size(); ++shape) type.shapes[shape] = engine.items.id(id_of(shape));

  NodeDef def = node_from({"",
                           cat(material.name, " ", material.kind),
                           {material.texture},
                           cracky(material.rating),
                           0,
                           material.groups,
                           id_of(0)});
  def.groups = def.groups.with(
      {{"blast_res", material.blast_res}, {"blast_resist", material.blast_res / 2}, {cat("zupanes_", key), 1}});
  def.extras.set(type);
  // The copied shared_ptr keeps the Joining alive after the constructor of Zupanes has returned.
  def.after_destruct = [joining](NodePos pos, Node) { joining->refresh_around(pos); };

  for (std::size_t shape = 0; shape < kArms.size(); ++shape) {
    // `def` is carried over from turn to turn, so the group stays set from shape 1 on; shape 0 is
    // registered before it is added.
    if (shape > 0) def.groups.set("not_in_creative_inventory", 1);
    shape_with_facing(def, boxes_of(material.build, shape));
    engine.items.register_node(id_of(shape), def);
  }

  // No unit has mossy cobble at present, and a recipe that names it would be reported at every start.
  if (material.ingredient.starts_with(Items::kGroupPrefix) || engine.items.find(material.ingredient))
    add_recipe(engine.recipes, {cat(id_of(0), " 6"), "MMM/MMM", {{'M', material.ingredient}}});
}

}  // namespace

Zupanes::Zupanes(Engine& engine, Default&) {
  const auto joining = std::make_shared<const Joining>(engine);
  for (const Material& material : pane_materials) register_material(engine, material, joining);
}

}  // namespace hollowdeep::zupanes
