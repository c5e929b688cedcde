/*
 * Defines the fuel generator, solar panel, watermill and geothermal generator and puts them all
 * under one rule that runs generation_abm. Each builder hands generator_from a speed function; a
 * run adds that speed to the node's `stime` and sends one packet of `psize` for every full
 * `optime` reached. The fuel generator also gives a burn time, a `fuel` list and a tube intake.
 * What changes while they run is kept in the node's meta and inventory, not here.
 */
#include "mods/ampforge/generators/generators.h"

#include "mods/ampforge/components/wrapper.h"
#include "mods/ampforge/framework/slots.h"
#include "mods/ampforge/framework/tubes.h"
#include "mods/ampforge/generators/generation.h"

namespace hollowdeep::ampforge {
namespace {

constexpr int kSolarLight = 13;
constexpr BarImages kFuelBar{kEmptyBar, "textures_charge_fg.png"};

// Empty when the slot holds nothing that may burn here. Otherwise the time is not 0, which
// fuel_image relies on when it divides by it.
std::optional<double> burn_time(const Ampforge& a, NodePos pos) {
  const ItemStack fuel = a.map.read_meta(pos).inventory().get("fuel", 1);
  if (!is_fuel_no_lava(a.engine, fuel)) return std::nullopt;
  return a.engine.recipes.burn(fuel).seconds;
}

// The bar empties as the current item burns.
std::string fuel_image(const Ampforge& a, NodePos pos) {
  // With a burn time of 40 and an `ftime` of 10 the bar stands at 100 - 10 / 40 * 100 = 75
  // percent. Without fuel it is empty.
  const std::optional<double> time = burn_time(a, pos);
  return filled(kFuelBar, time ? 100 - a.map.read_meta(pos).get_float("ftime") / *time * 100 : 0);
}

NodeDef fuel_generator(Ampforge& a) {
  constexpr std::string_view kSummary =
      "A generator that uses coal to generate electricty.\n"
      "Place in coal to be burned into electricity and attach cable nodes to send the electricity to other machines."
      "This will be the first type of generator you build";
  // Speed and burn time both come from burn_time, so a generator without usable fuel has speed 0
  // and uses nothing up. A full store of 60 holds six packets of 10.
  NodeDef def = generator_from(a, {"ampforge:generator", "Generator"}, kSummary,
                               {
                                   .max_energy = 60,
                                   .speed = [&a](NodePos pos) { return burn_time(a, pos) ? 1 : 0; },
                                   .fueltime = [&a](NodePos pos) { return burn_time(a, pos); },
                                   .psize = 10,
                                   .energy_type_image = [&a](NodePos pos) { return fuel_image(a, pos); },
                               });
  def.tiles = front_tiles("duvra_generator_side.png", "duvra_generator_front.png");
  def.sounds = node_sound_stone_defaults();
  face_placer(def);
  // Replaces the hook from generator_from, which knows nothing of fuel. The list must be sized
  // before the screen is made, since show_generator_screen adds the fuel slot only if the `fuel`
  // list exists.
  def.on_construct = [&a](NodePos pos) {
    a.map.inventory(pos).set_size("fuel", 1);
    generators::on_construct(a.map, pos);
    show_generator_screen(a, pos, kEmptyBar);
  };
  connect_tubes(a, def, {.intake = "fuel"});
  return def;
}

// Made from the finished definition, so changes to the fuel generator belong in fuel_generator,
// before this is called.
NodeDef burning(const NodeDef& generator) {
  NodeDef def = active_form(generator, "duvra_generator_front_active.png");
  def.light_source = 8;
  return def;
}

NodeDef solar_panel(Ampforge& a) {
  constexpr NodeRow kRow{kSolarPanel, "Solar panel", {"duvra_solar_panel_top.png", "duvra_solar_panel_side.png"}};
  // The light is read in the node above, so a block laid on top can stop the panel. The speed is 1
  // or 0, never in between.
  const auto in_light = [&a](NodePos pos) { return a.map.light(pos.above()) >= kSolarLight ? 1 : 0; };
  return generator_from(
      a, kRow, "Machine that generates electricity when out in the sun.",
      {.max_energy = 500, .active = true, .speed = in_light, .psize = 1, .energy_type_image = always("duvra_sun.png")});
}

// Flowing liquid counts as much as a source. The set is built once, when the generator is defined,
// and then kept by its speed function.
NodeSet liquid_nodes(const Items& items, std::string_view liquid) {
  return items.nodes({cat("default:liquid_", liquid, "_source"), cat("default:liquid_", liquid, "_flowing")});
}

NodeDef watermill(Ampforge& a) {
  constexpr std::string_view kTop = "duvra_watermill_top.png";
  constexpr std::string_view kSummary =
      "Generates electricity from water nodes near this machine.\n"
      "More water nodes surrounding it help generate electricity faster.";
  // Counts water within one node of the mill, diagonals included. At a speed of 13, `stime` goes
  // 13, 26, 39, 52, so one packet of 1 leaves every fourth run.
  const auto water_around = [&a, water = liquid_nodes(a.items, "water")](NodePos pos) {
    return double(a.map.find_in(Area::around(pos, 1), water).size());
  };
  return generator_from(a, {"ampforge:watermill", "Watermill", {kTop, kTop, "duvra_watermill_side.png"}}, kSummary,
                        {.max_energy = 5,
                         .speed = water_around,
                         .optime = always(52.0),
                         .psize = 1,
                         .energy_type_image = always("ampforge_water.png")});
}

NodeDef geothermal_generator(Ampforge& a) {
  constexpr NodeRow kRow{
      "ampforge:geothermal_generator", "Geothermal Generator", {"ampforge_geothermal_generator_side.png"}};
  constexpr std::string_view kSummary =
      "Generates electricity from lava nodes directly next to this machine.\n"
      "More lava nodes surrounding it help generate electricity faster.";
  // Only lava that touches a face counts, not diagonals as for the watermill. At a speed of 2,
  // `stime` goes 2, 4, 6: the third run passes the optime of 5, sends a packet of 3 and carries 1
  // over.
  const auto faces_in_lava = [&a, lava = liquid_nodes(a.items, "lava")](NodePos pos) {
    return double(
        std::ranges::count_if(kFaceOffsets, [&](NodePos face) { return lava.contains(a.map.get(pos + face)); }));
  };
  return generator_from(a, kRow, kSummary,
                        {.max_energy = 15,
                         .speed = faces_in_lava,
                         .optime = always(5.0),
                         .psize = 3,
                         .energy_type_image = always("liquids_lava.png")});
}

}  // namespace

void register_generators(Ampforge& a) {
  const NodeDef generator = fuel_generator(a);
  NodeRule run;
  // The burning form is listed beside the plain one so that the rule runs on it too. A generator
  // left out of this list would be neither registered nor run.
  for (const NodeDef& def : {generator, burning(generator), solar_panel(a), watermill(a), geothermal_generator(a)}) {
    register_node(a.engine, def);
    run.nodes.push_back(def.name);
  }
  // The result can be dropped because nothing touches the node afterwards; run_windmill, which
  // does, has to check it.
  run.action = [&a](NodePos pos, Node) { generation_abm(a, pos); };
  components::register_abm(a, std::move(run));
}

}  // namespace hollowdeep::ampforge
