// What it takes to dig a node, and what that gives.
#include <algorithm>

#include "engine/base/random.h"
#include "engine/content/items.h"

namespace hollowdeep {
namespace {

// An entry that names no tools suits them all. A name after `~` need only occur somewhere in the
// tool's id; others have their aliases resolved and must equal it, so `tool` has to come resolved
// already.
bool suits_tool(const Items& items, const DropList::Entry& entry, std::string_view tool) {
  return entry.tools.empty() || std::ranges::any_of(entry.tools, [&](std::string_view wanted) {
           return wanted.starts_with('~') ? contains(tool, wanted.substr(1)) : items.resolve(wanted) == tool;
         });
}

std::optional<double> shortest_time(const ToolCapabilities& tool, const Groups& node_groups) {
  std::optional<double> shortest;
  for (const auto& [group, capability] : tool.groups) {
    const int rating = node_groups[group];
    const double* seconds = rating == 0 ? nullptr : find_in(capability.times, rating);
    if (seconds && (!shortest || *seconds < *shortest)) shortest = *seconds;
  }
  return shortest;
}

}  // namespace

std::vector<std::string> Items::node_drops(std::string_view node, std::string_view tool, Random& random) const {
  std::vector<std::string> drops = node_drops_as_listed(node, tool, random);
  std::erase(drops, "");
  return drops;
}

std::vector<std::string> Items::node_drops_as_listed(std::string_view node, std::string_view tool,
                                                     Random& random) const {
  const NodeDef* def = find_node(node);
  if (!def || !def->drop) return {std::string(resolve(node))};

  std::vector<std::string> drops;
  int dropped = 0;
  for (const DropList::Entry& entry : def->drop->entries) {
    if (!suits_tool(*this, entry, resolve(tool)) || (entry.rarity > 1 && !random.one_in(entry.rarity))) continue;
    drops.insert(drops.end(), entry.items.begin(), entry.items.end());
    // max_items counts the entries that dropped, not their items: at 1, the first to drop ends the
    // search even if it lists three. The count is at least 1 here, so a maximum of 0 never stops
    // it.
    if (++dropped == def->drop->max_items) break;
  }
  return drops;
}

std::optional<double> Items::dig_time(const NodeDef& node, std::string_view item) const {
  if (!node.registered) return 0;
  if (!node.diggable) return std::nullopt;
  const std::optional<double> seconds = shortest_time(tool_capabilities(item), node.groups);
  // A tool with no time for this node's groups digs as the hand does, which is registered under
  // the empty name. If that has no time either, the node can't be dug.
  return seconds ? seconds : shortest_time(tool_capabilities(""), node.groups);
}

}  // namespace hollowdeep
