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

// Entries that share a meta table give their nodes one record.
class Placing {
 public:
  Placing(Map& map, NodePos origin) : map_(map), origin_(origin) {}

  void place(const Entry& entry, ContentId id) {
    const NodePos pos = origin_ + entry.offset;
    if (!map_.set(pos, Node{id, entry.param1, entry.param2}) || !entry.meta) return;
    if (entry.meta != table_) {
      table_ = entry.meta;
      record_.emplace(meta_from_table(map_.items(), *entry.meta));
    }
    map_.share_meta(pos, *record_);
  }

 private:
  Map& map_;
  NodePos origin_;
  std::shared_ptr<const notation::Value> table_;
  std::optional<SharedMeta> record_;
};

// The file is read through once before anything is placed, for the box and, given `items`, the room for new names.
class FirstReading {
 public:
  explicit FirstReading(NodePos origin, const Items* items = nullptr) : items_(items), origin_(origin) {}

  void add(const Entry& entry) {
    const NodePos pos = origin_ + entry.offset;
    extent_.box = extent_.box ? Area{Area::between(extent_.box->min, pos).min, Area::between(extent_.box->max, pos).max}
                              : Area{pos, pos};
    ++extent_.entries;
    if (items_ && !items_->find_node(entry.name)) unknown_.insert(entry.name);
  }
  const Extent& extent() const { return extent_; }
  void check_room_for_names() const {
    if (items_->id_count() + unknown_.size() > kMaxContentIds) throw Refusal("the file names too many unknown nodes");
  }

 private:
  const Items* items_;
  NodePos origin_;
  Extent extent_;
  std::unordered_set<std::string> unknown_;
};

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

std::optional<Extent> allocate_with_nodes(NodePos origin, std::string_view text) {
  FirstReading reading(origin);
  if (!read_schematic(text, [&](const Entry& entry) { reading.add(entry); })) return std::nullopt;
  return reading.extent();
}

Extent extent_of(NodePos origin, const Entries& entries) {
  FirstReading reading(origin);
  for (const Entry& entry : entries) reading.add(entry);
  return reading.extent();
}

std::optional<Count> place_entries(Map& map, NodePos origin, std::string_view text) {
  FirstReading reading(origin, &map.items());
  if (!read_schematic(text, [&](const Entry& entry) { reading.add(entry); })) return std::nullopt;
  reading.check_room_for_names();
  if (const auto& box = reading.extent().box) keep_loaded(map, *box);

  Placing placing(map, origin);
  Entries linked;
  read_schematic(text, [&](const Entry& entry) {
    const ContentId id = map.items().id(entry.name);
    placing.place(entry, id);
    if (map.items().def(id).after_destruct) linked.push_back(entry);
  });
  for (const Entry& entry : linked)
    if (const ContentId id = map.items().id(entry.name); got_lost(map, origin + entry.offset, id))
      placing.place(entry, id);
  return reading.extent().entries;
}

bool check_filename(std::string_view name) {
  constexpr std::string_view kMarks = "^&'@{}[],$=!-#()%.+~";
  return !name.empty() && std::ranges::all_of(name, [&](char c) {
    return continues_name(c) || is_blank(c) || kMarks.find(c) != kMarks.npos;
  });
}

}  // namespace hollowdeep::terramold
