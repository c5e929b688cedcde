#pragma once

#include "host/arguments.h"
#include "host/json.h"
#include "host/stage.h"

namespace hollowdeep {

struct Verb {
  std::string_view name, arguments, meaning;
  // Returns the fields of the reply, or null for none.
  Json (*run)(Stage& stage, Arguments& args);
  // Words the reply for a person. Without one, each field gets a line.
  std::string (*show)(Stage& stage, const Json& reply) = nullptr;

  std::string usage() const { return arguments.empty() ? std::string(name) : cat(name, ' ', arguments); }
};

std::span<const Verb> player_verbs();
std::span<const Verb> operator_verbs();
std::span<const Verb> query_verbs();

std::vector<std::string> verb_names();
const Verb& find_verb(std::string_view name);  // throws CommandError

std::string help_text();
std::string help_text(const Verb& verb);

}  // namespace hollowdeep
