#pragma once

#include "engine/client/form_reader.h"

namespace hollowdeep {

// A button that only shows an item, and is named after it or not at all.
bool is_grid_cell(const FormContents::Button& button);

// Those buttons as they stand on the screen, so that a recipe keeps its shape. An item that cannot be pressed is in
// brackets, and a picture beside them in parentheses.
std::string item_grids(const FormContents& form);

}  // namespace hollowdeep
