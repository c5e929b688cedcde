/*
 * Swaps an empty bucket for a full one and back. `scoop` removes a source node and gives the
 * bucket of the filling that pours it; `pour` puts a filling's node into the world and leaves the
 * empty bucket. One table drives both directions, and the constructor registers a bucket for each
 * row with its node bound to `pour`. The CO2 that the last row pours is defined here as a pair of
 * source and flowing node.
 */
#include "mods/zubucket/zubucket.h"

#include "engine/server/rightclick.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/functions/direct_placing.h"
#include "mods/default/functions/id_key.h"

namespace hollowdeep::zubucket {
namespace {

constexpr std::string_view kEmptyBucket = "zubucket:bucket", kIgnisBucket = "zubucket:ignis_water";
constexpr std::string_view kWater = "default:liquid_water_source";
constexpr std::string_view kGasSource = "zubucket:CO2_source", kGasFlowing = "zubucket:CO2_flowing";

constexpr int kIgnisPercent = 5;  // of scoops of water
constexpr double kDripSeconds = 1;

struct Filling {
  std::string_view name, node, image;

  std::string id() const { return cat("zubucket:", id_key(name)); }
};

// A scoop gives the first bucket that pours its node.
constexpr Filling bucket_materials[] = {
    {"Water", kWater, "items_buckets_water.png"},
    {"Ignis Water", kWater, "items_buckets_ignis.png"},
    {"Red Water", "default:liquid_redwater_source", "items_buckets_redwater.png"},
    {"Lava", "default:liquid_lava_source", "items_buckets_lava.png"},
    {"CO2", kGasSource, "items_buckets_co2.png"},
};

void scoop(Engine& engine, ItemStack& stack, Player& player, const Pointed& pointed) {
  if (!pointed.is_node()) return;
  // Two rows pour water and the search stops at the first, so Ignis Water comes up just through
  // the draw below. A node that is in no row, such as a flowing liquid, leaves the bucket as it
  // was.
  const auto* filling = std::ranges::find(bucket_materials, engine.map.name(pointed.under), &Filling::node);
  if (filling == std::end(bucket_materials) || !engine.actions.may_alter(player, pointed.under)) return;

  engine.actions.remove_node(pointed.under);
  // The draw is made for water alone: 1 to 5 out of 100 gives the Ignis bucket.
  const bool ignis = filling->node == kWater && engine.random.between(1, 100) <= kIgnisPercent;
  stack = ignis ? ItemStack(kIgnisBucket) : ItemStack(filling->id());
}

void pour(Default& default_, std::string_view node, ItemStack& stack, Player& player, const Pointed& pointed) {
  Map& map = default_.engine.map;
  if (!pointed.is_node() || run_rightclick_action(map, stack, player, pointed)) return;

  const bool onto_source = map.def(pointed.under).drawtype == Drawtype::liquid;
  // A node drawn as a liquid is not replaced: the pour goes to the cell in front of the face aimed
  // at.
  const NodePos target = onto_source ? pointed.above : placing_target(map, pointed);
  // A refusal leaves the bucket full, since nothing has changed up to here.
  if (!may_build_at(default_.engine, player, target)) return;

  map.set(target, node);
  map.start_timer(target, kDripSeconds);
  stack = kEmptyBucket;
}

void register_bucket(Engine& engine, const ItemRow& row, ItemAction on_place) {
  ItemDef def = item_from(row);
  // `scoop` and `pour` overwrite the whole stack, so with more than one bucket in it the rest
  // would be lost.
  def.stack_max = 1;
  // Lets the bucket aim at a liquid, which `scoop` needs to find a source under the pointer.
  def.liquids_pointable = true;
  def.on_place = std::move(on_place);
  register_item(engine, def);
}

NodeDef gas_node(Liquid::Type type) {
  const bool flows = type == Liquid::Type::flowing;
  NodeDef def = node_from({.id = flows ? kGasFlowing : kGasSource,
                           .description = flows ? "Flowing CO(2)" : "CO2 Source",
                           .groups = {{"liquid", 4}, {"puts_out_fire", 2}, {"not_in_creative_inventory", 1}},
                           .drop = kNoDrop});
  // Both nodes name the same pair of ids, by which either finds its counterpart.
  def.liquid = {.type = type,
                .source = std::string(kGasSource),
                .flowing = std::string(kGasFlowing),
                .range = 16,
                .renewable = false};
  def.param2 = flows ? Param2::flowingliquid : Param2::none;

  def.drawtype = Drawtype::nodebox;
  def.node_box = def.selection_box = {.fixed = {kFullCube}};
  def.tiles = {flows ? Tile("liquids_co2_flowing.png", Tile::Animation{32, 32, 1}, /*backface_culling=*/false)
                     : Tile("liquids_co2_source.png", Tile::Animation{32, 32, 0.5})};
  def.inventory_image = inventory_cube("textures_co2.png");
  def.use_texture_alpha = true;
  def.post_effect_color = {54, 200, 200, 200};

  // Light passes through the gas and a node can be built into its cell. It neither holds a player
  // up nor can be dug.
  def.light_passes = def.sunlight_propagates = def.buildable_to = true;
  def.walkable = def.diggable = def.pointable = false;
  def.drowning = 1;
  return def;
}

}  // namespace

Zubucket::Zubucket(Engine& engine, Default& default_) {
  register_bucket(engine, {kEmptyBucket, "Empty Bucket", "items_buckets_empty.png"},
                  std::bind_front(scoop, std::ref(engine)));
  for (const Filling& filling : bucket_materials)
    register_bucket(engine, {filling.id(), cat("Bucket of ", filling.name), filling.image},
                    std::bind_front(pour, std::ref(default_), filling.node));

  register_node(engine, gas_node(Liquid::Type::source));
  register_node(engine, gas_node(Liquid::Type::flowing));
  // Cooking a bucket of Ignis Water gives the CO2 bucket. The id is written out here and has to
  // match what `Filling::id` makes of the CO2 row.
  engine.recipes.cooking("zubucket:co2", kIgnisBucket);
  engine.log.print("[OK] zubucket loaded");
}

}  // namespace hollowdeep::zubucket
