/*
 * Scores the nodes around a reincarnator in one pass, by how many cells are filled and by what
 * they are made of, and turns both sums into percentages.
 */
#include "mods/ghosts/revival_structure.h"

namespace hollowdeep::ghosts {
namespace {

constexpr int kHalfWidth = 2;
constexpr int kBestWeight = 5;

constexpr int percent_rounded_up(int part, int whole) { return (part * 100 + whole - 1) / whole; }

int material_weight(std::string_view node) {
  // The first match decides, so a name holding both "stone" and "diamond" weighs 1.
  if (contains(node, "stone")) return 1;
  if (contains(node, "steel")) return 2;
  if (contains(node, "gold")) return 3;
  if (contains(node, ":mese") && !contains(node, "pulsewire")) return 4;
  return contains(node, "diamond") ? kBestWeight : 0;
}

}  // namespace

int RevivalStructure::percent_finished() const { return percent_rounded_up(count, kCells); }

// With weight 1 in all 33 cells this is (3300 + 164) / 165 = 20; with weight 5 throughout it is
// 100.
int RevivalStructure::cmplt() const { return percent_rounded_up(value, kCells * kBestWeight); }

RevivalStructure check_for_revival_struct(const Map& map, NodePos reincarnator) {
  RevivalStructure structure;
  for (const NodePos offset : Area{{-kHalfWidth, -1, -kHalfWidth}, {kHalfWidth, 1, kHalfWidth}}) {
    const bool is_corner = std::abs(offset.x) == kHalfWidth && std::abs(offset.z) == kHalfWidth;
    // The lowest layer counts whole, 25 cells, and the two above only by their corners, 4 each: 33
    // in all.
    if (offset.y >= 0 && !is_corner) continue;
    const std::string& node = map.name(reincarnator + offset);
    structure.count += !contains(node, "air") && !contains(node, "ignore");
    structure.value += material_weight(node);
  }
  return structure;
}

}  // namespace hollowdeep::ghosts
