/*
 * Builds the definition of a digging tool from a ToolSpec and registers it, with digging times
 * worked out by DigRatings for the tool's grade.
 */
#include "mods/zutools/register_tool.h"

#include "mods/default/functions/tool_wear.h"

namespace hollowdeep::zutools {

const ItemDef& register_tool(Items& items, const DigRatings& ratings, const ToolSpec& spec) {
  NameMap<DigCapability> times = ratings.get_digging_times(spec.grade, spec.name);
  // Replaces the entry of this one group; groups without an override keep the times of spec.grade.
  for (const auto& [group, grade] : spec.overrides)
    times.at(group) = ratings.get_digging_times(grade, spec.name).at(group);

  ItemDef def;
  def.description = spec.description;
  def.inventory_image = spec.image;
  def.groups = spec.groups;
  def.stack_max = spec.stack_max;
  def.tool_capabilities = ToolCapabilities{.groups = std::move(times), .damage_groups = spec.damage_groups};
  def.extras.set(ToolRecord{.uses = spec.uses, .enchantability = spec.enchantability});
  if (spec.finish) spec.finish(def);
  return items.register_tool(spec.name, std::move(def));
}

}  // namespace hollowdeep::zutools
