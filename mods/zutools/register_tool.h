#pragma once

#include "mods/default/functions/dig_ratings.h"

namespace hollowdeep::zutools {

struct ToolSpec {
  std::string name, description, image;
  int uses;
  ToolGrade grade;
  int enchantability;
  Groups damage_groups;
  Groups groups{};
  NameMap<ToolGrade> overrides{};  // by dig group: digs there as a tool of another grade would
  int stack_max = 1;
  std::function<void(ItemDef&)> finish{};  // has the last word on the definition
};

// A digging tool. The engine does not wear it; the dig handler spends the `uses` of its ToolRecord.
const ItemDef& register_tool(Items& items, const DigRatings& ratings, const ToolSpec& spec);

}  // namespace hollowdeep::zutools
