#pragma once

#include "engine/server/player_actions.h"

namespace hollowdeep {

// "default:dirt 5", with a tool's wear and any metadata in brief.
std::string readable_stack(const ItemStack& stack);

// Numbered slots in rows of `columns`, counting from `first`; one line when all are empty.
std::string readable_slots(std::string_view title, std::span<const ItemStack> slots, int columns, int first = 1);
std::string readable_inventory(const Inventory& inventory);

// A form as its labels, buttons, fields and slots, with the names that `submit` and `move` take.
std::string readable_form(Engine& engine, Player& viewer, const OpenForm& form);

}  // namespace hollowdeep
