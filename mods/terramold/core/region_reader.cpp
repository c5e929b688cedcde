#include <algorithm>
#include <charconv>

#include "engine/base/letters.h"
#include "mods/terramold/core/meta_table.h"
#include "mods/terramold/core/region_file.h"
#include "mods/terramold/core/words.h"

namespace hollowdeep::terramold {
namespace {

using notation::Value;

constexpr int kFarthestOffset = 2 * kMapLimit;

std::size_t digits_at(std::string_view text, std::size_t at) {
  return std::min(text.find_first_not_of("0123456789", at), text.size()) - at;
}

bool holds_three_numbers(std::string_view text) {
  const auto words = words_of(text);
  for (std::size_t i = 0; i + 2 < words.size(); ++i)
    if (is_digit(words[i].back()) && leading_number(words[i + 1]) == words[i + 1] &&
        !leading_number(words[i + 2]).empty())
      return true;
  return false;
}

// "{12}" before the first quote.
bool begins_with_reference(std::string_view text) {
  text = text.substr(0, text.find_first_of("\"'"));
  for (std::size_t open = 0; (open = text.find('{', open + 1)) != text.npos;)
    if (const std::size_t digits = digits_at(text, open + 1);
        digits > 0 && text.substr(open + 1 + digits).starts_with('}'))
      return true;
  return false;
}

std::optional<int> whole_between(std::optional<double> number, int low, int high) {
  return number && *number >= low && *number <= high && *number == std::floor(*number) ? std::optional(int(*number))
                                                                                       : std::nullopt;
}

// Hands on each entry as it is read.
class EntrySink {
 public:
  explicit EntrySink(const EntryVisitor& visit) : visit_(visit) {}

  void add(const Entry& entry) { visit_(entry); }
  // A run of like meta, such as a hidden region leaves, is kept once, or the entries of a large file would take
  // hundreds of bytes each.
  std::shared_ptr<const Value> share(const Value& meta) {
    if (!last_meta_ || !(*last_meta_ == meta)) last_meta_ = std::make_shared<const Value>(meta);
    return last_meta_;
  }

 private:
  const EntryVisitor& visit_;
  std::shared_ptr<const Value> last_meta_;
};

bool add_entry(EntrySink& entries, const Value& place, const Value& node) {
  const auto offset = [&](const char* axis) {
    return whole_between(place[axis].number(), -kFarthestOffset, kFarthestOffset);
  };
  const auto param = [&](const char* key) {
    return node[key].is_nil() ? 0 : whole_between(node[key].number(), 0, 255);
  };
  const auto x = offset("x"), y = offset("y"), z = offset("z"), param1 = param("param1"), param2 = param("param2");
  const std::string* name = node["name"].string();
  const Value& meta = node["meta"];
  if (!x || !y || !z || !param1 || !param2 || !name || name->empty() || !(meta.is_nil() || is_meta_table(meta)))
    return false;

  entries.add({{*x, *y, *z},
               std::uint8_t(*param1),
               std::uint8_t(*param2),
               *name,
               meta.is_nil() ? nullptr : entries.share(meta)});
  return true;
}

// Versions 1 and 2 are a list of tables, in which {N} stands for the Nth.
class References {
 public:
  References(const notation::Table& tables, std::size_t text_size) : tables_(tables), allowance_(20 * text_size) {}

  // Nothing for a broken reference, a cycle, or a file that would unfold to many times its size.
  std::optional<Value> unfold(const Value& value, int depth = 0) {
    const std::size_t cost = 1 + (value.string() ? value.string()->size() : 0);
    if (depth > kDeepest || std::exchange(allowance_, allowance_ - std::min(cost, allowance_)) < cost)
      return std::nullopt;
    if (!value.table()) return value;
    const notation::Table* target = tables_[value[1]].table();
    if (!target) return std::nullopt;

    notation::Table unfolded;
    for (const Value& element : target->list()) {
      auto inner = unfold(element, depth + 1);
      if (!inner) return std::nullopt;
      unfolded.push(std::move(*inner));
    }
    for (const auto& [key, field] : target->fields()) {
      auto inner = unfold(key, kDeepest) ? unfold(field, depth + 1) : std::nullopt;
      if (!inner) return std::nullopt;
      unfolded.set(key, std::move(*inner));
    }
    return unfolded;
  }

 private:
  static constexpr int kDeepest = 6;

  const notation::Table& tables_;
  std::size_t allowance_;
};

bool read_list_of_tables(const Value& list, EntrySink& entries) {
  if (!list.table() || !list.table()->fields().empty()) return false;
  for (const Value& entry : list.table()->list())
    if (!add_entry(entries, entry, entry)) return false;
  return true;
}

bool read_references(const Header& header, EntrySink& entries) {
  const auto tables = notation::deserialize(header.content);
  if (!tables || !tables->table()) return false;
  const auto list = References(*tables->table(), header.content.size()).unfold(notation::Table{{1, 1}});
  if (!list || header.version == 2) return list && read_list_of_tables(*list, entries);

  for (const Value& entry : list->table()->list())
    if (!add_entry(entries, entry[1], entry[2])) return false;
  return true;
}

// Version 3 is lines of "x y z name param1 param2". Those that do not fit are skipped.
void read_lines(std::string_view content, EntrySink& entries) {
  for (const std::string& line : split(content, '\n')) {
    const auto words = words_of(line);
    if (words.size() < 6 || !is_digit(words[4][0]) || !is_digit(words[5][0])) continue;
    const auto number = [](std::string_view word) {
      return leading_number(word) == word ? Value(parse_number(word).value_or(0.5)) : Value(false);
    };
    const Value entry = notation::Table{
        {"name", words[3]},      {"param1", number(words[4])}, {"param2", number(leading_number(words[5]))},
        {"x", number(words[0])}, {"y", number(words[1])},      {"z", number(words[2])}};
    add_entry(entries, entry, entry);
  }
}

bool skip(std::string_view& text, std::string_view token) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  if (!text.starts_with(token)) return false;
  text.remove_prefix(token.size());
  return true;
}

// An entry exactly as this program writes it, {name = "...", param1 = 1, param2 = 2, x = 0, y = 0, z = 0} with
// either param left out, read without building a table. Anything else, meta included, is for the general reader.
class PlainEntry {
 public:
  explicit PlainEntry(std::string_view text) : rest_(text) {}

  std::string_view rest() const { return rest_; }

  bool read(EntrySink& entries) {
    while (!rest_.empty() && is_blank(rest_.front())) rest_.remove_prefix(1);
    const auto name = mark("{name = ") ? quoted() : std::nullopt;
    if (!name) return false;
    const auto param1 = mark(", param1 = ") ? whole(0, 255) : 0;
    const auto param2 = mark(", param2 = ") ? whole(0, 255) : 0;
    const auto x = mark(", x = ") ? whole(-kFarthestOffset, kFarthestOffset) : std::nullopt;
    const auto y = mark(", y = ") ? whole(-kFarthestOffset, kFarthestOffset) : std::nullopt;
    const auto z = mark(", z = ") ? whole(-kFarthestOffset, kFarthestOffset) : std::nullopt;
    if (!param1 || !param2 || !x || !y || !z || !mark("}")) return false;
    entries.add({{*x, *y, *z}, std::uint8_t(*param1), std::uint8_t(*param2), std::string(*name)});
    return true;
  }

 private:
  bool mark(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  // Only a name without escapes: the general reader knows the rest.
  std::optional<std::string_view> quoted() {
    if (!mark("\"")) return std::nullopt;
    const std::size_t end = rest_.find_first_of("\"\\\n");
    if (end == 0 || end == rest_.npos || rest_[end] != '"') return std::nullopt;
    const std::string_view text = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return text;
  }

  // Nine digits at most hold no number that the range check could get wrong.
  std::optional<int> whole(int low, int high) {
    const bool negative = mark("-");
    const std::size_t digits = digits_at(rest_, 0);
    if (digits == 0 || digits > 9) return std::nullopt;
    int number = 0;
    if (std::from_chars(rest_.data(), rest_.data() + digits, number).ec != std::errc()) return std::nullopt;
    rest_.remove_prefix(digits);
    if (negative) number = -number;
    return number >= low && number <= high ? std::optional(number) : std::nullopt;
  }

  std::string_view rest_;
};

// Versions 4 and 5 are read an entry at a time, so that a large file is never held as one table.
bool read_list(std::string_view content, EntrySink& entries) {
  if (!skip(content, "return") || !skip(content, "{")) return false;
  for (bool more = true; !skip(content, "}"); more = skip(content, ",")) {
    if (!more) return false;
    if (PlainEntry plain(content); plain.read(entries)) {
      content = plain.rest();
      continue;
    }
    const auto entry = notation::read_value(content);
    if (!entry || !add_entry(entries, *entry, *entry)) return false;
  }
  return trimmed(content).empty();
}

// Text that comes in pieces, of which only what is not yet read is kept.
class PieceText {
 public:
  PieceText(const PieceSource& source, std::string text) : source_(source), text_(std::move(text)) {}

  std::string_view rest() const { return std::string_view(text_).substr(at_); }
  void pass(std::size_t size) { at_ += size; }
  bool ended() const { return ended_; }

  // Adds the next piece, after letting go of what is read; false once the text has ended.
  bool more() {
    if (ended_) return false;
    text_.erase(0, std::exchange(at_, 0));
    ended_ = !source_(text_);
    return true;
  }

  // Passes blanks, as many pieces on as that takes; false at the end of the text.
  bool to_mark() {
    for (;;) {
      const std::string_view rest = this->rest();
      const std::size_t blanks = std::ranges::find_if_not(rest, is_blank) - rest.begin();
      pass(blanks);
      if (blanks < rest.size()) return true;
      if (!more()) return false;
    }
  }

  bool skip(std::string_view token) {
    if (!to_mark()) return false;
    while (rest().size() < token.size() && more()) {
    }
    if (!rest().starts_with(token)) return false;
    pass(token.size());
    return true;
  }

 private:
  const PieceSource& source_;
  std::string text_;
  std::size_t at_ = 0;
  bool ended_ = false;
};

// Where the table at the front of a text ends, found by its braces without reading it. Strings, escapes and comments
// are passed over as the reader has them, so that no entry is cut short; where the two differ the reader finds the
// text malformed before that point.
class TableEnd {
 public:
  enum class Found { more, end, no_table };

  // `text` is that of the last call with more after it.
  Found find(std::string_view text) {
    for (; at_ < text.size(); ++at_) {
      const char c = text[at_];
      if (in_comment_) {
        in_comment_ = c != '\n';
      } else if (quote_) {
        if (escaped_)
          escaped_ = false;
        else if (c == '\\')
          escaped_ = true;
        else if (c == quote_)
          quote_ = 0;
      } else if (c == '-') {
        if (at_ + 1 == text.size()) return Found::more;
        in_comment_ = text[at_ + 1] == '-';
        at_ += in_comment_;
      } else if (depth_ == 0 && c != '{') {
        if (!is_blank(c)) return Found::no_table;
      } else if (c == '"' || c == '\'') {
        quote_ = c;
      } else if (c == '{') {
        ++depth_;
      } else if (c == '}' && --depth_ == 0) {
        ++at_;
        return Found::end;
      }
    }
    return Found::more;
  }

  std::size_t size() const { return at_; }

 private:
  std::size_t at_ = 0;
  std::size_t depth_ = 0;
  char quote_ = 0;
  bool escaped_ = false, in_comment_ = false;
};

// The same as read_list(), an entry at a time, so that only the piece that holds an entry is kept.
bool read_list(PieceText& content, EntrySink& entries) {
  if (!content.skip("return") || !content.skip("{")) return false;
  for (bool more = true; !content.skip("}"); more = content.skip(",")) {
    if (!more || content.rest().empty()) return false;
    TableEnd end;
    for (TableEnd::Found found; (found = end.find(content.rest())) != TableEnd::Found::end;) {
      if (found == TableEnd::Found::no_table) return false;
      if (!content.more()) break;  // the reader finds what is left cut short
    }
    std::string_view entry = content.rest();
    if (PlainEntry plain(entry); plain.read(entries)) {
      content.pass(entry.size() - plain.rest().size());
      continue;
    }
    const auto value = notation::read_value(entry);
    if (!value || !add_entry(entries, *value, *value)) return false;
    content.pass(content.rest().size() - entry.size());
  }
  return !content.to_mark();
}

// What the front of a file tells of its form, once it holds enough to tell it as the whole file would.
struct Form {
  bool known = false;
  int version = 0;     // as read_header() has it, or 0 where it gives nothing
  bool list = false;   // version 4 or 5, whose entries begin at `content`
  bool whole = false;  // another version, which is read whole
  std::size_t content = 0;
};

Form form_of_front(std::string_view front) {
  if (const std::size_t digits = digits_at(front, 0); digits > 0) {
    if (digits == front.size()) return {};
    if (front[digits] == ':') {
      const int version = parse_int(front.substr(0, digits)).value_or(std::numeric_limits<int>::max());
      const bool list = version == 4 || version == 5;
      return {true, version, list, !list && version >= 1 && version <= 3, digits + 1};
    }
    if (front[digits] == '-') return {.known = true};
  }
  // Without a header, the text before the first quote tells versions 1 and 2 from 4, and a brace tells them from 3.
  if (!contains(front, "{") || front.find_first_of("\"'") == front.npos) return {};
  const bool list = !begins_with_reference(front);
  return {true, list ? 4 : 0, list, !list, 0};
}

// A written entry takes at least this much text, which is how much room is worth setting aside for the entries.
constexpr std::size_t kShortestWrittenEntry = 35;

}  // namespace

std::optional<Header> read_header(std::string_view text) {
  if (const std::size_t digits = digits_at(text, 0); digits > 0 && digits < text.size()) {
    if (text[digits] == ':')
      return Header{parse_int(text.substr(0, digits)).value_or(std::numeric_limits<int>::max()),
                    text.substr(digits + 1)};
    if (text[digits] == '-') return std::nullopt;
  }
  if (!contains(text, "{")) return holds_three_numbers(text) ? std::optional(Header{3, text}) : std::nullopt;
  if (begins_with_reference(text)) return Header{contains(text, "[\"meta\"]") ? 2 : 1, text};
  return Header{4, text};
}

std::optional<Entries> read_entries(const Value& list) {
  Entries entries;
  const EntryVisitor keep = [&](const Entry& entry) { entries.push_back(entry); };
  EntrySink sink(keep);
  return read_list_of_tables(list, sink) ? std::optional(std::move(entries)) : std::nullopt;
}

bool read_schematic(std::string_view text, const EntryVisitor& visit) {
  const auto header = read_header(text);
  if (!header || header->version < 1 || header->version > LATEST_SERIALIZATION_VERSION) return false;
  EntrySink entries(visit);
  if (header->version <= 2) return read_references(*header, entries);
  if (header->version == 4 || header->version == 5) return read_list(header->content, entries);
  read_lines(header->content, entries);
  return true;
}

bool read_schematic(const PieceSource& source, const EntryVisitor& visit, int& version) {
  std::string text;
  Form form;
  while (!(form = form_of_front(text)).known && source(text)) {
  }
  if (!form.known || form.whole) {
    while (source(text)) {
    }
    const auto header = read_header(text);
    version = header ? header->version : 0;
    return read_schematic(text, visit);
  }
  version = form.version;
  if (!form.list) return false;
  EntrySink entries(visit);
  PieceText content(source, std::move(text));
  content.pass(form.content);
  return read_list(content, entries);
}

std::optional<Entries> load_schematic(std::string_view text) {
  Entries entries;
  entries.reserve(text.size() / kShortestWrittenEntry);
  if (!read_schematic(text, [&](const Entry& entry) { entries.push_back(entry); })) return std::nullopt;
  return entries;
}

}  // namespace hollowdeep::terramold
