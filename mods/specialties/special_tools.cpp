/*
 * Derives the special tools from the plain ones and links each tool to its next grade.
 * register_special_tools() and make_upgrade_tree() both take their ids from special_id(), which is
 * what lets an upgrade lead to a tool that exists. A copied hoe also gets garden() as its use,
 * which makes soil or, failing that, harvests the plant above.
 */
#include "mods/specialties/special_tools.h"

#include "mods/default/functions/reincarnator_guard.h"
#include "mods/default/functions/tool_wear.h"
#include "mods/farming/farming.h"

namespace hollowdeep::specialties {
namespace {

// Neighbours in this list are the upgrade steps, so the order is the order of the grades.
constexpr std::string_view kUpgradePath[] = {"wood", "stone", "iron", "bronze", "diamond", "mythril"};

// Unripe plants end in the number of their stage.
bool is_grown_plant(std::string_view node) {
  // The first test also ensures that the name is not empty when back() is called. A name ending in
  // 3 is unripe; one ending in a letter or in 0 counts as grown.
  return contains(node, "farming") && !contains(node, "soil") && (node.back() < '1' || node.back() > '9');
}

bool harvest(Default& d, Player& gardener, NodePos pos) {
  Engine& engine = d.engine;
  const std::string plant = engine.map.name(pos);
  if (!is_grown_plant(plant) || reincarnator_forbids_digging(d, gardener, pos)) return false;
  if (!engine.actions.may_alter(gardener, pos)) return false;

  for (const ItemStack drop : engine.items.node_drops(plant, gardener.wielded().name, engine.random)) {
    if (drop.empty()) continue;
    if (d.enable_item_drop) {
      engine.actions.spawn_item(pos, drop);
    } else {
      engine.give_or_drop(gardener, drop);
    }
  }

  // The plant starts again at its first stage if such a node is registered; weeds and plants
  // without stages are removed.
  const std::string sprout = plant + "_1";
  if (!contains(plant, "weed") && engine.items.find_node(sprout)) {
    engine.map.set(pos, sprout);
  } else {
    engine.actions.remove_node(pos);
  }
  return true;
}

// A Gardener is aimed at the soil, also to harvest what grows on it.
void garden(Default& d, ItemStack&, Player& user, const Pointed& pointed) {
  if (!pointed.is_node()) return;
  // harvest() runs only if no soil was made, and the tool wears only if one of the two did
  // something.
  if (farming::create_soil(d.engine, user, pointed) || harvest(d, user, pointed.under.above()))
    wear_wielded(d.engine, user);
}

void register_copy(Default& d, const ItemDef& tool, const Special& special) {
  ItemDef copy = tool;
  copy.description += cat(" ", special.description);
  // Replaces the groups of the original, so none of them carries over to the copy.
  copy.groups = {{"not_in_creative_inventory", 1}};
  copy.inventory_image += cat("^specialties_", special.name, ".png");
  if (contains(tool.name, ":hoe")) copy.on_use = std::bind_front(garden, std::ref(d));

  const std::string id = special_id(tool.name, special);
  d.engine.items.register_tool(id, std::move(copy));
  d.can_dig.allow_like(id, tool.name);
}

}  // namespace

std::string special_id(std::string_view tool, const Special& special) {
  // Without a colon, find() gives npos, and adding 1 wraps to 0, so the whole name is kept.
  return cat("specialties:", tool.substr(tool.find(':') + 1), "_", special.name);
}

void register_special_tools(Default& d) {
  // The list is taken before the loop, so the copies registered in it are not copied again.
  const std::vector<const ItemDef*> earlier = d.engine.items.all();
  for (const ItemDef* item : earlier) {
    if (item->type != ItemType::tool) continue;
    for (const SkillRow& row : skills)
      for (const Special& special : row.specials)
        if (contains(item->name, row.tool)) register_copy(d, *item, special);
  }
}

NameMap<std::string> make_upgrade_tree(const Items& items) {
  NameMap<std::string> tree;
  for (const SkillRow& row : skills) {
    const std::string family = cat(row.skill == Skill::farmer ? "farming:" : "zutools:", row.tool, "_");
    for (std::size_t grade = 1; grade < std::size(kUpgradePath); ++grade) {
      const std::string tool = cat(family, kUpgradePath[grade - 1]), better = cat(family, kUpgradePath[grade]);
      // A missing grade is not skipped over: without a bronze tool, the iron one has no next
      // grade.
      if (!items.find(better)) continue;
      tree[tool] = better;
      // So "specialties:pick_wood_superheat" leads to "specialties:pick_stone_superheat".
      for (const Special& special : row.specials) tree[special_id(tool, special)] = special_id(better, special);
    }
  }
  return tree;
}

}  // namespace hollowdeep::specialties
