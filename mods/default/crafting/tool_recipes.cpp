#include "engine/base/text.h"
#include "mods/default/crafting/crafting.h"
#include "mods/default/crafting/recipe_rows.h"

namespace hollowdeep {
namespace {

// In a pattern M is the material and H the handle that it asks for; S is the plain stick, and A any kind of stick.
struct ToolShape {
  std::string_view prefix, pattern;
};

constexpr ToolShape kTools[] = {
    {"zutools:pick_", "MMM/.S./.S."},
    {"zutools:axe_", "MM/MH/.A"},
    {"zutools:shovel_", "M/H/H"},
    {"zutools:sword_", "M/M/A"},
};
constexpr ToolShape kHoe{"farming:hoe_", "MM/.S/.S"};

struct Material {
  std::string_view name, ingredient, handle;
  std::string_view hoe;  // what the farming unit calls the material; "" where it has no hoe
};

constexpr Material kMaterials[] = {
    {"wood", "group:wood", "default:stick", "wood"},
    {"stone", "group:stone", "default:stick", "stone"},
    {"desert_stone", "group:desert_stone", "default:stick", "desertstone"},
    {"iron", "default:iron_ingot", "default:stick", "iron"},
    {"gold", "default:gold_ingot", "default:stick", "gold"},
    {"bronze", "default:bronze_ingot", "group:stick", "bronze"},
    {"uys", "default:uys_crystal", "group:stick", "mese"},
    {"diamond", "default:diamond", "default:stick", "diamond"},
    {"silver", "default:silver_ingot", "default:stick", ""},
    {"mythril", "default:mythril_ingot", "default:stick", ""},
};

void add_tool(Recipes& recipes, const ToolShape& shape, std::string_view name, const Material& material) {
  add_recipe(recipes,
             {cat(shape.prefix, name),
              shape.pattern,
              {{'M', material.ingredient}, {'H', material.handle}, {'S', "default:stick"}, {'A', "group:stick"}}});
}

}  // namespace

void register_tool_recipes(Recipes& recipes) {
  for (const Material& material : kMaterials) {
    for (const ToolShape& shape : kTools) add_tool(recipes, shape, material.name, material);
    if (!material.hoe.empty()) add_tool(recipes, kHoe, material.hoe, material);
  }
}

}  // namespace hollowdeep
