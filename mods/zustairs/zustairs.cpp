/*
 * Registers a slab, a stair and two corners for each entry of stairs_materials, and a chiseled
 * block where the entry asks for one. family_of fixes the ids first; definitions, drops, recipes
 * and placing callbacks all take them from that Family, so they agree. block_of gives the common
 * definition and piece_of adds the boxes. When a player builds, place_slab and place_stair choose
 * among the ids.
 */
#include "mods/zustairs/zustairs.h"

#include "mods/default/blocks/shaped_nodes.h"
#include "mods/default/crafting/recipe_rows.h"
#include "mods/default/functions/id_key.h"
#include "mods/zustairs/placing.h"

namespace hollowdeep::zustairs {
namespace {

struct Material {
  std::string_view name, block;
  GroupRating dig;
  int blast_res;
  std::string_view texture;
  bool chiseled = false;
  std::string_view carving{};  // names the faces of the slab and the chiseled block, where they have their own
};

constexpr bool kChiseled = true;
constexpr GroupRating kStony = cracky(15000 + wood_id), kWoody = choppy(18000);

constexpr Material stairs_materials[] = {
    {"Stone", "default:stone", kStony, 30, "blocks_stones_common.png", kChiseled, "blocks_stones_chiseled"},
    {"Sandstone", "default:sandstone", kStony, 15, "blocks_sands_stone.png"},
    {"Stone Brick", "default:stonebrick", kStony, 40, "blocks_bricks_stones_large_smooth.png", kChiseled},
    {"Desert Stone Brick", "default:desert_stonebrick", kStony, 30, "blocks_bricks_stones_desert_large_smooth.png",
     kChiseled},
    {"Sandstone Brick", "default:sandstonebrick", kStony, 20, "blocks_bricks_stones_sand_large.png", kChiseled},
    {"Desert Stone", "default:desert_stone", kStony, 25, "blocks_stones_desert.png", kChiseled,
     "blocks_stones_desert_chiseled"},
    {"Cobble", "default:cobble", kStony, 15, "blocks_cobbles_stone.png"},
    {"Desert Cobble", "default:desert_cobble", kStony, 12, "blocks_cobbles_desert.png"},
    {"Wooden", "default:wood", kWoody, 5, "textures_planks_common_large.png"},
    {"Evergreen", "default:woods_evergreen", kWoody, 6, "blocks_woods_evergreen.png"},
    {"Everyellow", "default:woods_everyellow", choppy(18000 + iron_id), 8, "blocks_woods_everyellow.png"},
    {"Zebra", "default:woods_zebra", kWoody, 7, "blocks_woods_zebra.png"},
    {"Tropical", "default:woods_tropical", kWoody, 4, "blocks_woods_tropic.png"},
    {"Purple", "default:woods_purple", choppy(18000 + stone_id), 16, "blocks_woods_purple.png"},
    {"Brick", "default:brick", cracky(18000 + wood_id), 35, "blocks_bricks_clay.png"},
};

// In sixteenths of a node.
constexpr Box kLowerHalf{{-8, -8, -8}, {8, 0, 8}};
// Back is +z and left is -x, for a piece that is not turned. The small corner fills one quarter of
// the upper half, the large one three.
constexpr Box kBackStep{{-8, 0, 0}, {8, 8, 8}};
constexpr Box kBackLeft{{-8, 0, 0}, {0, 8, 8}}, kFrontLeft{{-8, 0, -8}, {0, 8, 0}};

// For Sandstone, which is not chiseled, `merged` is default:sandstone itself; for Stone it is an
// id of this unit that ends in _chiseled.
Family family_of(const Material& material) {
  const std::string stem = cat("zustairs:", id_key(material.name));
  return {.slab = cat(stem, "_slab"),
          .stair = cat(stem, "_stair"),
          .small_corner = cat(stem, "_stair_corner_left"),
          .large_corner = cat(stem, "_stair_corner_left_HUGE"),
          .merged = material.chiseled ? cat(stem, "_chiseled") : std::string(material.block)};
}

std::vector<Tile> chiseled_tiles(const Material& material) {
  // Stone Brick is chiseled but has no carving, so it keeps its plain texture. Stone gets
  // blocks_stones_chiseled_top.png twice, then blocks_stones_chiseled_side.png.
  if (material.carving.empty()) return {material.texture};
  const std::string top = cat(material.carving, "_top.png");
  return {top, top, cat(material.carving, "_side.png")};
}

NodeDef block_of(const Material& material, std::string_view id, std::string_view description, int blast_percent) {
  // Multiplying first matters in integers: 25 * 50 / 100 is 12, while 50 / 100 alone would be 0.
  const int blast_resist = material.blast_res * blast_percent / 100;
  return node_from(
      {id, description, {material.texture}, material.dig, blast_resist, {{"blast_res", material.blast_res}}});
}

NodeDef piece_of(const Material& material, std::string_view id, std::string_view word,
                 std::initializer_list<Box> boxes) {
  NodeDef def = block_of(material, id, cat(material.name, " ", word), 50);
  shape_with_facing(def, boxes);
  def.sounds = node_sound_stone_defaults();
  return def;
}

void register_slab(Default& default_, const Material& material, const Family& family) {
  NodeDef def = piece_of(material, family.slab, "Slab", {kLowerHalf});
  def.tiles = chiseled_tiles(material);
  // The family is copied into the callback, since the one in the constructor's loop is gone after
  // its turn. Default is held by reference and has to outlive the callback.
  def.on_place = std::bind_front(place_slab, std::ref(default_), family);
  register_node(default_.engine, def);
  // Three blocks make six slabs, so two slabs, which merge into one block, cost just one.
  add_recipe(default_.engine.recipes, {cat(family.slab, " 6"), "BBB", {{'B', material.block}}});
}

void register_stair(Default& default_, const Material& material, const Family& family) {
  NodeDef def = piece_of(material, family.stair, "Stair", {kLowerHalf, kBackStep});
  def.on_place = std::bind_front(place_stair, std::ref(default_), family);
  register_node(default_.engine, def);
  // The steps may climb to the right or to the left, and each pattern is a recipe of its own: six
  // blocks for four stairs.
  for (const std::string_view pattern : {"..B/.BB/BBB", "B../BB./BBB"})
    add_recipe(default_.engine.recipes, {cat(family.stair, " 4"), pattern, {{'B', material.block}}});
}

void register_corners(Engine& engine, const Material& material, const Family& family) {
  for (NodeDef def : {piece_of(material, family.small_corner, "Slab", {kLowerHalf, kBackLeft}),
                      piece_of(material, family.large_corner, "Slab", {kLowerHalf, kBackStep, kFrontLeft})}) {
    // A corner is what place_stair makes of a stair, so it stays out of the creative inventory and
    // drops the plain stair, which can take another shape when it is placed again.
    def.groups.set("not_in_creative_inventory", 1);
    def.drop = family.stair;
    register_node(engine, def);
  }
}

void register_chiseled(Engine& engine, const Material& material, const Family& family) {
  NodeDef def = block_of(material, family.merged, cat("Chiseled ", material.name), 90);
  def.tiles = chiseled_tiles(material);
  // Gives back the two slabs that went in, by merging or by the recipe below.
  def.drop = cat(family.slab, " 2");
  register_node(engine, def);
  add_recipe(engine.recipes, {family.merged, "X/X", {{'X', family.slab}}});
}

}  // namespace

Zustairs::Zustairs(Engine& engine, Default& default_) {
  for (const Material& material : stairs_materials) {
    const Family family = family_of(material);
    register_slab(default_, material, family);
    register_stair(default_, material, family);
    register_corners(engine, material, family);
    // Without the flag, `merged` names the material's own block, which this unit refers to but
    // does not register.
    if (material.chiseled) register_chiseled(engine, material, family);
  }
  engine.log.print("[OK] zustairs (by kelverd) loaded");
}

}  // namespace hollowdeep::zustairs
