#include "mods/terramold/core/hiding.h"

namespace hollowdeep::terramold {
namespace {

constexpr std::string_view kPlaceholder = "terramold:placeholder", kHiddenName = "terramold_placeholder";

void rename(Map& map, NodePos pos, ContentId id) {
  Node node = map.get(pos);
  node.id = id;
  map.swap(pos, node);
}

// A place without meta of its own shares the record of its kind with the others, or a large region would take
// hundreds of bytes a node.
class Records {
 public:
  explicit Records(Map& map) : map_(map) {}

  void keep(NodePos pos, ContentId id) {
    // Written as one value, so that nodes which shared a record before go on sharing one.
    if (!map_.read_meta(pos).empty()) return map_.set_meta_text(pos, kHiddenName, map_.items().def(id).name);
    auto record = shared_.find(id);
    if (record == shared_.end()) record = shared_.emplace(id, SharedMeta(record_of(id))).first;
    map_.share_meta(pos, record->second);
  }

 private:
  NodeMeta record_of(ContentId id) const {
    NodeMeta meta(map_.items());
    meta.set(kHiddenName, map_.items().def(id).name);
    return meta;
  }

  Map& map_;
  std::map<ContentId, SharedMeta> shared_;
};

// Hides either the nodes of this kind or all the others, and counts those of this kind.
Count hide_by_kind(Map& map, const Area& region, ContentId kind, bool hide_these) {
  keep_loaded(map, region);
  const ContentId placeholder = map.items().id(kPlaceholder);
  Records records(map);
  Count found = 0;
  for (const NodePos pos : region) {
    const ContentId id = map.get(pos).id;
    found += id == kind;
    if (id == placeholder || (id == kind) != hide_these) continue;
    records.keep(pos, id);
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
    const NodeMeta& meta = map.read_meta(pos);
    const std::string name = meta.get(kHiddenName);
    if (name.empty()) continue;
    // A shared record is let go of, rather than copied only to be emptied.
    if (meta.fields().size() == 1 && meta.inventory().lists().empty())
      map.erase_meta(pos);
    else
      map.set_meta_text(pos, kHiddenName, "");
    rename(map, pos, map.items().id(name));
  }
  return Count(places.size());
}

}  // namespace hollowdeep::terramold
