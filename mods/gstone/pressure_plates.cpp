/*
 * A rule that runs every tenth of a second swaps plates between a released and a pressed node, by
 * what it finds within one node of them. The swap goes with a change in the power given to the
 * block below and in the plate's own level. Destroying a pressed plate takes both away again.
 */
#include "mods/gstone/parts.h"

namespace hollowdeep::gstone {
namespace {

struct PlateKind {
  std::string_view id, description, tile, ingredient;
  GroupRating dig;
  int rating;
  bool feels_items;  // and falling nodes
};

constexpr PlateKind kKinds[] = {
    {"stone", "Stone Pressure Plate", "blocks_stones_common.png", "default:stone", cracky(3000), 2, false},
    {"wood", "Wooden Pressure Plate", "textures_planks_common_large.png", "group:wood", choppy(3000), 1, true},
};

struct Plate {
  const PlateKind& kind;
  ContentId released, pressed;
};

// Whatever is not an Entity presses either plate. An entity with "ghost" in its name never does,
// and one with "builtin" does so just where `feels_items` is set.
bool presses(Object* object, const PlateKind& kind) {
  const Entity* entity = as<Entity>(object);
  return !entity || (!contains(entity->name(), "ghost") && (kind.feels_items || !contains(entity->name(), "builtin")));
}

void plates_abm(Gstone& gstone, const Plate& plate, NodePos pos, Node node) {
  const bool loaded = std::ranges::any_of(gstone.engine.objects.within(pos, 1),
                                          [&](Object* object) { return presses(object, plate.kind); });
  const ContentId form = loaded ? plate.pressed : plate.released;
  // A plate held down for a second is looked at about ten times. Without this return each look
  // would add kStrong to the block below again.
  if (node.id == form) return;
  gstone.power(pos, pos.below(), loaded ? kStrong : -kStrong);
  if (gstone.switch_form(pos, node.id, form)) gstone.set_level(pos, loaded ? kFullLevel : 0, true);
}

NodeDef plate_from(std::string_view id, const PlateKind& kind, double height) {
  NodeDef def =
      part_from({id, kind.description, {kind.tile}, kind.dig, 0, {kAttached, {"pressure_plate", kind.rating}}},
                Drawtype::nodebox);
  def.node_box = standing_box(0.9, height);
  return def;
}

void register_plate(Gstone& gstone, const PlateKind& kind) {
  Engine& engine = gstone.engine;
  const std::string off = cat("gstone:pressure_plate_off_", kind.id), on = cat("gstone:pressure_plate_on_", kind.id);
  engine.recipes.shaped(off, {{kind.ingredient, kind.ingredient}});
  register_node(engine, plate_from(off, kind, 1.0 / 16));

  NodeDef pressed = plate_from(on, kind, 1.0 / 32);
  // The released form has no such action, since it has given nothing that must be taken back.
  pressed.after_destruct = [&gstone](NodePos pos, Node) {
    gstone.set_level(pos, 0, true);
    gstone.power(pos, pos.below(), -kStrong);
  };
  register_node(engine, pressed);

  const Plate plate{kind, engine.items.id(off), engine.items.id(on)};
  engine.map.register_rule(
      {.nodes = {off, on}, .interval = 0.1, .action = std::bind_front(plates_abm, std::ref(gstone), plate)});
}

}  // namespace

void register_pressure_plates(Gstone& gstone) {
  for (const PlateKind& kind : kKinds) register_plate(gstone, kind);
}

}  // namespace hollowdeep::gstone
