/*
 * Registers the meadow flowers with their dye recipes and scatters them over new land. Each chunk
 * near ground level is cut into square cells, and noise decides how many columns are tried in a
 * cell. A try looks down for grass and puts a random flower on it. The moonflower has its own
 * registration and its own hook for new land.
 */
#include "mods/flowers/flowers.h"

#include "engine/base/noise.h"
#include "engine/mapgen/mapgen.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/flowers/moonflower.h"
#include "mods/zuwool/zuwool.h"

namespace hollowdeep::flowers {
namespace {

struct Flower {
  std::string_view name, description, dye;

  std::string id() const { return cat("flowers:", name); }
};

// With black from charcoal, these dyes mix into all the others.
constexpr Flower kFlowers[] = {
    {"white", "White Dandelion", "White"}, {"yellow", "Yellow Dandelion", "Yellow"},
    {"blue", "Blue Geranium", "Blue"},     {"red", "Rose", "Red"},
    {"tulip", "Tulip", "Orange"},          {"viola", "Viola", "Purple"},
};

constexpr Noise::Shape kDensity{.seed_offset = 436, .octaves = 3, .persistence = 0.6, .spread = 100};
constexpr int kSeedOffset = 456;
constexpr int kCellSide = 16;
constexpr int kLowestGround = 0, kHighestGround = 30;

void register_flower(Engine& engine, const Flower& flower) {
  const GroupList groups{{"flora", 1}, {"flower", 1}, {"flammable", 2}, {"attached_node", 1}};
  NodeDef def =
      plant_from({flower.id(), flower.description, {cat("flowers_", flower.name, ".png")}, cutty(1000), 0, groups},
                 node_sound_leaves_defaults());
  def.sunlight_propagates = def.buildable_to = true;
  def.selection_box = standing_box(0.3, 0.7);
  register_node(engine, def);
  engine.recipes.shapeless(cat(zuwool::dye_id(flower.dye), " 2"), {flower.id()});
}

// Goes down through air from y 30 to y 0. What it meets first must be grass, so a column that
// already has a flower stops there and gets no second one. If all is air, y ends at -1 and nothing
// is planted.
void try_column(Map& map, Random& random, int x, int z) {
  NodePos ground{x, kHighestGround, z};
  while (ground.y >= kLowestGround && map.get(ground).id == kAir) ground = ground.below();

  // The node above matters when the search stops at once at y 30, where nothing higher has been
  // looked at.
  if (ground.y >= kLowestGround && map.is(ground, "default:dirt_with_grass") && map.def(ground.above()).buildable_to)
    map.set(ground.above(), random.pick(kFlowers).id());
}

void scatter(Engine& engine, const Chunk& chunk) {
  const Area& area = chunk.area;
  // Lets through only chunks that hold both y 0 and y 2, which keeps flowers out of the layers
  // above and below.
  if (area.max.y < 2 || area.min.y > 0) return;

  const Noise density(engine.map_seed(), kDensity);
  for (int left = area.min.x; left <= area.max.x; left += kCellSide) {
    for (int near = area.min.z; near <= area.max.z; near += kCellSide) {
      // Cubing makes dense patches rare. A density of 1 gives 9, and 0.5 gives 1.125, rounded down
      // to 1; the loop runs once more than the amount, so that is 10 and 2 tries. A negative
      // density gives -1 or less and no try.
      const int amount = int(std::floor(std::pow(density.at(left, near), 3) * 9));
      Random random(chunk.seed + kSeedOffset);
      for (int i = 0; i <= amount; ++i) {
        const int x = random.between(left, left + kCellSide);
        const int z = random.between(near, near + kCellSide);
        try_column(engine.map, random, x, z);
      }
    }
  }
}

}  // namespace

Flowers::Flowers(Engine& engine, Default&) {
  for (const Flower& flower : kFlowers) register_flower(engine, flower);
  engine.mapgen.on_generated([&engine](const Chunk& chunk) { scatter(engine, chunk); });
  register_moonflower(engine);
}

}  // namespace hollowdeep::flowers
