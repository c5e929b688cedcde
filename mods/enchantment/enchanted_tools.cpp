#include "mods/enchantment/enchanted_tools.h"

#include "mods/default/functions/tool_wear.h"

namespace hollowdeep::enchantment {

std::string enchanted_id(std::string_view tool) { return cat("enchantment:", tool.substr(tool.find(':') + 1)); }

bool can_be_enchanted(const Items& items, std::string_view item) {
  const ItemDef* copy = items.find(enchanted_id(item));
  return !contains(item, "enchantment") && items.find(item) && copy && copy->type == ItemType::tool;
}

void register_enchanted_tools(Default& d) {
  Items& items = d.engine.items;
  const std::vector<const ItemDef*> earlier = items.all();
  for (const ItemDef* tool : earlier) {
    if (tool->type != ItemType::tool || !tool->tool_capabilities || contains(tool->name, "specialties")) continue;
    const ToolRecord record = tool_record(items, tool->name);
    if (record.enchantability <= 0) continue;

    ItemDef copy = *tool;
    copy.groups = {{"not_in_creative_inventory", 1}, {"not_in_craft_guide", 1}};
    copy.extras.set(ToolRecord{.uses = record.uses, .enchantability = -1});
    const std::string id = enchanted_id(tool->name);
    items.register_tool(id, std::move(copy));
    d.can_dig.allow_like(id, tool->name);
  }
}

}  // namespace hollowdeep::enchantment
