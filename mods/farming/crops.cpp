#include "mods/default/blocks/node_rows.h"
#include "mods/default/functions/id_key.h"
#include "mods/default/plants/seeds.h"
#include "mods/farming/fields.h"

namespace hollowdeep::farming {
namespace {

constexpr int kUnripeStages = 4;
constexpr int kLightNeeded = 13;

struct Crop {
  std::string_view name, seed, harvest;
  int yield;  // or one more, half of the time

  std::string ripe_id() const { return cat("farming:", id_key(name), "_plant"); }
  std::string stage_id(int stage) const { return stage > kUnripeStages ? ripe_id() : cat(ripe_id(), "_", stage); }
};

constexpr Crop kCrops[] = {
    {"Wheat", "farming:seed_wheat", "farming:wheat", 1},       {"Cotton", "farming:seed_cotton", "farming:string", 2},
    {"Melon", "farming:seed_melon", "farming:melon_slice", 4}, {"Carrot", "farming:carrot", "farming:carrot", 2},
    {"Potato", "farming:potato", "farming:potato", 2},         {"Pumpkin", "farming:pumpkin", "farming:pumpkin", 2},
};

// In the extras of an unripe plant.
struct NextStage {
  std::string id;
};

NodeDef plant_node(const Crop& crop, int stage) {
  const std::string image = cat("farming_", id_key(crop.name), "_", stage, ".png");
  // The first rating gives the hand its drops. The second lists every tool, as farming experience needs.
  const GroupList groups{cutty(1000),      diggy(1000 + wood_id), {"plant", 1},
                         {"flammable", 2}, {"attached_node", 1},  {"not_in_creative_inventory", 1}};

  NodeDef def = plant_from(
      {.id = crop.stage_id(stage), .description = cat(crop.name, " Plant"), .tiles = {image}, .groups = groups},
      node_sound_leaves_defaults());
  def.sunlight_propagates = true;
  def.selection_box = standing_box(1, double(stage) / (kUnripeStages + 1));
  return def;
}

NodeDef unripe_node(const Crop& crop, int stage) {
  NodeDef def = plant_node(crop, stage);
  def.groups.set("growing", 1);
  def.extras.set(NextStage{crop.stage_id(stage + 1)});
  def.drop = std::string(crop.seed);
  return def;
}

NodeDef ripe_node(Engine& engine, const Crop& crop) {
  NodeDef def = plant_node(crop, kUnripeStages + 1);
  def.drop = DropList(1, {{.items = {cat(crop.harvest, " ", crop.yield + 1)}, .rarity = 2},
                          {.items = {cat(crop.harvest, " ", crop.yield)}}});
  if (crop.seed == crop.harvest) return def;

  // A dig drops only one kind of item, so the seeds follow it. A plant that was set down ripe has none.
  def.after_dig_node = [&engine, seed = crop.seed](NodePos pos, Node, const NodeMeta& meta, Object*) {
    if (!meta.has("builder")) engine.actions.spawn_item(pos, {seed, engine.random.between(1, 2)});
  };
  return def;
}

// Away from tilled soil the item is placed as usual, which matters for the pumpkin.
void make_sowable(Engine& engine, const Crop& crop) {
  const auto sow = [&engine, sprout = crop.stage_id(1)](ItemStack& stack, Player& sower, const Pointed& pointed) {
    if (pointed.is_node() && engine.map.def(pointed.under).groups["soil"] >= kTilled) {
      place_seed(engine, stack, sower, pointed, sprout);
    } else {
      engine.actions.place_item(stack, sower, pointed);
    }
  };
  engine.items.override_item(crop.seed, [&](ItemDef& def) { def.on_place = sow; });
}

// Half as fast on dry soil.
void grow_in_light(Engine& engine, NodePos pos, Node) {
  if (engine.map.def(pos.below()).groups["soil"] < kWatered && engine.random.one_in(2)) return;
  if (engine.map.light(pos).value_or(0) >= kLightNeeded) grow_crop(engine.map, pos);
}

}  // namespace

void register_crops(Engine& engine) {
  for (const Crop& crop : kCrops) {
    for (int stage = 1; stage <= kUnripeStages; ++stage) register_node(engine, unripe_node(crop, stage));
    register_node(engine, ripe_node(engine, crop));
    make_sowable(engine, crop);
  }
  engine.map.register_rule({.nodes = {"group:growing"},
                            .interval = 20,
                            .chance = 3,
                            .action = std::bind_front(grow_in_light, std::ref(engine))});
}

bool grow_crop(Map& map, NodePos pos) {
  const auto* next = map.def(pos).extras.find<NextStage>();
  return next && map.def(pos.below()).groups["soil"] >= kTilled && map.swap(pos, next->id);
}

}  // namespace hollowdeep::farming
