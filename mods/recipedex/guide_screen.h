#pragma once

#include "mods/recipedex/craft_index.h"

namespace hollowdeep::recipedex {

// Where one player is in the guide.
struct Reader {
  int alt = 1;  // the variant asked for; it stays when another item is chosen
  int page = 0;
  std::vector<std::string> history;
  std::size_t index = 0;  // of the item shown, counted from 1

  std::string_view current_item() const { return index == 0 ? std::string_view() : history[index - 1]; }
};

Form guide_screen(const CraftIndex& index, const Reader& reader);

}  // namespace hollowdeep::recipedex
