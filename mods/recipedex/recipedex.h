#pragma once

#include "mods/default/default.h"
#include "mods/recipedex/guide_screen.h"

namespace hollowdeep::recipedex {

// The crafting guide.
class Recipedex {
 public:
  Recipedex(Engine& engine, Default& default_);

  // The first call builds the index.
  std::string formspec(PlayerName player);

 private:
  void show(Player& player);
  bool press(Reader& reader, std::string_view field) const;  // whether the screen is to be shown again

  Engine& engine_;
  PerPlayer<Reader> users;
  std::optional<CraftIndex> index_;
};

}  // namespace hollowdeep::recipedex
