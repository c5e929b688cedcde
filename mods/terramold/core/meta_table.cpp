/*
 * Turns node meta into a plain table and back. is_meta_table() checks the whole shape beforehand,
 * which is why meta_from_table() can follow pointers to keys, texts and lists without testing them
 * again.
 */
#include "mods/terramold/core/meta_table.h"

#include <algorithm>

#include "engine/base/binding.h"

namespace hollowdeep::terramold {
namespace {

using notation::Value;

bool is_text(const Value& value) { return value.string() || value.number(); }
// Needs a value that passed is_text(), since anything else has no number to follow.
std::string text_of(const Value& value) { return value.string() ? *value.string() : format_number(*value.number()); }

bool is_item_list(const Value& value) {
  return value.table() && value.table()->fields().empty() && std::ranges::all_of(value.table()->list(), is_text);
}

// A missing map counts as an empty one, and fields_of() treats it alike. A table with list
// elements, such as {1, 2}, fails.
bool is_map_of(const Value& value, bool (*fits)(const Value&)) {
  if (!value.table()) return value.is_nil();
  return value.table()->list().empty() && std::ranges::all_of(value.table()->fields(), [&](const auto& field) {
           return field.first.string() && fits(field.second);
         });
}

std::span<const notation::Table::Field> fields_of(const Value& value) {
  return value.table() ? value.table()->fields() : std::span<const notation::Table::Field>();
}

}  // namespace

Value meta_to_table(const NodeMeta& meta) {
  NameMap<std::vector<std::string>> lists;
  for (const Inventory::List& list : meta.inventory().lists()) {
    auto& items = lists[list.name];
    // Each slot is written, empty or not, so that a stack's place in the list is its slot number
    // when it is read back.
    for (const ItemStack& stack : list.slots) items.push_back(stack.to_string());
  }
  return notation::Table{{"fields", notation::encode(meta.fields())}, {"inventory", notation::encode(lists)}};
}

bool is_meta_table(const Value& value) {
  // Keys other than these two are neither checked nor read.
  return value.table() && is_map_of(value["fields"], is_text) && is_map_of(value["inventory"], is_item_list);
}

NodeMeta meta_from_table(const Items& items, const Value& table) {
  NodeMeta meta(items);
  for (const auto& [key, value] : fields_of(table["fields"])) meta.set(*key.string(), text_of(value));
  for (const auto& [name, list] : fields_of(table["inventory"])) {
    std::vector<ItemStack> stacks;
    for (const Value& item : list.table()->list()) stacks.emplace_back(text_of(item));
    meta.inventory().restore_slots(*name.string(), std::move(stacks));
  }
  return meta;
}

}  // namespace hollowdeep::terramold
