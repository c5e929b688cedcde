#pragma once

#include "mods/terramold/gui/gui.h"

namespace hollowdeep::terramold {

// The pages only put a parameter together: every test and every reply is the command's own.
void register_pages(Terramold& terramold);
void register_region_page(Terramold& terramold);

// A page asks for the privileges of its commands, since it goes past the chat's test of them.
NameSet privileges_of(const Engine& engine, const std::vector<std::string_view>& commands);
void run_command(const Engine& engine, Player& player, std::string_view command, std::string_view param);

}  // namespace hollowdeep::terramold
