/*
 * Turns untilled ground into dry tilled soil for the hoes, and lets a map rule switch that soil
 * between dry and wet as water comes and goes. The `soil` rating links the two: the hoe accepts
 * only the untilled rating, and both nodes here carry higher ones.
 */
#include "mods/default/blocks/node_rows.h"
#include "mods/farming/farming.h"
#include "mods/farming/fields.h"

namespace hollowdeep::farming {
namespace {

constexpr std::string_view kDry = "farming:soil", kWet = "farming:soil_wet";
constexpr int kWaterReach = 3;

constexpr NodeRow kSoils[] = {
    {kDry,
     "Tilled Soil",
     {"farming_soil.png", "blocks_dirts_common.png"},
     crumbly(5000),
     2,
     {{"soil", kTilled}, {"not_in_creative_inventory", 1}},
     "default:dirt"},
    {kWet,
     "Wet Tilled Soil",
     {"farming_soil_wet.png", "blocks_dirts_common_wet.png"},
     crumbly(5000),
     2,
     {{"soil", kWatered}, {"not_in_creative_inventory", 1}},
     "default:dirt"},
};

}  // namespace

void register_soil(Engine& engine) {
  register_nodes(engine, kSoils, node_sound_dirt_defaults());

  // The list of water nodes is fetched once, when the rule is set up, and not on each run.
  const auto follow_water = [&map = engine.map, water = engine.items.nodes({"group:water"})](NodePos pos, Node) {
    const std::string_view soil = map.find_near(pos, kWaterReach, water) ? kWet : kDry;
    // Soil that already has the right form is left alone, which saves a map change.
    if (!map.is(pos, soil)) map.swap(pos, soil);
  };
  engine.map.register_rule(
      {.nodes = {std::string(kDry), std::string(kWet)}, .interval = 10, .chance = 2, .action = follow_water});
}

bool create_soil(Engine& engine, Player& user, const Pointed& pointed) {
  Map& map = engine.map;
  const NodePos pos = pointed.under;
  // The pointed kind is tested first, since the position means something only for a node.
  if (!pointed.is_node() || map.def(pos).groups["soil"] != kUntilled || map.get(pos.above()).id != kAir) return false;
  if (!engine.actions.may_alter(user, pos)) return false;

  // New soil starts dry even beside water; the rule wets it later.
  map.set(pos, kDry);
  engine.effects.play({.name = "default_dig_crumbly", .pos = pos, .gain = 0.5});
  return true;
}

}  // namespace hollowdeep::farming
