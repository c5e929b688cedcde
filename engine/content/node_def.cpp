/*
 * Defines the constructors of drop lists and the special members of node definitions; a list made
 * from one string is a single entry with the default rarity.
 */
#include "engine/content/node_def.h"

namespace hollowdeep {

DropList::DropList(std::string item) { entries.push_back({.items = {std::move(item)}}); }

DropList::DropList(std::optional<int> max_items, std::vector<Entry> entries)
    : max_items(max_items), entries(std::move(entries)) {}

NodeDef::NodeDef() = default;
NodeDef::NodeDef(const NodeDef&) = default;
NodeDef::NodeDef(NodeDef&&) noexcept = default;
NodeDef& NodeDef::operator=(const NodeDef&) = default;
NodeDef& NodeDef::operator=(NodeDef&&) noexcept = default;
NodeDef::~NodeDef() = default;

}  // namespace hollowdeep
