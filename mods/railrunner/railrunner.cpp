/*
 * Registers the rails from one table, then the cart that runs on them. Rails with an acceleration
 * write it into the node's metadata when a player lays them, and the cart reads it from there as
 * it passes.
 */
#include "mods/railrunner/railrunner.h"

#include "mods/default/blocks/node_rows.h"

namespace hollowdeep::railrunner {
namespace {

struct Rail {
  std::string_view id, description, picture;
  int blast_resist;
  std::string_view cart_acceleration{};  // takes effect only on a rail that a player has laid
};

constexpr Rail kRails[] = {
    {"default:rail", "Rail", "blocks_rails", 4},
    {"carts:copperrail", "Copper rail", "blocks_rails_copper", 5},
    {"carts:powerrail", "Powered rail", "blocks_rails_powered", 4, "0.5"},
    {"carts:brakerail", "Brake rail", "blocks_rails_brake", 4, "-0.2"},
};

void register_rail(Engine& engine, const Rail& rail) {
  constexpr GroupList kGroups{{"attached_node", 1}, {"rail", 1}, {"connect_to_raillike", 1}};
  NodeDef def = plant_from({rail.id, rail.description, {}, cracky(7000 + wood_id), rail.blast_resist, kGroups}, {},
                           Drawtype::raillike);
  // The raillike drawtype takes its tiles in this order: straight, curved, T-junction, crossing.
  // The straight one, such as blocks_rails.png, also serves as the inventory picture.
  for (const char* shape : {"", "_curved", "_t", "_x"}) def.tiles.push_back(cat(rail.picture, shape, ".png"));
  def.inventory_image = def.wield_image = def.tiles.front().image;
  def.selection_box = standing_box(1, 1.0 / 16);
  def.sunlight_propagates = rail.id == "default:rail";
  if (!rail.cart_acceleration.empty())
    def.after_place_node = [&engine, &rail](NodePos pos, Player&, ItemStack&, const Pointed&) {
      engine.map.meta(pos).set("cart_acceleration", rail.cart_acceleration);
    };
  register_node(engine, def);
}

}  // namespace

Railrunner::Railrunner(Engine& engine, Default& default_) {
  for (const Rail& rail : kRails) register_rail(engine, rail);
  register_cart(default_);
}

}  // namespace hollowdeep::railrunner
