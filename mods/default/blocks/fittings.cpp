/*
 * Builds four unlike nodes, glass, rail, ladder and cobweb, from constant rows. Each builder turns
 * its row into a definition through node_from or plant_from and then changes what a row cannot
 * express; register_fittings registers the results.
 */
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep {
namespace {

// clang-format off
constexpr NodeRow kGlass{
    "default:glass", "Glass", {"blocks_glass.png", "textures_glass_details.png"},
    diggy(3000), 0, {{"glass", 6}}, kNoDrop};
constexpr NodeRow kRail{
    "default:rail", "Rail",
    {"default_rails.png", "default_rails_curved.png", "default_rails_t.png", "default_rails_x.png"},
    cracky(7000), 4, {{"attached_node", 1}}};
constexpr NodeRow kLadder{
    "default:ladder", "Ladder", {"blocks_ladder.png"}, choppy(10000), 0, {{"flammable", 2}, {"attached_node", 1}}};
// Digging one yields string and not the cobweb itself.
constexpr NodeRow kCobweb{
    "default:cobweb", "Cobweb", {"blocks_cobweb.png"}, cutty(40000 + sword_id), 0, {}, "farming:string"};

// In 32nds, as it lies on the floor: two rails, then three rungs.
constexpr Box kLadderBoxes[] = {
    {{-16, -16, -16}, {-12, -12, 16}},
    {{12, -16, -16}, {16, -12, 16}},
    {{-16, -15, -13}, {16, -13, -9}},
    {{-14, -15, -2}, {16, -13, 2}},
    {{-16, -15, 9}, {16, -13, 13}},
};
// clang-format on

NodeDef glass() {
  NodeDef def = node_from(kGlass, node_sound_glass_defaults());
  def.drawtype = Drawtype::glasslike_framed;
  def.use_texture_alpha = true;
  // Glass starts from node_from, which sets nothing about light, whereas the other three get
  // light_passes from plant_from.
  def.light_passes = def.sunlight_propagates = true;
  return def;
}

NodeDef rail() {
  NodeDef def = plant_from(kRail, {}, Drawtype::raillike);
  // Replaces the first tile, the straight track, which plant_from has put here.
  def.inventory_image = "default_rail.png";
  // A full-width slab from -0.5 to -0.4375, so that only the bottom sixteenth of the node can be
  // pointed at.
  def.selection_box = standing_box(1, 1.0 / 16);
  return def;
}

NodeDef ladder() {
  NodeDef def = plant_from(kLadder, node_sound_wood_defaults(), Drawtype::nodebox);
  def.inventory_image = "items_ladder.png";
  // In 32nds, 16 becomes 0.5, the face of the node, and a rung from -15 to -13 is a sixteenth of a
  // node thick.
  def.node_box = boxes_in(32, kLadderBoxes);
  def.climbable = true;
  mount_on_wall(def);
  return def;
}

// A very thick liquid that never spreads, which is what slows down whoever is caught in it.
NodeDef cobweb() {
  NodeDef def = plant_from(kCobweb);
  def.inventory_image = "items_cobweb.png";
  def.visual_scale = 1.1;
  def.sunlight_propagates = true;
  // Source and flowing form are both the cobweb itself, so no second node has to be registered.
  def.liquid = {.type = Liquid::Type::source,
                .source = def.name,
                .flowing = def.name,
                .viscosity = 14,
                .range = 0,
                .renewable = false};
  return def;
}

}  // namespace

void register_fittings(Engine& engine) {
  for (const NodeDef& def : {glass(), rail(), ladder(), cobweb()}) register_node(engine, def);
}

}  // namespace hollowdeep
