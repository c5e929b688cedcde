/*
 * Registers six flying elementals and three grades of gem for each element, 18 gems in all. The
 * gems come first, because each kind's drops need their registered names before register_mob takes
 * the kind. Names are lower-cased for ids and pictures and kept as written in descriptions.
 */
#include "mods/rodi/content.h"

namespace hollowdeep::rodi {
namespace {

constexpr std::string_view elementals[] = {"Water", "Earth", "Moon", "Wind", "Fire", "Entropy"};

struct Gem {
  std::string_view grade;
  int chance, min, max;
};

// A legendary gem needs a roll of one in 200, and its count of 0 to 1 can still come to none;
// drop_loot counts that roll as a success all the same.
constexpr Gem kGems[] = {{"Common", 2, 1, 2}, {"Rare", 20, 0, 1}, {"Legendary", 200, 0, 1}};

MobKind elemental(std::string_view key) {
  // What is not set keeps MobKind's defaults, so elementals are friendly and have no bait.
  return {
      .hp_max = 10,
      .visual = "sprite_color",
      .textures = {cat("mobs_elements_", key, ".png")},
      .visual_size = {1.2, 1.2},
      .egg_texture = cat("items_eggs_elementals_", key, ".png"),
      .emits_light = 10,
      .collisionbox = {{-0.45, -0.45, -0.45}, {0.45, 0.45, 0.45}},
      .walk_velocity = 0.8,
      .run_velocity = 1.5,
      .flying = true,
      .view_range = 8,
  };
}

// Returns how its elemental drops it.
Drop register_gem(Items& items, std::string_view element, const Gem& gem) {
  const std::string key = lower_case(element), grade = lower_case(gem.grade);
  ItemDef def;
  def.description = cat(gem.grade, " Gem of ", element);
  def.inventory_image = cat("items_gems_", key, ".png");
  def.groups = {{grade + "_gem", 1}, {key, 1}};
  return {items.register_craftitem(cat("rodi:", key, "_gem_", grade), std::move(def)).name, gem.chance, gem.min,
          gem.max};
}

}  // namespace

void register_elementals(Rodi& rodi) {
  for (const std::string_view element : elementals) {
    const std::string key = lower_case(element);
    MobKind kind = elemental(key);
    for (const Gem& gem : kGems) kind.drops.push_back(register_gem(rodi.engine.items, element, gem));
    rodi.register_mob(cat("rodi:", key, "_elemental"), std::move(kind));
  }
}

}  // namespace hollowdeep::rodi
