/*
 * Holds the mod's crafting, cooking and fuel recipes as tables and enters them in the game's
 * Recipes. A shaped row gives the output with an optional count, a grid with '/' between its rows
 * and '.' for an empty place, and the keys for its letters. Recipes for insulating finished cables
 * are computed instead, from the thickest insulation of each metal. Items are named by id
 * throughout, so an id changed where the item is registered has to change here as well.
 */
#include "mods/ampforge/materials/materials.h"
#include "mods/ampforge/network/cable_shapes.h"
#include "mods/default/crafting/recipe_rows.h"
#include "mods/default/functions/transposed_recipes.h"

namespace hollowdeep::ampforge {
namespace {

using Key = ShapedRow::Key;

// The ingredients that many recipes share. 'X' to 'Z' are left for the rest.
constexpr Key kAlloy{'A', "ampforge:advanced_alloy"};
// Case matters: 'A' is the alloy and 'a' the alunra gem, 'C' a circuit and 'c' copper. A slip of
// case asks for another ingredient, or for a letter that the row has no key for.
constexpr Key kAlunra{'a', "ampforge:alunra_gem"};
// A letter means only what its own row's keys say. The extractor row leaves this key out and uses
// 'B' for brick, which would clash if the battery were added to that row.
constexpr Key kBattery{'B', "ampforge:re_battery"};
constexpr Key kBronze{'b', "default:bronze_ingot"};
constexpr Key kCircuit{'C', "ampforge:circuit"};
constexpr Key kCopper{'c', "default:copper_ingot"};
constexpr Key kDiamond{'D', "default:diamond"};
constexpr Key kDust{'d', "gstone:dust"};
constexpr Key kCrystal{'E', "ampforge:energy_crystal"};
constexpr Key kExtractor{'e', "ampforge:extractor"};
// The solar panel, watermill, windmill and geothermal generator are each built around this one, so
// its recipe affects the cost of them all. The id is the one given in fuel_generator.
constexpr Key kGenerator{'G', "ampforge:generator"};
constexpr Key kGold{'g', "default:gold_ingot"};
constexpr Key kAdvancedMachine{'H', "ampforge:advanced_machine"};
constexpr Key kIron{'I', "default:iron_ingot"};
constexpr Key kAdvancedCircuit{'K', "ampforge:advanced_circuit"};
constexpr Key kCoalDust{'k', "ampforge:coal_dust"};
constexpr Key kLapotron{'L', "ampforge:lapotron_crystal"};
// The plain casing, registered in materials.cpp. It is made of eight refined ingots and can be
// turned back into eight, so neither way gains or loses iron; a change to one count needs the same
// change to the other.
constexpr Key kMachine{'M', "ampforge:machine"};
constexpr Key kWindmill{'m', "ampforge:windmill"};
constexpr Key kTreetap{'P', "ampforge:treetap"};
constexpr Key kRefined{'R', "ampforge:refined_iron_ingot"};
// Also read directly by add_insulation_recipes, so replacing the ingredient here changes the
// computed recipes along with the shaped ones.
constexpr Key kRubber{'r', "ampforge:rubber"};
constexpr Key kGlass{'s', "default:glass"};
constexpr Key kTin{'t', "default:tin_ingot"};
// This is the crystal. The teleport gloves take "default:uys", a different item, under a 'Y' of
// their own.
constexpr Key kUys{'U', "default:uys_crystal"};
constexpr Key kGoldDust{'u', "ampforge:gold_dust"};
constexpr Key kWiring{'V', "ampforge:reactor_wiring"};
// Planks of this one kind. The treetap rows use 'W' for "group:wood" instead and must not list
// this key.
constexpr Key kWood{'W', "default:wood"};
// The three cable keys name the thickest insulation of each metal: one layer for copper, two for
// gold, three for hv. Bare or thinner cable does not fit these recipes, and the digits have to
// stay in step with kThickestInsulation.
constexpr Key kCopperCable{'-', "ampforge:copper_cable1_000000"};
constexpr Key kGoldCable{'=', "ampforge:gold_cable2_000000"};
constexpr Key kHvCable{'#', "ampforge:hv_cable3_000000"};

// clang-format off
// These may also be laid out with rows for columns.
constexpr ShapedRow kEitherWay[] = {
    {"ampforge:advanced_machine", ".A./XMX/.A.", {kAlloy, kMachine, {'X', "ampforge:carbon_plate"}}},
    {"ampforge:circuit", "---/dRd/---", {kCopperCable, kDust, kRefined}},
    {"ampforge:advanced_circuit", "dud/UCU/dud", {kDust, kGoldDust, kUys, kCircuit}},
    {"ampforge:glass_fiber_cable_000000 4", "sss/dDd/sss", {kGlass, kDust, kDiamond}},
};

// Several outputs have more than one row, each a separate way to make the item; the two treetap
// rows are mirror images. Cable counts agree between routes: three gold ingots make 12 bare
// cables, four an ingot, and one ingot with four or eight rubber makes four cables of one or two
// layers. That is one rubber per layer and cable, as in add_insulation_recipes, so changing one
// count alone makes one route cheaper. Three layers on four cables would need 12 rubber, more than
// a grid of nine holds, so hv_cable3 has no such row.
constexpr ShapedRow kShaped[] = {
    // Materials
    {"ampforge:mixed_metal_ingot 2", "RRR/bbb/ttt", {kRefined, kBronze, kTin}},
    {"ampforge:carbon_fibers", "kk/kk", {kCoalDust}},
    {"ampforge:machine", "RRR/R.R/RRR", {kRefined}},
    {"ampforge:refined_iron_ingot 8", "M", {kMachine}},

    // Cables
    {"ampforge:copper_cable0_000000 6", "ccc", {kCopper}},
    {"ampforge:copper_cable1_000000 6", "rrr/ccc/rrr", {kRubber, kCopper}},
    {"ampforge:gold_cable0_000000 12", "ggg", {kGold}},
    {"ampforge:gold_cable1_000000 4", ".r./rgr/.r.", {kRubber, kGold}},
    {"ampforge:gold_cable2_000000 4", "rrr/rgr/rrr", {kRubber, kGold}},
    {"ampforge:tin_cable0_000000 9", "ttt", {kTin}},
    {"ampforge:hv_cable0_000000 12", "RRR", {kRefined}},
    {"ampforge:hv_cable1_000000 4", ".r./rRr/.r.", {kRubber, kRefined}},
    {"ampforge:hv_cable2_000000 4", "rrr/rRr/rrr", {kRubber, kRefined}},
    {"ampforge:detector_cable_off_000000", ".C./d#d/.d.", {kCircuit, kDust, kHvCable}},
    {"ampforge:splitter_cable_000000", ".d./#X#/.d.", {kDust, kHvCable, {'X', "gstone:lever_off"}}},
    {"ampforge:reactor_wiring", "#", {kHvCable}},
    {"ampforge:hv_cable3_000000", "V", {kWiring}},

    // Furnaces and processing machines
    {"ampforge:iron_furnace", "III/I.I/III", {kIron}},
    {"ampforge:iron_furnace", ".I./I.I/IXI", {kIron, {'X', "default:furnace"}}},
    {"ampforge:electric_furnace", ".C./dXd", {kCircuit, kDust, {'X', "ampforge:iron_furnace"}}},
    {"ampforge:extractor", "PMP/PCP/BBB", {kTreetap, kMachine, kCircuit, {'B', "default:brick"}}},
    {"ampforge:macerator", "XBX/YMY/ZZZ",
     {kBattery, kMachine, {'X', "default:gravel"}, {'Y', "default:sandstonebrick"}, {'Z', "default:desert_stone"}}},
    {"ampforge:compressor", "b.b/bMb/bCb", {kBronze, kMachine, kCircuit}},
    {"ampforge:recycler", ".u./XYX/RXR", {kGoldDust, kRefined, {'X', "default:dirt"}, {'Y', "ampforge:compressor"}}},

    // Stores and transformers
    {"ampforge:re_battery", ".-./tdt/tdt", {kCopperCable, kTin, kDust}},
    {"ampforge:single_use_battery 20", ".X./rXr/rXr", {kRubber, {'X', "ampforge:tin_cable0_000000"}}},
    {"ampforge:energy_crystal", "ddd/dDd/ddd", {kDust, kDiamond}},
    {"ampforge:lapotron_crystal", "UCU/UEU/UCU", {kUys, kCircuit, kCrystal}},
    {"ampforge:batbox", "W-W/BBB/WWW", {kWood, kCopperCable, kBattery}},
    {"ampforge:mfe_unit", "=E=/EME/=E=", {kGoldCable, kCrystal, kMachine}},
    {"ampforge:mfs_unit", "LKL/LXL/LHL", {kLapotron, kAdvancedCircuit, kAdvancedMachine, {'X', "ampforge:mfe_unit"}}},
    {"ampforge:lv_transformer", "W-W/ccc/W-W", {kWood, kCopperCable, kCopper}},
    {"ampforge:mv_transformer", "=/M/=", {kGoldCable, kMachine}},
    {"ampforge:hv_transformer", ".#./CXE/.#.", {kHvCable, kCircuit, kCrystal, {'X', "ampforge:mv_transformer"}}},
    {"ampforge:solar_battery", ".X./XBX/.X.", {kBattery, {'X', "ampforge:mobile_solar_panel"}}},

    // Generators
    {"ampforge:generator", ".B./RRR/.X.", {kBattery, kRefined, {'X', "ampforge:iron_furnace"}}},
    {"ampforge:generator", "B/M/X", {kBattery, kMachine, {'X', "default:furnace"}}},
    {"ampforge:solar_panel", "ksk/sks/tGt", {kCoalDust, kGlass, kTin, kGenerator}},
    {"ampforge:watermill", "XWX/WGW/XWX", {kWood, kGenerator, {'X', "default:stick"}}},
    {"ampforge:windmill", "I.I/.G./I.I", {kIron, kGenerator}},
    {"ampforge:geothermal_generator", "XYX/YGY/XYX", {kGenerator, {'X', "ampforge:casing"}, {'Y', "ampforge:ignis_gem"}}},

    // Tools and devices
    {"ampforge:treetap", ".W./WWW/..W", {{'W', "group:wood"}}},
    {"ampforge:treetap", ".W./WWW/W..", {{'W', "group:wood"}}},
    {"ampforge:alunra_treetap", ".a./aPa/.a.", {kAlunra, kTreetap}},
    {"zutools:drill_discharged", ".R./RCR/RBR", {kRefined, kCircuit, kBattery}},
    {"zutools:diamond_drill_discharged", ".D./DXD", {kDiamond, {'X', "zutools:drill"}}},
    {"zutools:diamond_drill_discharged", ".D./DXD", {kDiamond, {'X', "zutools:drill_discharged"}}},
    {"ampforge:od_scanner", ".u./CBC/---", {kGoldDust, kCircuit, kBattery, kCopperCable}},
    {"ampforge:ov_scanner", ".u./uKu/=X=", {kGoldDust, kAdvancedCircuit, kGoldCable, {'X', "ampforge:od_scanner"}}},
    {"ampforge:teleport_gloves_discharged", "aXa/aYa/aXa", {kAlunra, {'X', "ampforge:mfs_unit"}, {'Y', "default:uys"}}},
    {"ampforge:medpack", "RXR/XCX/RXR", {kRefined, kCircuit, {'X', "default:apple"}}},

    // The miner, the hospital and the reactor
    {"ampforge:mining_pipe 8", "R.R/R.R/RPR", {kRefined, kTreetap}},
    {"ampforge:miner", "KeK/.X./.X.", {kAdvancedCircuit, kExtractor, {'X', "ampforge:mining_pipe"}}},
    {"ampforge:hospital", "XYX/XMX/eKZ",
     {kMachine, kExtractor, kAdvancedCircuit,
      {'X', "ampforge:medpack"}, {'Y', "ampforge:ov_scanner"}, {'Z', "ampforge:compressor"}}},
    {"ampforge:nuclear_reactor", "AmA/LHL/AKA", {kAlloy, kWindmill, kLapotron, kAdvancedMachine, kAdvancedCircuit}},
    {"ampforge:radioactive_shielding", "AkA", {kAlloy, kCoalDust}},
    {"ampforge:casing", "RAR", {kRefined, kAlloy}},
    {"ampforge:nuclear_reaction_chamber", "LGL", {kLapotron, kGenerator}},
    {"ampforge:shielded_reactor_wiring", ".X./XVX/.X.", {kWiring, {'X', "ampforge:radioactive_shielding"}}},
    {"ampforge:reactor_fan", "X", {{'X', "ampforge:fan"}}},
    {"ampforge:fan", "X", {{'X', "ampforge:reactor_fan"}}},
    {"ampforge:reactor_steam_gen", "AVA/VmV/AVA", {kAlloy, kWiring, kWindmill}},

    // Components
    {"ampforge:overclock", "bXb/ECE", {kBronze, kCrystal, kCircuit, {'X', "ampforge:hv_cable0_000000"}}},
    {"ampforge:halt", "gXg/BCB", {kGold, kBattery, kCircuit, {'X', "ampforge:splitter_cable_000000"}}},
    {"ampforge:fan", "RRR/mX./RRR", {kRefined, kWindmill, {'X', "ampforge:batbox"}}},
    {"ampforge:air_compressor", "KeX/Y.Z/KeX",
     {kAdvancedCircuit, kExtractor,
      {'X', "default:uys_crystal_fragment"}, {'Y', "ampforge:fan"}, {'Z', "ampforge:casing"}}},
    {"ampforge:mobile_solar_panel", ".X./EaE/aKa", {kCrystal, kAlunra, kAdvancedCircuit, {'X', "ampforge:solar_panel"}}},
};

// The order of the ingredients does not matter, but repeats do: bronze dust takes three copper
// dust and one tin dust, and gives two.
constexpr ShapelessRow kShapeless[] = {
    {"ampforge:bronze_dust 2", {"ampforge:copper_dust", "ampforge:copper_dust", "ampforge:copper_dust", "ampforge:tin_dust"}},
    {"ampforge:combined_carbon_fibers", {"ampforge:carbon_fibers", "ampforge:carbon_fibers"}},
    {"default:wood 3", {"ampforge:rubber_tree"}},
};
// clang-format on

// A cable's family ends in the number of its layers of rubber.
constexpr std::pair<std::string_view, int> kThickestInsulation[] = {{"copper", 1}, {"gold", 2}, {"hv", 3}};

// The output comes first, with its count if there is one, then what is cooked. Iron dust gives a
// plain ingot, so it has to be cooked a second time to become refined iron.
constexpr CookingRow kCooking[] = {
    {"ampforge:rubber", "ampforge:sticky_resin"},         {"ampforge:refined_iron_ingot", "default:iron_ingot"},
    {"default:iron_ingot", "ampforge:iron_dust"},         {"default:copper_ingot", "ampforge:copper_dust"},
    {"default:bronze_ingot", "ampforge:bronze_dust"},     {"default:tin_ingot", "ampforge:tin_dust"},
    {"default:silver_ingot", "ampforge:silver_dust"},     {"default:gold_ingot", "ampforge:gold_dust"},
    {"ampforge:ignis_dust 2", "ampforge:ice_with_ignis"},
};

// Each piece of rubber adds a layer.
void add_insulation_recipes(Recipes& recipes, std::string_view metal, int thickest) {
  // For "gold" and 2 the family is "ampforge:gold_cable2". Recipes take and give the unconnected
  // shape, the one that is carried as an item.
  const auto cable = [&](int layers) { return cable_id(cat("ampforge:", metal, "_cable", layers), kUnconnected); };
  for (int added = 1; added <= thickest; ++added) {
    // Covers every step from a thinner cable to a thicker one within the limit. For hv, with 3,
    // adding one layer starts from 0, 1 or 2, adding two from 0 or 1, and adding three from 0: six
    // recipes. Copper gets one and gold three.
    for (int layers = 0; layers + added <= thickest; ++layers) {
      // Needs a name of its own because `inputs` holds only views: a temporary string would be
      // gone before the recipe is entered.
      const std::string thinner = cable(layers);
      std::vector<std::string_view> inputs{thinner};
      // One entry for each added layer: going from hv_cable1 to hv_cable3 takes the cable and two
      // pieces of rubber.
      inputs.insert(inputs.end(), std::size_t(added), kRubber.ingredient);
      recipes.shapeless(cable(layers + added), inputs);
    }
  }
}

}  // namespace

void register_crafting_recipes(Recipes& recipes) {
  // These rows go through register_craft so that the turned grid is accepted too: ".A./XMX/.A."
  // for the advanced machine also works as ".X./AMA/.X.". A row moved to kShaped would lose that
  // second layout.
  for (const ShapedRow& row : kEitherWay) register_craft(recipes, row.output, grid_of(row));
  add_recipes(recipes, kShaped);
  add_recipes(recipes, kShapeless);
  for (const auto& [metal, thickest] : kThickestInsulation) add_insulation_recipes(recipes, metal, thickest);
  add_recipes(recipes, kCooking);
  // This also lets the dust into the fuel generator: is_fuel_no_lava asks for a burn time other
  // than 0 and a name without "lava", and the dust meets both.
  recipes.fuel("ampforge:ignis_dust", 40);
}

}  // namespace hollowdeep::ampforge
