#include "mods/enchantment/enchantment.h"

#include "mods/enchantment/enchanted_tools.h"
#include "mods/enchantment/levels.h"
#include "mods/enchantment/table.h"

namespace hollowdeep::enchantment {
namespace {

constexpr int kGlyphCount = 5;

struct Gutting {
  std::string_view part, result;
};

constexpr Gutting kGuttings[] = {
    {"dirt", "default:sand"}, {"sandstone", "default:sand"}, {"cobble", "default:gravel"},
    {"tree", "default:wood"}, {"wood", "default:stick"},
};

std::string get_guts(std::string_view item) {
  for (const Gutting& gutting : kGuttings)
    if (contains(item, gutting.part)) return std::string(gutting.result);
  return std::string(item);
}

}  // namespace

Enchantment::Enchantment(Engine& engine, Default& default_, specialties::Specialties& skills)
    : wielded_boons_(default_) {
  for (int glyph = 1; glyph <= kGlyphCount; ++glyph) default_.glyphs.push_back(cat("particles_glyph", glyph, ".png"));
  default_.services.get_guts = get_guts;
  default_.services.get_player_level = [&skills](const Player& player) { return get_player_level(skills, player); };

  register_table(default_, skills);
  register_commands(engine.commands, skills);
  register_enchanted_tools(default_);
  engine.log.print("[OK] Enchantment (beta) loaded");
}

void Enchantment::register_commands(ChatCommands& commands, specialties::Specialties& skills) {
  const auto enchant = [this](Player& caller, std::string_view boons) {
    ItemStack item = caller.wielded();
    if (!item.empty()) item.meta = boons;
    caller.set_wielded(std::move(item));
    wielded_boons_.forget(caller);
  };
  const auto tell_ectoplasm = [](Player& caller, std::string_view) {
    caller.tell(cat("You have ", get_gb_count(caller), " of \"ectoplasm\"."));
  };
  const auto tell_experience = [&skills](Player& caller, std::string_view) {
    caller.tell(cat("Your specialties total XP is ", get_sp_count(skills, caller)));
  };

  commands.add("enchant", {.params = "<boon> <level>[;...]",
                           .description = "Set the boons of the wielded item",
                           .privileges = {"server"},
                           .run = enchant});
  commands.add("gbxp", {.description = "Show how much ectoplasm you carry", .run = tell_ectoplasm});
  commands.add("spxp", {.description = "Show the sum of your skill experience", .run = tell_experience});
}

}  // namespace hollowdeep::enchantment
