#include "mods/terramold/core/region_file.h"

#include <charconv>
#include <iterator>
#include <unordered_set>

#include "engine/base/letters.h"
#include "mods/terramold/core/meta_table.h"

namespace hollowdeep::terramold {
namespace {

// Each unknown name takes a content id for the rest of the run.
constexpr std::size_t kMaxContentIds = 32'000;
constexpr std::size_t kUsualEntrySize = 64, kMostReserved = 256 << 20;

void add_field(std::string& text, std::string_view lead, int number) {
  char digits[16];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  (text += lead).append(digits, end);
}

// A million entries are written far sooner as text than as one table.
void add_entry(std::string& text, const Map& map, NodePos pos, NodePos offset, std::string_view name_literal) {
  const Node node = map.get(pos);
  text += '{';
  if (const NodeMeta& meta = map.read_meta(pos); !meta.empty())
    text += cat("meta = ", notation::literal(meta_to_table(meta)), ", ");
  (text += "name = ") += name_literal;
  if (node.param1) add_field(text, ", param1 = ", node.param1);
  if (node.param2) add_field(text, ", param2 = ", node.param2);
  add_field(text, ", x = ", offset.x);
  add_field(text, ", y = ", offset.y);
  add_field(text, ", z = ", offset.z);
  text += '}';
}

void place_entry(Map& map, NodePos origin, const Entry& entry, ContentId id) {
  const NodePos pos = origin + entry.offset;
  if (map.set(pos, Node{id, entry.param1, entry.param2}) && entry.meta)
    map.share_meta(pos, SharedMeta(meta_from_table(map.items(), *entry.meta)));
}

void check_room_for_names(const Items& items, const Entries& entries) {
  std::unordered_set<std::string_view> unknown;
  for (const Entry& entry : entries)
    if (!items.find_node(entry.name)) unknown.insert(entry.name);
  if (items.id_count() + unknown.size() > kMaxContentIds) throw Refusal("the file names too many unknown nodes");
}

}  // namespace

SavedRegion serialize(Map& map, const Area& region) {
  keep_loaded(map, region);
  SavedRegion saved{cat(LATEST_SERIALIZATION_VERSION, ":return {")};
  // Room that is never written to costs nothing, whereas growing copies tens of megabytes several times over.
  saved.text.reserve(std::min(std::size_t(region.volume()) * kUsualEntrySize, kMostReserved));
  std::vector<std::string> name_literals(map.items().id_count());
  walk(region, [&](NodePos pos) {
    const ContentId id = map.get(pos).id;
    if (id == kAir || id == kIgnore) return;
    if (name_literals[id].empty()) name_literals[id] = notation::literal(map.name(pos));
    if (saved.entries++ > 0) saved.text += ", ";
    add_entry(saved.text, map, pos, pos - region.min, name_literals[id]);
  });
  saved.text += '}';
  return saved;
}

std::optional<Area> allocate_with_nodes(NodePos origin, const Entries& entries) {
  if (entries.empty()) return std::nullopt;
  Area box{entries.front().offset, entries.front().offset};
  for (const Entry& entry : entries)
    box = {Area::between(box.min, entry.offset).min, Area::between(box.max, entry.offset).max};
  return box.moved(origin);
}

Count place_entries(Map& map, NodePos origin, const Entries& entries) {
  check_room_for_names(map.items(), entries);
  if (const auto box = allocate_with_nodes(origin, entries)) keep_loaded(map, *box);
  std::vector<const Entry*> linked;
  for (const Entry& entry : entries) {
    const ContentId id = map.items().id(entry.name);
    place_entry(map, origin, entry, id);
    if (map.items().def(id).after_destruct) linked.push_back(&entry);
  }
  for (const Entry* entry : linked)
    if (const ContentId id = map.items().id(entry->name); got_lost(map, origin + entry->offset, id))
      place_entry(map, origin, *entry, id);
  return Count(entries.size());
}

bool check_filename(std::string_view name) {
  constexpr std::string_view kMarks = "^&'@{}[],$=!-#()%.+~";
  return !name.empty() && std::ranges::all_of(name, [&](char c) {
    return continues_name(c) || is_blank(c) || kMarks.find(c) != kMarks.npos;
  });
}

}  // namespace hollowdeep::terramold
