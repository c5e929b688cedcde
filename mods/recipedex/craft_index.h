#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::recipedex {

// A recipe with an item chosen for each of its groups.
struct Variant {
  int width = 3;
  bool cooking = false;
  std::vector<std::string> items;  // row by row, "" for an empty cell
};

// For each item that can be made, the variants of the first recipe that makes it.
struct CraftIndex {
  NameMap<std::vector<Variant>> crafts;
  std::vector<std::string> itemlist;  // sorted
};

CraftIndex load_all(const Engine& engine);

}  // namespace hollowdeep::recipedex
