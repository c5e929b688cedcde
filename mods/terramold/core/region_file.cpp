#include "mods/terramold/core/region_file.h"

#include <charconv>
#include <iterator>
#include <unordered_map>

#include "engine/base/letters.h"
#include "mods/terramold/core/meta_table.h"

namespace hollowdeep::terramold {
namespace {

// Each unknown name takes a content id for the rest of the run.
constexpr std::size_t kMaxContentIds = 32'000;
constexpr std::size_t kUsualEntrySize = 64, kMostReserved = 256 << 20;
// A file that is written as it is made is handed on in pieces of about this size.
constexpr std::size_t kPieceSize = 1 << 20;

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

// The box of a file's entries, and their count.
class Measuring {
 public:
  explicit Measuring(NodePos origin) : origin_(origin) {}

  void add(const Entry& entry) {
    const NodePos pos = origin_ + entry.offset;
    extent_.box = extent_.box ? Area{Area::between(extent_.box->min, pos).min, Area::between(extent_.box->max, pos).max}
                              : Area{pos, pos};
    ++extent_.entries;
  }
  const Extent& extent() const { return extent_; }

 private:
  NodePos origin_;
  Extent extent_;
};

// The entries of a file as placing needs them, a few bytes each, so that a large file is read once and never held as
// a list of entries besides its text.
class Placing {
 public:
  explicit Placing(NodePos origin) : origin_(origin), measuring_(origin) {}

  void add(const Entry& entry) {
    measuring_.add(entry);
    const auto [name, is_new] = name_places_.try_emplace(entry.name, std::uint32_t(names_.size()));
    if (is_new) names_.push_back(entry.name);
    // Like entries that follow each other share their meta table.
    if (entry.meta && (tables_.empty() || entry.meta != tables_.back())) tables_.push_back(entry.meta);
    placed_.push_back(
        {entry.offset, name->second, entry.meta ? std::uint32_t(tables_.size()) : 0, entry.param1, entry.param2});
  }

  const Extent& extent() const { return measuring_.extent(); }

  void place_all(Map& map) {
    const Items& items = map.items();
    const auto unknown = std::ranges::count_if(names_, [&](const std::string& name) { return !items.find_node(name); });
    if (items.id_count() + unknown > kMaxContentIds) throw Refusal("the file names too many unknown nodes");
    if (const auto& box = extent().box) keep_loaded(map, *box);

    std::vector<ContentId> ids;
    for (const std::string& name : names_) ids.push_back(map.items().id(name));
    std::vector<const Placed*> linked;
    for (const Placed& entry : placed_) {
      place(map, entry, ids[entry.name]);
      if (map.items().def(ids[entry.name]).after_destruct) linked.push_back(&entry);
    }
    for (const Placed* entry : linked)
      if (got_lost(map, origin_ + entry->offset, ids[entry->name])) place(map, *entry, ids[entry->name]);
  }

 private:
  struct Placed {
    NodePos offset;
    std::uint32_t name;   // in names_
    std::uint32_t table;  // 1 + its place in tables_, or 0 for none
    std::uint8_t param1, param2;
  };

  void place(Map& map, const Placed& entry, ContentId id) {
    const NodePos pos = origin_ + entry.offset;
    if (!map.set(pos, Node{id, entry.param1, entry.param2}) || entry.table == 0) return;
    if (entry.table != record_table_) {
      record_table_ = entry.table;
      record_.emplace(meta_from_table(map.items(), *tables_[entry.table - 1]));
    }
    map.share_meta(pos, *record_);
  }

  NodePos origin_;
  Measuring measuring_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::uint32_t> name_places_;
  std::vector<std::shared_ptr<const notation::Value>> tables_;
  std::vector<Placed> placed_;
  std::uint32_t record_table_ = 0;
  std::optional<SharedMeta> record_;
};

// Writes the text of the region's entries into `text`, and hands it to `flush` at the end and whenever it holds `piece`
// bytes or more.
Count write_region(Map& map, const Area& region, std::string& text, std::size_t piece,
                   const std::function<void(std::string&)>& flush) {
  keep_loaded(map, region);
  text += cat(LATEST_SERIALIZATION_VERSION, ":return {");
  Count entries = 0;
  std::vector<std::string> name_literals(map.items().id_count());
  walk(region, [&](NodePos pos) {
    const ContentId id = map.get(pos).id;
    if (id == kAir || id == kIgnore) return;
    if (name_literals[id].empty()) name_literals[id] = notation::literal(map.name(pos));
    if (entries++ > 0) text += ", ";
    add_entry(text, map, pos, pos - region.min, name_literals[id]);
    if (text.size() >= piece) flush(text);
  });
  text += '}';
  flush(text);
  return entries;
}

}  // namespace

SavedRegion serialize(Map& map, const Area& region) {
  SavedRegion saved;
  // Room that is never written to costs nothing, whereas growing copies tens of megabytes several times over.
  saved.text.reserve(std::min(std::size_t(region.volume()) * kUsualEntrySize, kMostReserved));
  saved.entries = write_region(map, region, saved.text, std::string::npos, [](std::string&) {});
  return saved;
}

Count serialize(Map& map, const Area& region, const TextOut& out) {
  std::string text;
  text.reserve(kPieceSize + (kPieceSize >> 4));
  return write_region(map, region, text, kPieceSize, [&](std::string& piece) {
    out(piece);
    piece.clear();
  });
}

std::optional<Extent> allocate_with_nodes(NodePos origin, std::string_view text) {
  Measuring measuring(origin);
  if (!read_schematic(text, [&](const Entry& entry) { measuring.add(entry); })) return std::nullopt;
  return measuring.extent();
}

std::optional<Extent> allocate_with_nodes(NodePos origin, const PieceSource& source, int& version) {
  Measuring measuring(origin);
  if (!read_schematic(
          source, [&](const Entry& entry) { measuring.add(entry); }, version))
    return std::nullopt;
  return measuring.extent();
}

Extent extent_of(NodePos origin, const Entries& entries) {
  Measuring measuring(origin);
  for (const Entry& entry : entries) measuring.add(entry);
  return measuring.extent();
}

std::optional<Count> place_entries(Map& map, NodePos origin, std::string_view text) {
  Placing placing(origin);
  if (!read_schematic(text, [&](const Entry& entry) { placing.add(entry); })) return std::nullopt;
  placing.place_all(map);
  return placing.extent().entries;
}

bool check_filename(std::string_view name) {
  constexpr std::string_view kMarks = "^&'@{}[],$=!-#()%.+~";
  return !name.empty() && std::ranges::all_of(name, [&](char c) {
    return continues_name(c) || is_blank(c) || kMarks.find(c) != kMarks.npos;
  });
}

}  // namespace hollowdeep::terramold
