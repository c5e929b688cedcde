/*
 * Registers ten kinds of grass in five stages each and has the map generator scatter them.
 * register_grasses takes each row of kGrassTypes, collects the dirts with the matching rating,
 * then builds and registers one node per stage and a decoration for it. Stage 1 stands for the
 * whole kind in a player's hands: placing it puts down a random stage, and cutting a grass that
 * bears seed gives it back.
 */
#include "engine/mapgen/mapgen.h"
#include "engine/server/engine.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/plants/plants.h"

namespace hollowdeep {
namespace {

constexpr int kStages = 5;
constexpr int kSeedRarity = 6;

struct GrassType {
  // Goes into the ids and image names in lower case and into the description as it stands, so a
  // renamed kind gets new ids: `Common` gives `default:grasses_common_1`.
  std::string_view name;
  int dirt_grass;       // the rating of the dirts that it grows on
  double grass_amount;  // the share of them that its first stage covers; later stages are rarer
  double visual_scale = 1;
  std::string_view seed{};  // a grass without one gives nothing when it is dug
};

constexpr GrassType kGrassTypes[] = {
    {"Common", 1, 0.2, 1, "farming:seed_wheat"},
    {"Grove", 2, 0.3},
    {"Marsh", 3, 0.1, 1.4},
    {"Prarie", 4, 0.7},
    {"Ice", 5, 0.1},
    {"Frost", 6, 0.1},
    {"Mushroom", 7, 0.6},
    {"Fiery", 8, 0.3},
    {"Grey", 9, 0.2},
    {"Jungle", 10, 0.8, 1.5, "farming:seed_cotton"},
};

// The dig handler clears away whatever has "grasses_" in its id with the node under it.
std::string grass_name(const GrassType& type, int stage) { return cat("grasses_", lower_case(type.name), "_", stage); }
std::string grass_id(const GrassType& type, int stage) { return "default:" + grass_name(type, stage); }

bool cuts_grass(const Items& items, std::string_view tool) {
  return tool == "zutools:shears" || items.group(tool, "sharp") > 0;
}

void drop_seed_or_tuft(Engine& engine, const GrassType& type, NodePos pos, const Player* digger) {
  // The seed is rolled first, so a cutting tool gets the tuft only when no seed fell, and bare
  // hands can still get a seed. A null digger rules out the tuft alone.
  if (engine.random.one_in(kSeedRarity))
    engine.actions.spawn_item(pos, type.seed);
  else if (digger && cuts_grass(engine.items, digger->wielded().name))
    engine.actions.spawn_item(pos, grass_id(type, 1));
}

void place_random_stage(Engine& engine, const GrassType& type, ItemStack& stack, Player& placer,
                        const Pointed& pointed) {
  // A separate stack is placed, so the held one keeps its own stage. It shrinks only if placing
  // emptied the tuft, and a refused placement costs nothing.
  ItemStack tuft = grass_id(type, engine.random.between(1, kStages));
  engine.actions.place_item(tuft, placer, pointed);
  if (tuft.empty()) stack.take();
}

NodeDef grass_node(Engine& engine, const GrassType& type, int stage) {
  const std::string image = cat("textures_", grass_name(type, stage), ".png");
  const GroupList groups{{"flammable", 3}, {"grass", 1}, {"attached_node", 1}};
  NodeDef def = plant_from({grass_id(type, stage), cat(type.name, " Grass"), {image}, cutty(500), 0, groups, kNoDrop},
                           node_sound_leaves_defaults(), Drawtype::plantlike_displaced);
  def.wield_image = image;
  def.visual_scale = type.visual_scale;
  def.sunlight_propagates = true;
  def.buildable_to = true;
  // From 0.6 at stage 1 to 1.0 at stage 5; with a plain 10 the integer division would give 0 for
  // each stage.
  def.selection_box = standing_box(1, 0.5 + stage / 10.0);

  if (!type.seed.empty()) {
    // `type` is an element of the static table, so the reference stays valid after registration;
    // one to a local copy would not.
    def.after_dig_node = [&engine, &type](NodePos pos, Node, const NodeMeta&, Object* digger) {
      drop_seed_or_tuft(engine, type, pos, as_player(digger));
    };
  }
  if (stage == 1) {
    def.on_place = [&engine, &type](ItemStack& stack, Player& placer, const Pointed& pointed) {
      place_random_stage(engine, type, stack, placer, pointed);
    };
  } else {
    def.groups.set("not_in_creative_inventory", 1);
  }
  return def;
}

std::vector<std::string> dirts_of(const Items& items, const GrassType& type) {
  std::vector<std::string> dirts;
  for (const NodeDef* def : items.all_nodes())
    if (def->groups["dirt_grass"] == type.dirt_grass) dirts.push_back(def->name);
  return dirts;
}

}  // namespace

void register_grasses(Engine& engine) {
  for (const GrassType& type : kGrassTypes) {
    const std::vector<std::string> dirts = dirts_of(engine.items, type);
    for (int stage = 1; stage <= kStages; ++stage) {
      register_node(engine, grass_node(engine, type, stage));
      // For Common, with 0.2, the five stages get 0.2, 0.1, 0.067, 0.05 and 0.04.
      engine.mapgen.register_decoration({.place_on = dirts,
                                         .cell_side = 4,
                                         .fill_ratio = type.grass_amount / stage,
                                         .nodes = {grass_id(type, stage)}});
    }
  }
}

}  // namespace hollowdeep
