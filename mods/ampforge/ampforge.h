#pragma once

#include "mods/ampforge/processing/recipe_tables.h"
#include "mods/default/default.h"

namespace hollowdeep::ampforge {

// How many of a stack may enter or leave a list of a machine that takes items up to `max_tier`.
using SlotRule = std::function<int(const ItemStack& stack, int max_tier)>;

// Whether the scanners and the miner look for the node. It is defined with the ores.
bool counts_as_ore(const NodeDef& def);

// The electric machines, and the state that they share. Their behaviour is free functions that take this, in the
// folders beside this file.
struct Ampforge {
  Ampforge(Engine& engine, Default& default_);
  Ampforge(const Ampforge&) = delete;

  Engine& engine;
  Default& default_;
  Map& map = engine.map;
  Items& items = engine.items;

  NameMap<int> registered_ores;      // node id to its value, for the scanners and the miner
  const NodeSet ores;                // the same nodes, for walks over many of them
  NameMap<SlotRule> metadata_check;  // by list name; a list without a rule takes nothing
  RecipeTables recipes{items};
  int wind_speed = 0;  // one wind blows over the whole world
  bool debug = false;  // each run of a generator checks its definition first

  // Every screen is rewritten once a second, so the part that never changes is put together only once.
  const std::string common_spec;

  // Two packages that are not part of the game fill these when they load: `tubeline` carries items through tubes, and
  // `pulsewire` carries signals. Unset means that the package is absent.
  std::function<void(NodePos)> tube_scanforobjects;
  std::function<void(NodePos)> receptor_on, receptor_off;
};

}  // namespace hollowdeep::ampforge
