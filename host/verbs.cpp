/*
 * Joins three tables of verbs into one list for lookup, for suggestions and for help. Each of
 * these walks kSections, so its order is the order of the help, and the first match wins if two
 * tables share a name.
 */
#include "host/verbs.h"

#include "host/name_lists.h"
#include "host/text_table.h"

namespace hollowdeep {
namespace {

struct Section {
  std::string_view title;
  // A function and not a span, so that kSections can be constant while the verbs are fetched at
  // the time of use.
  std::span<const Verb> (*verbs)();
};

constexpr Section kSections[] = {
    {"What a player does", player_verbs},
    {"What the operator does", operator_verbs},
    {"Queries", query_verbs},
};

// A term is matched as plain text within a verb's arguments, so it must be spelled here just as it
// is there.
constexpr std::pair<std::string_view, std::string_view> kTerms[] = {
    {"TARGET",
     "X Y Z [FACE], where FACE is top (the default), bottom, +x, -x, +z or -z; #ID for an object; or #ENTITY for the "
     "nearest of a kind"},
    {"SLOT", "LIST:N for the player's own, LIST:N@X,Y,Z for a node's, LIST:N@NAME for a detached inventory's"},
    {"STACK", "ID [COUNT [WEAR [METADATA]]]"},
    {"BOX", "X1 Y1 Z1 X2 Y2 Z2"},
    {"KEY...", "any of up, down, left, right, jump, sneak, aux1, LMB and RMB"},
    {"KIND", "items, aliases, entities, commands, privileges or biomes"},
};

}  // namespace

std::vector<std::string> verb_names() {
  std::vector<std::string> names;
  for (const Section& section : kSections)
    for (const Verb& verb : section.verbs()) names.emplace_back(verb.name);
  return names;
}

const Verb& find_verb(std::string_view name) {
  // The result refers to the verb in its own table and is not a copy.
  for (const Section& section : kSections)
    for (const Verb& verb : section.verbs())
      if (verb.name == name) return verb;
  // Built for its text and its hint, then thrown anew with a pointer to `help`. For a name like
  // `/time` the hint gives way to the one about `say`.
  const CommandError unknown = unknown_name("command", name, verb_names(), "");
  throw CommandError(cat(unknown.what(), "; `help` lists the commands"),
                     name.starts_with('/') ? "a chat command goes after `say`" : unknown.hint);
}

std::string help_text() {
  std::string text;
  for (const Section& section : kSections) {
    TextRows rows;
    for (const Verb& verb : section.verbs()) rows.push_back({verb.usage(), std::string(verb.meaning)});
    text += cat(section.title, '\n', text_table(rows), '\n');
  }
  for (const auto& [term, meaning] : kTerms) text += cat(term, " is ", meaning, ".\n");
  return text + "Double quotes keep blanks in a word. Time passes only in `step`.\n";
}

std::string help_text(const Verb& verb) {
  std::string text = cat(verb.usage(), "\n  ", verb.meaning, '\n');
  for (const auto& [term, meaning] : kTerms)
    if (contains(verb.arguments, term)) text += cat("  ", term, " is ", meaning, '\n');
  return text;
}

}  // namespace hollowdeep
