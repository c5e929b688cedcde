/*
 * Registers aliases for old ids, first from fixed tables and then by putting old prefixes before
 * the names of the items registered so far.
 */
#include "mods/compatibility/compatibility.h"

#include "engine/server/engine.h"
#include "mods/compatibility/old_ids.h"

namespace hollowdeep::compatibility {
namespace {

// Items whose id contains `unit` were once known under `old_prefix`.
struct MovedUnit {
  std::string_view unit, old_prefix;
  bool both_ways = false;
};

constexpr MovedUnit kMovedUnits[] = {
    {"default", "lumenwild:"},
    {"zutools", "default:"},
    {"glintlode", "default:", true},
};

void register_old_prefix(Engine& engine, const MovedUnit& moved) {
  for (const ItemDef* item : engine.items.all()) {
    const std::string& id = item->name;
    // The unit may stand anywhere in the id, not only in its prefix.
    if (!contains(id, moved.unit)) continue;

    // default:stone gives lumenwild:stone. In an id without a colon, npos + 1 wraps to 0 and the
    // whole id is kept.
    const std::string old_id = cat(moved.old_prefix, id.substr(id.find(':') + 1));
    engine.actions.register_alias(old_id, id);
    if (moved.both_ways) engine.actions.register_alias(id, old_id);
  }
}

}  // namespace

Compatibility::Compatibility(Engine& engine, Default&) {
  register_old_ids(engine.actions);
  for (const MovedUnit& moved : kMovedUnits) register_old_prefix(engine, moved);
  engine.log.print("[OK] Compatibility mod loaded");
}

}  // namespace hollowdeep::compatibility
