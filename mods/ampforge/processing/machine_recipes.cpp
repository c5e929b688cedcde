/*
 * Fills the mod's recipe tables for the processing machines. Fixed conversions are rows that pair
 * an input with an output under a method name, which must match the cooking_method of the machine
 * that uses them. Where a row is not enough, a function works out the product at look-up time.
 */
#include "mods/ampforge/processing/processing.h"

namespace hollowdeep::ampforge {
namespace {

struct MachineRecipe {
  std::string_view input, output;
};

// A number after the id is the count: a lump of iron gives two dust, an ingot one, so grinding
// before smelting doubles the yield.
constexpr MachineRecipe kGrinding[] = {
    {"default:iron_lump", "ampforge:iron_dust 2"},     {"default:gold_lump", "ampforge:gold_dust 2"},
    {"default:copper_lump", "ampforge:copper_dust 2"}, {"default:tin_lump", "ampforge:tin_dust 2"},
    {"default:silver_lump", "ampforge:silver_dust 2"}, {"default:coal", "ampforge:coal_dust"},
    {"default:iron_ingot", "ampforge:iron_dust"},      {"ampforge:refined_iron_ingot", "ampforge:iron_dust"},
    {"default:gold_ingot", "ampforge:gold_dust"},      {"default:copper_ingot", "ampforge:copper_dust"},
    {"default:tin_ingot", "ampforge:tin_dust"},        {"default:bronze_ingot", "ampforge:bronze_dust"},
    {"default:silver_ingot", "ampforge:silver_dust"},  {"ampforge:ignis_gem", "ampforge:ignis_dust"},
};

constexpr MachineRecipe kExtracting[] = {
    {"ampforge:sticky_resin", "ampforge:rubber 3"},
    {"ampforge:rubber_tree", "ampforge:rubber"},
    {"ampforge:rubber_sapling", "ampforge:rubber"},
};

constexpr MachineRecipe kCompressing[] = {
    {"ampforge:mixed_metal_ingot", "ampforge:advanced_alloy"},
    {"ampforge:combined_carbon_fibers", "ampforge:carbon_plate"},
    {"ampforge:ignis_dust", "ampforge:ignis_gem"},
};

constexpr int kScrapOneIn = 8;

Product extract_ignis(const ItemStack&) {
  // The third value is what stays behind of the input: the emptied bucket. Table rows have no
  // place for it, hence a function.
  return {"ampforge:ignis_dust 2", RecipeTables::kTableTime, "zubucket:bucket"};
}

Product cook(const Recipes& recipes, const ItemStack& input) {
  const CraftResult cooked = recipes.cook(input);
  // Without a cooking recipe the product is empty, takes no time and hands the input back
  // unchanged.
  return cooked ? Product{cooked.output, cooked.seconds, cooked.remaining.front()} : Product{{}, 0, input};
}

// Each look-up draws afresh.
Product recycle(Random& random, const ItemStack& input) {
  // An empty input returns before the draw, so it does not use up a random number.
  if (input.empty()) return {{}, RecipeTables::kTableTime, {}};
  return RecipeTables::product_of(random.one_in(kScrapOneIn) ? "ampforge:scrap" : "air", input);
}

}  // namespace

void register_machine_recipes(Ampforge& a) {
  const auto add = [&a](std::string_view method, std::span<const MachineRecipe> rows) {
    for (const MachineRecipe& row : rows) a.recipes.register_machine_recipe(row.input, row.output, method);
  };
  add("grinding", kGrinding);
  add("extracting", kExtracting);
  add("compressing", kCompressing);
  a.recipes.register_function_recipe("zubucket:ignis_water", extract_ignis, "extracting");
  // The engine's recipes are consulted at each look-up, so cooking recipes registered later count
  // too.
  a.recipes.register_fallback([&a](const ItemStack& input) { return cook(a.engine.recipes, input); }, "cooking");
  a.recipes.register_fallback([&a](const ItemStack& input) { return recycle(a.engine.random, input); }, "recycle");
}

}  // namespace hollowdeep::ampforge
