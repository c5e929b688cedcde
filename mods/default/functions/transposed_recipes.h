#pragma once

#include "engine/content/recipes.h"

namespace hollowdeep {

// Rows become columns. Short rows count as padded with empty cells.
Recipes::Rows reverse_recipe(const Recipes::Rows& rows);

// Registers a shaped recipe and then its transpose, so that it can be laid out either way.
void register_craft(Recipes& recipes, std::string_view output, const Recipes::Rows& rows,
                    const std::vector<Replacement>& replacements = {});

}  // namespace hollowdeep
