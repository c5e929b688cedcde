#pragma once

#include "mods/default/crafting/item_rows.h"
#include "mods/gstone/gstone.h"

namespace hollowdeep::zudoors {

struct DoorKind {
  enum class Lock {
    none,
    owner,  // only whoever placed it opens it by hand
    key,    // the owner must also spend a key on it once
  };

  std::string_view name, description;
  std::string_view texture;  // without its ending
  Lock lock;
  int blast_resist;
  std::string_view material;
  GroupRating dig;

  std::string id(std::string_view suffix = {}) const { return cat("zudoors:", name, suffix); }
};

// Doors two nodes high, which also follow signals, and trapdoors of the same materials.
class Doors {
 public:
  Doors(Engine& engine, Default& default_, gstone::Gstone& gstone);

  // Registers the halves, the item, the trapdoor and the recipes. The kind's texts must outlive the game.
  void register_door(const DoorKind& kind);

 private:
  Default& default_;
  gstone::Gstone& gstone_;
};

}  // namespace hollowdeep::zudoors
