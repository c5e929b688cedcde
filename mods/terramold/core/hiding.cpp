#include "mods/terramold/core/hiding.h"

namespace hollowdeep::terramold {
namespace {

constexpr std::string_view kPlaceholder = "terramold:placeholder", kHiddenName = "terramold_placeholder";

void rename(Map& map, NodePos pos, ContentId id) {
  Node node = map.get(pos);
  node.id = id;
  map.swap(pos, node);
}

// Hides either the nodes of this kind or all the others, and counts those of this kind.
Count hide_by_kind(Map& map, const Area& region, ContentId kind, bool hide_these) {
  keep_loaded(map, region);
  const ContentId placeholder = map.items().id(kPlaceholder);
  Count found = 0;
  for (const NodePos pos : region) {
    const ContentId id = map.get(pos).id;
    found += id == kind;
    if (id == placeholder || (id == kind) != hide_these) continue;
    map.meta(pos).set(kHiddenName, map.name(pos));
    rename(map, pos, placeholder);
  }
  return found;
}

}  // namespace

void register_placeholder(Engine& engine) {
  NodeDef def;
  def.drawtype = Drawtype::airlike;
  def.light_passes = def.sunlight_propagates = true;
  def.diggable = def.walkable = false;
  def.groups = {{"not_in_creative_inventory", 1}};
  engine.items.register_node(kPlaceholder, def);
}

Count hide(Map& map, const Area& region) {
  hide_by_kind(map, region, kAir, false);
  return region.volume();
}

Count suppress(Map& map, const Area& region, ContentId node) {
  return node == map.items().id(kPlaceholder) ? 0 : hide_by_kind(map, region, node, true);
}

Count highlight(Map& map, const Area& region, ContentId node) { return hide_by_kind(map, region, node, false); }

Count restore(Map& map, const Area& region) {
  keep_loaded(map, region);
  const auto places = map.find_in(region, map.items().nodes({std::string(kPlaceholder)}));
  for (const NodePos pos : places) {
    const std::string name = map.read_meta(pos).get(kHiddenName);
    if (name.empty()) continue;
    map.meta(pos).set(kHiddenName, "");
    rename(map, pos, map.items().id(name));
  }
  return Count(places.size());
}

}  // namespace hollowdeep::terramold
