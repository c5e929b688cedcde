/*
 * Registers the hand, the drills, a tool for each pair of kKinds and kMaterials, two single tools
 * and a flint and steel. Digging tools are described by a ToolSpec and go through register_tool,
 * which takes their digging times from one shared DigRatings; the hand and the flint and steel
 * fill in an ItemDef directly. A drill is a pair of items, one charged and one discharged, and its
 * charge record names both.
 */
#include "mods/zutools/zutools.h"

#include "mods/default/functions/charge.h"
#include "mods/zutools/register_tool.h"

namespace hollowdeep::zutools {
namespace {

struct Kind {
  std::string_view id, word, pictures;
  // The extra is added to the damage of the material: a wooden shovel does 3 - 1 = 2, a diamond
  // sword 6 + 2 = 8.
  int kind, extra_damage;
};

constexpr Kind kKinds[] = {
    {"pick", "Pickaxe", "picks", pick_id, 0},
    {"shovel", "Shovel", "shovels", spade_id, -1},
    {"axe", "Axe", "axes", axe_id, 1},
    {"sword", "Sword", "swords", sword_id, 2},
};

struct Material {
  std::string_view id, word, picture;
  int tier, uses, enchantability, damage;
  // `sword_group` goes to the sword alone, `group` to all four tools: the uys sword is in sharp
  // and mese, the uys pickaxe just in mese.
  std::string_view sword_group{}, group{};
};

// Tier and uses are independent: silver digs at the tier of gold but has 832 uses against 33.
constexpr Material kMaterials[] = {
    {"wood", "Wooden", "wood", wood_id, 60, 15, 3},
    {"stone", "Stone", "stone", stone_id, 132, 5, 4},
    {"desert_stone", "Desert Stone", "dstone", stone_id, 152, 6, 4},
    {"iron", "Iron", "iron", iron_id, 251, 14, 5, "sharp"},
    {"bronze", "Bronze", "bronze", bronze_id, 351, 11, 5, "cutters"},
    {"uys", "UYS", "uys", mese_id, 700, -1, 2, "sharp", "mese"},
    {"gold", "Gold", "gold", gold_id, 33, 22, 3},
    {"silver", "Silver", "silver", gold_id, 832, 15, 3},
    {"diamond", "Diamond", "diamond", diamond_id, 1562, 10, 6, "cutters"},
    {"mythril", "Mythril", "mythril", mythril_id, 3000, 24, 2},
};

struct Drill {
  std::string_view id, description, image;
  int tier, max_charge, max_speed, charge_per_use;
};

constexpr Drill kDrills[] = {
    {"zutools:drill", "Mining Drill", "ampforge_mining_drill.png", iron_id, 180, 5, 1},
    {"zutools:diamond_drill", "Diamond drill", "ampforge_diamond_drill.png", diamond_id, 240, 10, 2},
};

// Sets both the `uses` of the capability and the wear of a strike, so the two stay in step.
constexpr int kFlintUses = 65;

void register_hand(Items& items, const DigRatings& ratings) {
  ItemDef hand;
  hand.wield_image = "wieldhand.png";
  hand.wield_scale = {1, 1, 2.5};
  hand.tool_capabilities =
      ToolCapabilities{.groups = ratings.get_digging_times({}, CanDig::kAnyTool), .damage_groups = {{"fleshy", 1}}};
  items.register_hand(std::move(hand));
}

void register_drill(Items& items, const DigRatings& ratings, const Drill& drill) {
  const std::string charged_id(drill.id);
  const std::string discharged_id = cat(drill.id, "_discharged");
  // Capturing by reference holds here because register_tool calls `finish` before it returns. The
  // after_use callback lives on, so it copies the cost and refers to `items` alone.
  const auto electrify = [&](ItemDef& def) {
    def.extras.set(charge::Record{.max_charge = drill.max_charge,
                                  .max_speed = drill.max_speed,
                                  .charge_tier = 1,
                                  .cnames = {{0, discharged_id}, {drill.charge_per_use, charged_id}}});
    // A diamond drill filled to 240 lasts for 120 calls at 2 each, a mining drill filled to 180
    // for 180 calls at 1.
    def.after_use = [&items, cost = drill.charge_per_use](ItemStack& stack, Player&, Node) {
      charge::add_charge(items, stack, -cost);
    };
  };

  // This is a copy of the registered definition, so the changes below do not reach the charged
  // drill. It keeps the charge record, but loses the cost per use and the drill's digging times.
  ItemDef discharged = register_tool(items, ratings,
                                     {.name = charged_id,
                                      .description = std::string(drill.description),
                                      .image = std::string(drill.image),
                                      .uses = 22,
                                      .grade = {pick_id, drill.tier},
                                      .enchantability = 0,
                                      .damage_groups = {{"fleshy", 4}},
                                      .finish = electrify});
  discharged.after_use = nullptr;
  discharged.tool_capabilities = ToolCapabilities{};
  items.register_tool(discharged_id, std::move(discharged));
}

ToolSpec tool_from(const Kind& kind, const Material& material) {
  // A pick of desert_stone gets the id zutools:pick_desert_stone and the picture
  // tools_picks_dstone.png.
  ToolSpec tool{.name = cat("zutools:", kind.id, "_", material.id),
                .description = cat(material.word, " ", kind.word),
                .image = cat("tools_", kind.pictures, "_", material.picture, ".png"),
                .uses = material.uses,
                .grade = {kind.kind, material.tier},
                .enchantability = material.enchantability,
                .damage_groups = {{"fleshy", material.damage + kind.extra_damage}}};
  if (!material.group.empty()) tool.groups.set(material.group, 1);
  if (kind.kind == sword_id && !material.sword_group.empty()) tool.groups.set(material.sword_group, 1);
  return tool;
}

ToolSpec shears() {
  return {.name = "zutools:shears",
          .description = "Shears",
          .image = "tools_shears.png",
          .uses = 251,
          .grade = {shears_id, iron_id},
          .enchantability = 13,
          .damage_groups = {{"fleshy", 2}},
          .groups = {{"sharp", 1}, {"cutters", 1}}};
}

// Shows the picture of the uys pickaxe but digs at the mythril tier, for 100 uses.
ToolSpec ghost_tool() {
  return {.name = "zutools:ghostpick_tool_2000",
          .description = "Ghost Tool 2000",
          .image = "tools_picks_uys.png",
          .uses = 100,
          .grade = {pick_id, mythril_id},
          .enchantability = -1,
          .damage_groups = {{"fleshy", 2}}};
}

void register_flint_and_steel(Engine& engine) {
  ItemDef def;
  def.description = "Flint and Steel";
  def.inventory_image = "tools_flint_and_steel.png";
  def.tool_capabilities = ToolCapabilities{.groups = {{"flamable", {.uses = kFlintUses, .max_level = 1}}}};
  def.on_place = [&engine](ItemStack& stack, Player& user, const Pointed& pointed) {
    if (!pointed.is_node()) return;
    // Only a flame is placed; a strike on a covered node wears the tool all the same.
    if (engine.map.get(pointed.above).id == kAir) {
      // Returns before the wear is added, so a strike where the player may not place costs
      // nothing.
      if (!engine.actions.may_place(user, pointed.above)) return;
      engine.map.set(pointed.above, "fire:flame_normal");
    }
    stack.add_wear(kMaxWear / kFlintUses);
  };
  engine.items.register_tool("zutools:flint_and_steel", std::move(def));
}

}  // namespace

Zutools::Zutools(Engine& engine, Default& default_) {
  Items& items = engine.items;
  // The times are worked out during this constructor and stored in the definitions, so `ratings`
  // may end with it.
  const DigRatings ratings(default_);

  register_hand(items, ratings);
  for (const Drill& drill : kDrills) register_drill(items, ratings, drill);
  for (const Kind& kind : kKinds)
    for (const Material& material : kMaterials) register_tool(items, ratings, tool_from(kind, material));
  register_tool(items, ratings, shears());
  register_tool(items, ratings, ghost_tool());
  register_flint_and_steel(engine);

  engine.log.print("[OK] zutools loaded");
}

}  // namespace hollowdeep::zutools
