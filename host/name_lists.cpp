/*
 * Looks up the names of one kind of thing in the engine, and words the error for a name that is
 * unknown. A table pairs each kind with the function that gathers its names, so a new kind needs
 * only a new row. Other commands use these lists to find the nearest name for their hints.
 */
#include "host/name_lists.h"

#include <algorithm>

#include "engine/mapgen/mapgen.h"
#include "host/words.h"

namespace hollowdeep {
namespace {

using Names = std::vector<std::string>;

template <class Map>
Names keys(const Map& map) {
  Names names;
  for (const auto& entry : map) names.push_back(entry.first);
  return names;
}

Names item_names(Engine& engine) {
  Names names;
  // Definitions with an empty name are left out, as nobody could ask for them.
  for (const ItemDef* def : engine.items.all())
    if (!def->name.empty()) names.push_back(def->name);
  return names;
}

struct Kind {
  std::string_view name;
  Names (*names)(Engine&);
};

constexpr Kind kKinds[] = {
    {"items", item_names},
    {"aliases", [](Engine& engine) { return keys(engine.items.aliases()); }},
    {"entities", [](Engine& engine) { return engine.objects.entity_names(); }},
    {"commands", [](Engine& engine) { return keys(engine.commands.all()); }},
    {"privileges", [](Engine& engine) { return keys(engine.access.registered()); }},
    {"biomes", [](Engine& engine) { return engine.mapgen.biome_names(); }},
};

}  // namespace

Names names_of(Engine& engine, std::string_view kind) {
  // Gathers the kinds passed over so far. The loop runs to its end only when none matched, so the
  // error then names the whole table.
  Names kinds;
  for (const Kind& each : kKinds) {
    kinds.emplace_back(each.name);
    if (each.name != kind) continue;
    Names names = each.names(engine);
    std::ranges::sort(names);
    return names;
  }
  throw CommandError(cat("KIND must be one of ", join(kinds, ", "), ", not ", quote(kind)));
}

CommandError unknown_name(std::string_view what, std::string_view word, std::span<const std::string> names,
                          std::string_view otherwise) {
  // An empty result means that no name was near enough, and the caller's own hint is used.
  const std::string nearest = nearest_name(word, names);
  return CommandError(cat("unknown ", what, ' ', quote(word)),
                      nearest.empty() ? std::string(otherwise) : cat("did you mean ", nearest, '?'));
}

}  // namespace hollowdeep
