/*
 * Draws the land around the current player as text. It loads a box around the player, finds how
 * high one can look from without passing a roof, and takes the topmost visible node of each column
 * below that. A Legend then gives the kinds of node their characters, entities and players are
 * drawn over the land, and the finished map decides which legend rows are shown. Row 0 is the
 * greatest z, and x grows to the right.
 */
#include "host/overhead_view.h"

#include <algorithm>

#include "host/text_table.h"

namespace hollowdeep {
namespace {

constexpr int kReach = 32;  // above and below the player
constexpr char kSelf = '@', kOtherPlayer = '&', kEntity = '*', kNothing = ' ', kUndergrowth = ',', kUnlisted = '?';

// Climbs from the cell above the feet until a walkable node is overhead or kReach is used up. With
// feet at y 10 and a roof at y 14 it starts at 11 and stops at 13, so the roof itself is not
// drawn.
int viewing_height(const Map& map, NodePos feet) {
  NodePos pos = feet.above();
  while (pos.y < feet.y + kReach && !map.def(pos.above()).walkable) ++pos.y;
  return pos.y;
}

// Goes down from `pos` past airlike nodes. kAir means that nothing else was found down to
// `lowest`, which the legend calls a deep drop.
ContentId topmost(const Map& map, NodePos pos, int lowest) {
  for (; pos.y >= lowest; --pos.y)
    if (const NodeDef& def = map.def(pos); def.drawtype != Drawtype::airlike) return def.id;
  return kAir;
}

bool is_undergrowth(const NodeDef& def) {
  return def.buildable_to && (def.drawtype == Drawtype::plantlike || def.drawtype == Drawtype::plantlike_displaced);
}

// Hands out characters: the commonest ground is a dot, a liquid a wave, and the rest go by their names if they can.
class Legend {
 public:
  // The commonest nodes choose their characters first. The map is ordered by id and the sort is
  // stable, so of two equally common nodes the one with the smaller id goes first.
  Legend(const Items& items, std::span<const ContentId> columns) {
    std::map<ContentId, int> counts;
    for (const ContentId id : columns) ++counts[id];
    std::vector<const NodeDef*> seen;
    for (const auto& [id, count] : counts) seen.push_back(&items.def(id));
    std::ranges::stable_sort(seen, std::greater(), [&](const NodeDef* def) { return counts[def->id]; });
    for (const NodeDef* def : seen) add(*def);
  }

  char symbol(ContentId id) const { return symbols_.at(id); }

  void explain(char symbol, std::string_view meaning) {
    const std::vector<std::string> row{cat(symbol), std::string(meaning)};
    // Several nodes may share a row, as undergrowth does, and many entities have the same one.
    if (std::ranges::find(rows_, row) == rows_.end()) rows_.push_back(row);
  }

  // Only what the map shows: a player stands over what is beneath.
  std::string text(std::string_view map) const {
    TextRows shown;
    for (const std::vector<std::string>& row : rows_)
      if (map.find(row[0][0]) != map.npos) shown.push_back(row);
    return text_table(shown);
  }

 private:
  void add(const NodeDef& def) {
    if (def.id == kAir) return assign(def, kNothing, "(blank) a deep drop");
    if (is_undergrowth(def)) return assign(def, kUndergrowth, "grass and other undergrowth");
    assign(def, free_symbol(def), def.name);
  }

  void assign(const NodeDef& def, char symbol, std::string_view meaning) {
    symbols_[def.id] = symbol;
    // Fixed characters are noted too, though free_symbol has none of them among its wishes and so
    // cannot clash with them.
    taken_ += symbol;
    explain(symbol, meaning);
  }

  // Tries the ground or liquid sign, then the letters of the name after its colon, small before
  // capital, then digits and signs. With the dot taken, `default:stone` gets s, or S if that is
  // taken too, then t. A name without a colon is used whole, since npos + 1 is 0. When nothing is
  // free, nodes share the question mark.
  char free_symbol(const NodeDef& def) const {
    std::string wishes = def.liquid.type == Liquid::Type::none ? "." : "~";
    for (const char letter : def.name.substr(def.name.find(':') + 1))
      if (letter >= 'a' && letter <= 'z') wishes += cat(letter, char(letter - 'a' + 'A'));
    wishes += "0123456789#%+=:;^$!<>/|";
    const std::size_t first_free = wishes.find_first_not_of(taken_);
    return first_free == wishes.npos ? kUnlisted : wishes[first_free];
  }

  std::map<ContentId, char> symbols_;
  std::string taken_;
  TextRows rows_;
};

}  // namespace

std::string overhead_view(Stage& stage, int radius) {
  const Engine& engine = stage.engine();
  const Player& viewer = stage.player();
  const NodePos feet = node_at(viewer.pos()), reach{radius, kReach, radius};
  // Near the edge of the map the box is smaller, so the sizes below come from `seen` and not from
  // the radius.
  Area seen = Area{feet - reach, feet + reach}.clipped_to(kWholeMap);
  if (seen.empty()) return "There is nothing to see outside the map.\n";
  // The full height must be loaded before viewing_height looks up through it. Only then is the top
  // lowered.
  stage.load(seen);
  seen.max.y = viewing_height(engine.map, feet);

  std::vector<ContentId> columns;
  for (int z = seen.max.z; z >= seen.min.z; --z)
    for (int x = seen.min.x; x <= seen.max.x; ++x)
      columns.push_back(topmost(engine.map, {x, seen.max.y, z}, seen.min.y));
  Legend legend(engine.items, columns);

  const std::size_t width = seen.size().x;
  std::vector<std::string> lines(seen.size().z);
  for (std::size_t i = 0; i < columns.size(); ++i) lines[i / width] += legend.symbol(columns[i]);

  const auto mark = [&](const Object& object, char symbol, std::string_view meaning) {
    const NodePos pos = node_at(object.pos());
    // The height counts as well, so that what stands above the roof is left out.
    if (!seen.contains(pos)) return;
    lines[seen.max.z - pos.z][pos.x - seen.min.x] = symbol;
    legend.explain(symbol, meaning);
  };
  for (const Entity* entity : engine.objects.entities()) mark(*entity, kEntity, "an entity; see `objects`");
  for (const Player* player : engine.objects.players())
    if (player != &viewer) mark(*player, kOtherPlayer, player->name());
  // Drawn last, so that the viewer covers whatever shares the cell.
  mark(viewer, kSelf, cat(viewer.name(), ", at ", format_pos(feet)));

  // Joined after the marks, because the legend lists only characters that are still in this text.
  const std::string map = join(lines, "\n");
  return cat("x ", seen.min.x, " to ", seen.max.x, " from left to right, z ", seen.max.z, " to ", seen.min.z,
             " from top to bottom\n", map, '\n', legend.text(map));
}

}  // namespace hollowdeep
