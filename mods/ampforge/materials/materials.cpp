/*
 * Registers the plain items that machines are made from and the two machine casings. Both are
 * tables handed to the shared row functions, so a new material needs only a row here, plus recipes
 * in crafting_recipes.cpp, which refers to it by the same id.
 */
#include "mods/ampforge/materials/materials.h"

#include "mods/default/blocks/node_rows.h"

namespace hollowdeep::ampforge {
namespace {

// Each row is the id, the name shown and the image. Every dust here except coal has a cooking row
// that turns it into an ingot, so a new metal dust needs one too.
constexpr ItemRow kMaterials[] = {
    {"ampforge:refined_iron_ingot", "Refined iron ingot", "items_ingots_iron_refined.png"},
    {"ampforge:iron_dust", "Iron dust", "duvra_iron_dust.png"},
    {"ampforge:coal_dust", "Coal dust", "duvra_coal_dust.png"},
    {"ampforge:gold_dust", "Gold dust", "duvra_gold_dust.png"},
    {"ampforge:bronze_dust", "Bronze dust", "duvra_bronze_dust.png"},
    {"ampforge:tin_dust", "Tin dust", "duvra_tin_dust.png"},
    {"ampforge:silver_dust", "Silver dust", "duvra_tin_dust.png"},
    {"ampforge:copper_dust", "Copper dust", "duvra_copper_dust.png"},
    {"ampforge:rubber", "Rubber", "items_rubber.png"},
    {"ampforge:circuit", "Electronic circuit", "items_circuits_common.png"},
    {"ampforge:advanced_circuit", "Advanced circuit", "items_circuits_advanced.png"},
    {"ampforge:scrap", "Scrap", "duvra_scrap.png"},
    {"ampforge:mixed_metal_ingot", "Mixed metal ingot", "items_ingots_mixed.png"},
    {"ampforge:advanced_alloy", "Advanced alloy", "duvra_advanced_alloy.png"},
    {"ampforge:carbon_fibers", "Carbon fibers", "duvra_carbon_fibers.png"},
    {"ampforge:combined_carbon_fibers", "Combined carbon fibers", "duvra_combined_carbon_fibers.png"},
    {"ampforge:carbon_plate", "Carbon plate", "duvra_carbon_plate.png"},
};

// Casings are nodes rather than items, so they can be placed in the world. They dig like the
// generators, to which generator_from gives the same value.
constexpr NodeRow kCasings[] = {
    {"ampforge:machine", "Machine", {"duvra_machine.png"}, cracky(15000 + iron_id)},
    {"ampforge:advanced_machine", "Advanced machine", {"duvra_advanced_machine.png"}, cracky(15000 + iron_id)},
};

}  // namespace

void register_materials(Engine& engine) {
  register_items(engine, kMaterials);
  register_nodes(engine, kCasings, {});
}

}  // namespace hollowdeep::ampforge
