/*
 * Registers one hoe for each row of a material table, all with the same tilling action. The
 * digging ratings are worked out once, from the base unit, and shared by the whole loop. A click
 * goes to create_soil, and only a success wears the hoe; one kind of failure leaves an explanation
 * with the player.
 */
#include "mods/default/functions/tool_wear.h"
#include "mods/farming/farming.h"
#include "mods/farming/fields.h"
#include "mods/zutools/register_tool.h"

namespace hollowdeep::farming {
namespace {

struct Material {
  std::string_view id, word;
  int tier, uses;
};

// The tier is separate from the uses: stone and desert stone share a tier but last 132 and 152
// uses.
constexpr Material kMaterials[] = {
    {"wood", "Wooden", wood_id, 60},
    {"stone", "Stone", stone_id, 132},
    {"desertstone", "Desert Stone", stone_id, 152},
    {"iron", "Iron", iron_id, 251},
    {"bronze", "Bronze", bronze_id, 351},
    {"mese", "UYS", mese_id, 700},
    {"gold", "Gold", gold_id, 33},
    {"diamond", "Diamond", diamond_id, 1562},
};

}  // namespace

Hoes::Hoes(Engine& engine, Default& default_) {
  const DigRatings ratings(default_);
  const auto till = [&engine](ItemStack&, Player& user, const Pointed& pointed) {
    if (create_soil(engine, user, pointed)) return wear_wielded(engine, user);
    // Reached only if tilling failed. The message is for untilled soil with something on top; a
    // refusal for lack of permission, or a node that is not soil, passes without one.
    if (pointed.is_node() && engine.map.get(pointed.under.above()).id != kAir &&
        engine.map.def(pointed.under).groups["soil"] == kUntilled)
      user.quiet_outcome = cat("only soil with air above it is tilled; ", engine.map.name(pointed.under.above()),
                               " stands on it at ", format_pos(pointed.under.above()));
  };
  for (const Material& material : kMaterials) {
    // The id is part of both the item name and the image: "iron" gives "farming:hoe_iron" and
    // "tools_hoes_iron.png".
    zutools::register_tool(engine.items, ratings,
                           {.name = cat("farming:hoe_", material.id),
                            .description = cat(material.word, " Hoe"),
                            .image = cat("tools_hoes_", material.id, ".png"),
                            .uses = material.uses,
                            .grade = {hoe_id, material.tier},
                            .enchantability = 0,
                            .damage_groups = {{"fleshy", 1}},
                            .finish = [&](ItemDef& def) { def.on_use = till; }});
  }
}

}  // namespace hollowdeep::farming
