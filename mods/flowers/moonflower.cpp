/*
 * Registers a flower with a closed and an open form, which a map rule swaps by time and light. One
 * function picks the form, both for flowers newly planted and for those the rule visits, so a new
 * one starts out right for the hour. Planting draws a single column for each chunk and climbs it
 * from the bottom.
 */
#include "mods/flowers/moonflower.h"

#include "engine/mapgen/mapgen.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep::flowers {
namespace {

constexpr std::string_view kClosed = "moonflower:moonflower_closed", kOpen = "moonflower:moonflower_open";
// Fractions of a day: open before 0.2 and after 0.7, closed at both limits and between them.
constexpr double kOpensAt = 0.7, kClosesAt = 0.2, kNoon = 0.5;
constexpr int kTries = 6;
constexpr double kChancePerTry = 0.1;

// Both rows end in the closed id, so the open form never stands there as an item of its own.
constexpr NodeRow kClosedRow{kClosed, "Moonglow flower", {"blocks_moonglow_closed.png"}, cutty(3000 + iron_id), 0, {},
                             kClosed};
constexpr NodeRow kOpenRow{kOpen,
                           "Moonglow flower",
                           {"blocks_moonglow_opened.png"},
                           cutty(5000 + wood_id),
                           0,
                           {{"not_in_creative_inventory", 1}},
                           kClosed};

void register_form(Engine& engine, const NodeRow& row, int light) {
  NodeDef def = plant_from(row, node_sound_leaves_defaults(), Drawtype::plantlike_displaced);
  // Adds to the groups of the row, so the open form keeps its "not_in_creative_inventory".
  def.groups = def.groups.with({{"flammable", 2}, {"flower", 1}});
  def.wield_image = def.inventory_image;
  def.light_source = light;
  def.sunlight_propagates = true;
  def.selection_box = standing_box(0.3, 0.7);
  register_node(engine, def);
}

void set_moonflower(Engine& engine, NodePos pos) {
  const double time = engine.clock.time_of_day();
  // The light is asked for as at noon, because the light at night would be low everywhere. Full
  // noon light stands for an open sky, so a flower under a roof stays closed.
  const bool open = (time < kClosesAt || time > kOpensAt) && engine.map.light(pos, kNoon) == max_light_level;
  engine.map.set(pos, open ? kOpen : kClosed);
}

// All tries go to one column, each to the lowest grass in it that is still bare. Every draw comes from the chunk's
// seed, so that the chunk gets the same flowers whatever was generated before it.
void plant_in_chunk(Engine& engine, const Chunk& chunk) {
  Random random(chunk.seed);
  const int x = random.between(chunk.area.min.x, chunk.area.max.x);
  const int z = random.between(chunk.area.min.z, chunk.area.max.z);
  const ContentId grass = engine.items.id("default:dirt_with_grass");

  NodePos ground{x, chunk.area.min.y, z};
  for (int tries = kTries; tries > 0 && ground.y <= chunk.area.max.y;) {
    // Climbing costs no try, and a failed try does not climb. One bare grass node can thus use all
    // six, a chance of 1 - 0.9^6, or about 47 %. After a success the flower fills the air above,
    // so the search moves on upward.
    if (engine.map.get(ground).id != grass || engine.map.get(ground.above()).id != kAir) {
      ground = ground.above();
      continue;
    }
    if (random.chance(kChancePerTry)) set_moonflower(engine, ground.above());
    --tries;
  }
}

}  // namespace

void register_moonflower(Engine& engine) {
  register_form(engine, kClosedRow, 0);
  register_form(engine, kOpenRow, 6);
  // Both forms are listed, so the same rule opens and closes them.
  engine.map.register_rule({.nodes = {std::string(kClosed), std::string(kOpen)},
                            .interval = 60,
                            .action = [&engine](NodePos pos, Node) { set_moonflower(engine, pos); }});
  engine.mapgen.on_generated([&engine](const Chunk& chunk) { plant_in_chunk(engine, chunk); });
}

}  // namespace hollowdeep::flowers
