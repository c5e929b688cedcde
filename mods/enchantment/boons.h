#pragma once

#include "engine/base/random.h"
#include "engine/base/short_list.h"
#include "engine/base/text.h"

namespace hollowdeep::enchantment {

struct PointRange {
  int min = 0, max = 0;  // both included
};

struct BoonKind {
  std::string_view name;  // stored in items, so it must stay as it is
  int weight;
  ShortList<PointRange, 5> levels;  // the enchantment points at which each can be drawn
};

inline constexpr BoonKind mte[] = {
    {"Rampart", 10, {{1, 21}, {12, 32}, {23, 43}, {34, 54}, {45, 65}}},
    {"Fire affinity", 5, {{10, 22}, {18, 30}, {26, 38}, {34, 46}, {42, 56}}},
    {"Antigravity", 5, {{5, 15}, {11, 21}, {17, 27}, {23, 33}, {29, 65}}},
    {"Unexplode", 2, {{5, 17}, {13, 25}, {21, 33}, {29, 41}, {37, 49}}},
    {"Sniperbane", 5, {{3, 18}, {9, 24}, {15, 30}, {21, 36}, {27, 42}}},
    {"Aqualung", 2, {{10, 40}, {20, 50}, {30, 60}, {40, 70}, {50, 80}}},
    {"Spikes", 1, {{10, 60}, {30, 80}, {50, 100}, {70, 120}, {90, 140}}},
    {"Casualty", 10, {{1, 21}, {12, 32}, {23, 43}, {34, 54}, {45, 65}}},
    {"Undertaker", 5, {{5, 25}, {13, 33}, {21, 41}, {29, 49}, {37, 57}}},
    {"Bane of monsters", 5, {{5, 25}, {13, 33}, {21, 41}, {29, 49}, {37, 57}}},
    {"The Push", 5, {{10, 60}, {30, 80}}},
    {"Gut", 2, {{15, 65}, {24, 74}, {33, 83}}},
    {"Arson", 2, {{20, 50}, {30, 80}, {40, 90}}},
    {"Everlast", 3, {{5, 55}, {13, 63}, {21, 71}, {29, 79}}},
    {"Speed up", 10, {{5, 25}, {13, 33}, {21, 41}, {29, 49}, {37, 57}}},
    {"Hyper", 5, {{5, 25}, {13, 33}, {21, 41}, {29, 49}, {37, 57}}},
    {"Tenderness", 1, {{5, 25}, {13, 33}, {21, 41}, {29, 49}, {37, 57}}},
    {"Treasurer", 2, {{15, 65}, {24, 74}, {33, 83}, {41, 92}}},
};

struct Boon {
  std::string_view kind;  // a name of `mte`
  int level = 1;

  std::string key() const { return cat(kind, " ", level); }  // in items and in `pchants`
  bool operator==(const Boon&) const = default;
};

// Every level of every kind.
std::vector<Boon> all_boons();

// An item's metadata lists its boons: "Casualty 2;Speed up 1". Pieces that name no boon are skipped.
std::vector<Boon> parse_boons(std::string_view metadata);
std::string format_boons(std::span<const Boon> boons);

// Draws boons of distinct kinds. More points give higher levels, and a better chance of a further boon.
std::vector<Boon> select_enchantment(Random& random, double points);

}  // namespace hollowdeep::enchantment
