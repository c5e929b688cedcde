#pragma once

#include "engine/server/engine.h"
#include "host/command_error.h"

namespace hollowdeep {

// What `list KIND` shows, sorted. Throws CommandError for a kind that there is not.
std::vector<std::string> names_of(Engine& engine, std::string_view kind);

// The error for a word that is not among `names`. Its hint is the nearest name, or else `otherwise`.
CommandError unknown_name(std::string_view what, std::string_view word, std::span<const std::string> names,
                          std::string_view otherwise);

}  // namespace hollowdeep
