/*
 * Keeps in a full cube's meta the sum of what its sources give and the list of those sources, and
 * sets the cube's level from that sum.
 */
#include "engine/base/binding.h"
#include "mods/gstone/parts.h"

namespace hollowdeep::gstone {
namespace {

// The sources that count towards the block's `strong`.
std::vector<NodePos> listed_sources(const NodeMeta& meta) {
  std::vector<NodePos> sources;
  if (const auto value = notation::deserialize(meta.get("powered"))) notation::decode(*value, sources);
  return sources;
}

}  // namespace

void Gstone::power(NodePos from, NodePos to, int amount) {
  if (!is_full_cube(engine.map.def(to))) return;
  std::vector<NodePos> sources = listed_sources(engine.map.read_meta(to));
  const bool adding = amount > 0, was_listed = std::erase(sources, from) > 0;
  // A source counts once: adding a listed one or withdrawing an unlisted one stores nothing, as
  // only the local list was edited.
  if (adding == was_listed) return;
  if (adding) sources.push_back(from);

  NodeMeta& meta = engine.map.meta(to);
  const int strong = std::max(0, to_int(double(meta.get_int("strong")) + amount));
  // Sum and list are stored before set_level(), which wakes neighbours that read them.
  meta.set_int("strong", strong);
  meta.set("powered", notation::serialize(notation::encode(sources)));

  if (!adding) {
    // With two sources of kStrong each, withdrawing one leaves kStrong, so the level stays.
    if (strong < kStrong) set_level(to, 0, true);
  } else if (strong <= kStrong) {
    set_level(to, kFullLevel, true);
  } else if (amount == kStrong) {
    set_level(to, kFullLevel);
  }
}

}  // namespace hollowdeep::gstone
