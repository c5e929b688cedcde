/*
 * Turns a table of liquids into pairs of nodes, one source and one flowing, that name each other
 * as their two forms. liquid_node builds either half from the shared LiquidKind and the matching
 * LiquidNode. Each node also carries a timer that lets drops fall through the node beneath it, by
 * way of drip.
 */
#include "engine/server/engine.h"
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep {
namespace {

// A tile before it becomes a Tile: plain constant data, so that the table of liquids can be
// constexpr.
struct Picture {
  std::string_view image;
  double seconds = 0;  // of its animation; 0 for a still one
};

// What differs between the source and the flowing node of one liquid.
struct LiquidNode {
  std::string_view description;
  Picture tile, special_tile;
  // Stays 0 for lava; flowing water has 2 against 1 for its source.
  int drowning = 0;
};

// What both halves of a pair share. Fields with defaults may be left out of the table, so only
// lava states its light and only redwater its culling.
struct LiquidKind {
  // Part of the node ids and picture names: "lava" leads to default:liquid_lava_source,
  // liquids_lava.png and particles_lava_drop.png.
  std::string_view name;
  LiquidNode source, flowing;
  GroupList groups;
  int viscosity;
  Colour seen_from_inside;
  int alpha = 255;
  bool backface_culling = false;
  int light_source = 0;
  bool renewable = true;
  bool is_ground_content = false;
};

constexpr LiquidKind kLiquids[] = {
    {.name = "water",
     .source = {"Water Source", {"liquids_water_source.png", 2}, {"liquids_water_source.png", 3}, 1},
     .flowing = {"Flowing Water", {"liquids_water.png"}, {"liquids_water_flowing.png", 3}, 2},
     .groups = {{"water", 3}, {"liquid", 3}, {"puts_out_fire", 1}},
     .viscosity = water_viscosity,
     .seen_from_inside = {64, 100, 100, 200},
     .alpha = 100},
    {.name = "redwater",
     .source = {"Water Source", {"liquids_redwater_source.png", 2}, {"liquids_redwater_source.png", 2}, 1},
     .flowing = {"Flowing Water", {"liquids_redwater_flowing.png", 2}, {"liquids_redwater_flowing.png", 2}, 2},
     .groups = {{"redwater", 3}, {"liquid", 3}, {"puts_out_fire", 1}},
     .viscosity = water_viscosity,
     .seen_from_inside = {64, 200, 100, 0},
     .alpha = water_overlay_transprency,
     .backface_culling = true},
    {.name = "lava",
     .source = {"Lava Source", {"liquids_lava.png"}, {"liquids_lava_source.png", 3}},
     .flowing = {"Flowing Lava", {"liquids_lava.png"}, {"liquids_lava_flowing.png", 3}},
     .groups = {{"lava", 3}, {"liquid", 2}, {"hot", 3}, {"igniter", 1}},
     .viscosity = lava_viscosity,
     .seen_from_inside = {192, 255, 64, 0},
     .light_source = 14,
     .renewable = false,
     .is_ground_content = true},
};

constexpr int kBlastResist = 500;
constexpr double kDripSeconds = 1;

// A liquid seeps through the node under it, whatever that is, when there is air below that.
void drip(Engine& engine, NodePos pos, const std::string& image) {
  // Two below is the space under the node that the liquid rests on. With anything but air there,
  // no drop is scheduled.
  if (engine.map.get(pos.below(2)).id != kAir) return;

  // The random delay keeps neighbouring liquids from dripping in step. The closure holds its own
  // copy of the image name, since it runs after this call has returned.
  engine.after(engine.random.real(), [&engine, pos, image] {
    // 1.5 below the centre is the underside of the node beneath, and the other two offsets spread
    // the drops over its face.
    const Vec3 offset{engine.random.real() - 0.5, -1.5, engine.random.real() - 0.5};
    engine.effects.add_particle(
        {.texture = image, .pos = pos.centre() + offset, .velocity = {0, 0.1, 0}, .acceleration = {0, -9.8, 0}});
  });
}

Tile tile_from(Picture picture, bool backface_culling = true) {
  Tile tile(std::string(picture.image), {}, backface_culling);
  // Frames are 32 by 32, and one whole cycle takes picture.seconds. A still picture must get no
  // animation at all.
  if (picture.seconds > 0) tile.animation = Tile::Animation{32, 32, picture.seconds};
  return tile;
}

NodeDef liquid_node(Engine& engine, const LiquidKind& kind, Liquid::Type type) {
  // Both forms get the same two names, whichever is being built; that is what ties the pair
  // together.
  const Liquid liquid{.type = type,
                      .source = cat("default:liquid_", kind.name, "_source"),
                      .flowing = cat("default:liquid_", kind.name, "_flowing"),
                      .viscosity = kind.viscosity,
                      .renewable = kind.renewable};
  const bool flows = type == Liquid::Type::flowing;
  const LiquidNode& node = flows ? kind.flowing : kind.source;

  // The row carries no tiles, because it has no place for animation; they are set below. It merely
  // views the names held in `liquid`, which has to outlive this call.
  NodeDef def =
      node_from({flows ? liquid.flowing : liquid.source, node.description, {}, {}, kBlastResist, kind.groups, kNoDrop});
  def.liquid = liquid;
  def.drawtype = flows ? Drawtype::flowingliquid : Drawtype::liquid;
  def.param2 = flows ? Param2::flowingliquid : Param2::none;
  // Leaves just the source in the creative list.
  if (flows) def.groups.set("not_in_creative_inventory", 1);

  def.inventory_image = inventory_cube(cat("liquids_", kind.name, ".png"));
  def.tiles = {tile_from(node.tile)};
  // Only the special tile follows the kind's culling; the plain tile above keeps the default of
  // true.
  def.special_tiles = {tile_from(node.special_tile, kind.backface_culling)};
  def.alpha = kind.alpha;
  def.post_effect_color = kind.seen_from_inside;
  def.light_passes = true;
  def.light_source = kind.light_source;

  // Bodies pass through and the pointer ignores it, while buildable_to lets a placed node take its
  // spot.
  def.walkable = def.pointable = def.diggable = false;
  def.buildable_to = true;
  def.is_ground_content = kind.is_ground_content;
  def.drowning = node.drowning;

  // Starts the timer for a placed node; the handler below keeps it running by returning true,
  // whether or not a drop fell.
  def.after_place_node = [&engine](NodePos pos, auto&&...) { engine.map.start_timer(pos, kDripSeconds); };
  def.on_timer = [&engine, image = cat("particles_", kind.name, "_drop.png")](NodePos pos, double) {
    drip(engine, pos, image);
    return true;
  };
  return def;
}

}  // namespace

void register_liquids(Engine& engine) {
  for (const LiquidKind& kind : kLiquids) {
    register_node(engine, liquid_node(engine, kind, Liquid::Type::flowing));
    register_node(engine, liquid_node(engine, kind, Liquid::Type::source));
  }
}

}  // namespace hollowdeep
