/*
 * Declares the table row behind a Terramold chat command and the functions that register such
 * rows. register_short_commands() must run after the others, since an alias is made only for a
 * command that is already there.
 */
#pragma once

#include "mods/terramold/commands/editor.h"
#include "mods/terramold/commands/parameters.h"

namespace hollowdeep::terramold {

// Rows belong in static tables, because the chat handler refers to them for as long as it exists.
// `run` is a plain function pointer and can hold no state.
struct Command {
  std::string_view name, params, description;
  void (*run)(Editor& editor, const std::string& param);
  std::string_view privileges = "terramold";  // parted by blanks
};

void register_commands(Terramold& terramold, std::span<const Command> commands);
// Tells the player of a Refusal from `work`.
void run_for(Terramold& terramold, Player& player, const Editor::Body& work);

void register_confirmation(Terramold& terramold);
void register_selection_commands(Terramold& terramold);
void register_region_commands(Terramold& terramold);
void register_shape_commands(Terramold& terramold);
void register_file_commands(Terramold& terramold);
void register_code_commands(Terramold& terramold);
void register_short_commands(Engine& engine);

// True when it failed.
bool alias_chatcommand(Engine& engine, std::string_view alias, std::string_view command);

}  // namespace hollowdeep::terramold
