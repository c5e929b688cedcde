/*
 * Turns schematics into text and back. `Reader` keeps one current line and moves on as lines are
 * used: the size must come first, then the legend, then the layers, and a failure in any of them
 * gives up the whole result. Text runs layer by layer while the cells have z outermost, so both
 * directions compute a cell's index from x, y and z.
 */
#include "engine/base/text.h"
#include "engine/map/schematic.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kSymbols = ".abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kLayerLine = "layer";

std::vector<std::string> symbols_for(std::size_t count) {
  std::size_t length = 1;
  // Up to 63 symbols make do with one character, and 63 * 63 = 3969 with two. Number 64 becomes
  // "aa", as 64 % 63 and 64 / 63 are both 1; smaller numbers are padded with '.'.
  for (std::size_t room = kSymbols.size(); room < count; room *= kSymbols.size()) ++length;

  std::vector<std::string> symbols(count);
  for (std::size_t number = 0; number < count; ++number)
    for (std::size_t rest = number; symbols[number].size() < length; rest /= kSymbols.size())
      symbols[number] += kSymbols[rest % kSymbols.size()];
  return symbols;
}

std::optional<int> parse_within(std::string_view text, int low, int high) {
  const std::optional<int> number = parse_int(text);
  return number && *number >= low && *number <= high ? number : std::nullopt;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) { advance(); }

  std::optional<Schematic> read() {
    if (!read_size()) return {};
    // At the end of the text the line is empty and has too few words for an entry, which ends the
    // loop.
    for (; line_ != kLayerLine; advance())
      if (!read_legend_entry()) return {};

    // A size that the text is too short to fill must not be allocated.
    const auto volume = std::size_t(schematic_.area().volume());
    // Each cell takes at least one character. An empty legend is refused here because
    // `symbol_length` reads the first symbol.
    if (symbols_.empty() || volume > rest_.size()) return {};
    schematic_.cells.resize(volume);
    for (int y = 0; y < schematic_.size.y; ++y)
      if (!read_layer(y)) return {};
    if (!line_.empty()) return {};
    return std::move(schematic_);
  }

 private:
  // The line is empty only at the end of the text.
  void advance() {
    line_ = {};
    while (line_.empty() && !rest_.empty()) {
      // Without a last newline `find` gives npos, and the minimum then takes the rest: for "cd" it
      // is min(npos, 1) + 1 = 2.
      const std::size_t end = std::min(rest_.find('\n'), rest_.size() - 1) + 1;
      line_ = trimmed(rest_.substr(0, end));
      rest_.remove_prefix(end);
      if (line_.starts_with('#')) line_ = {};
    }
  }

  bool read_size() {
    const std::vector<std::string> words = split(line_, ' ');
    if (words.size() != 4 || words[0] != "schematic") return false;
    for (int axis = 0; axis < 3; ++axis) {
      const std::optional<int> side = parse_within(words[std::size_t(axis) + 1], 1, 2 * kMapLimit + 1);
      if (!side) return false;
      schematic_.size[axis] = *side;
    }
    advance();
    return schematic_.area().volume() <= kMaxAreaVolume;
  }

  bool read_legend_entry() {
    const std::vector<std::string> words = split(line_, ' ');
    if (words.size() < 3 || words[1] != "=") return false;
    if (!symbols_.empty() && words[0].size() != symbol_length()) return false;

    Schematic::Entry entry{words[2]};
    for (const std::string& option : std::span(words).subspan(3)) {
      int* field = option.starts_with("chance=")   ? &entry.chance
                   : option.starts_with("param2=") ? &entry.param2
                                                   : nullptr;
      // In an option without '=', npos + 1 wraps to 0 and `substr` stays in range; the null field
      // then refuses it.
      const std::optional<int> value = parse_within(option.substr(option.find('=') + 1), 0, 255);
      if (!field || !value) return false;
      *field = *value;
    }
    schematic_.legend.push_back(std::move(entry));
    // The number is the index that the entry has just taken in the legend. A symbol given twice
    // fails.
    return symbols_.try_emplace(words[0], std::uint32_t(symbols_.size())).second;
  }

  bool read_layer(int y) {
    if (line_ != kLayerLine) return false;
    advance();
    const auto width = std::size_t(schematic_.size.x);
    // Rows are counted and not recognised, so a row that happens to spell "layer" is still a row.
    for (int z = 0; z < schematic_.size.z; ++z, advance()) {
      if (line_.size() != width * symbol_length()) return false;
      // In a size of 3 by 2 by 2, row z 1 of layer y 1 starts at (1 * 2 + 1) * 3 = 9.
      const std::size_t row = std::size_t(z * schematic_.size.y + y) * width;
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint32_t* entry = find_in(symbols_, line_.substr(x * symbol_length(), symbol_length()));
        if (!entry) return false;
        schematic_.cells[row + x] = *entry;
      }
    }
    return true;
  }

  std::size_t symbol_length() const { return symbols_.begin()->first.size(); }

  std::string_view rest_, line_;
  NameMap<std::uint32_t> symbols_;
  Schematic schematic_;
};

}  // namespace

std::optional<Schematic> parse_schematic(std::string_view text) { return Reader(text).read(); }

std::string format_schematic(const Schematic& schematic) {
  const NodePos size = schematic.size;
  const std::vector<std::string> symbols = symbols_for(schematic.legend.size());
  std::string text = cat("schematic ", size.x, ' ', size.y, ' ', size.z, '\n');
  auto symbol = symbols.begin();
  for (const Schematic::Entry& entry : schematic.legend) {
    text += cat(*symbol++, " = ", entry.node);
    // Left out where they equal the defaults of `Entry`, which the reader starts from.
    if (entry.chance != Schematic::kAlways) text += cat(" chance=", entry.chance);
    if (entry.param2 != 0) text += cat(" param2=", entry.param2);
    text += '\n';
  }
  for (int y = 0; y < size.y; ++y) {
    text += cat(kLayerLine, '\n');
    for (int z = 0; z < size.z; ++z) {
      for (int x = 0; x < size.x; ++x) text += symbols[schematic.cells[(std::size_t(z) * size.y + y) * size.x + x]];
      text += '\n';
    }
  }
  return text;
}

}  // namespace hollowdeep
