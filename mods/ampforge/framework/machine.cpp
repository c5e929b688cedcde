/*
 * Holds what machines share: the base definition, the idle and active twins, the set-up of a new
 * node and the rule on digging. A definition starts in `machine_from`, and `active_form` derives
 * the twin from the finished idle one. At run time `show_working` finds the twin by its id and
 * swaps the node in place, so that its slots and energy survive.
 */
#include "mods/ampforge/framework/machine.h"

#include "mods/ampforge/framework/slots.h"
#include "mods/default/forms/sort_inv.h"

namespace hollowdeep::ampforge {
namespace {

constexpr std::string_view kActiveSuffix = "_active";
constexpr int kComponentSlots = 4;

}  // namespace

// The callbacks keep a reference to `a`, so it must outlive the definition. The dig test searches
// the lists itself, as it needs the name of the full one for the digger's message.
NodeDef machine_from(Ampforge& a, const NodeRow& row, std::string_view summary, const NodeSounds& sounds) {
  NodeDef def = node_from(row, sounds);
  def.groups.set("energy", 1);
  document(def, summary);
  def.inventory = machine_inventory_rules(a);
  def.can_dig = [&a](NodePos pos, Player& digger) {
    const std::optional<std::string> full = list_to_empty(a.map, pos);
    if (full)
      digger.quiet_outcome =
          cat("a machine is dug only once its lists but main are empty; its ", *full, " holds items: `move` them out");
    return !full;
  };
  def.on_receive_fields = [&a](NodePos, const Fields& fields, Player& sender) {
    sort_inv(a.default_, {sender, "", fields});
  };
  return def;
}

void face_placer(NodeDef& def) {
  def.param2 = Param2::facedir;
  def.legacy_facedir_simple = true;
}

std::vector<Tile> front_tiles(std::string_view side, Tile front) { return {side, side, side, side, side, front}; }

// Copies the idle definition as it is now, so whatever is added to that later is missing from the
// twin. `tiles` must not be empty; its last entry is the front, as `front_tiles` lays it out.
NodeDef active_form(const NodeDef& idle, Tile front) {
  NodeDef def = idle;
  def.name += kActiveSuffix;
  def.drop = idle.name;
  def.groups.set("not_in_creative_inventory", 1);
  def.tiles.back() = std::move(front);
  return def;
}

bool is_active_form(std::string_view node) { return contains(node, kActiveSuffix); }

// Costs little when the state has not changed, so a run can call it freely. The twin's id is the
// name with the suffix added, or cut off at the suffix.
void show_working(Map& map, NodePos pos, bool working) {
  const std::string& name = map.name(pos);
  if (is_active_form(name) == working) return;
  const std::string twin = working ? cat(name, kActiveSuffix) : name.substr(0, name.find(kActiveSuffix));
  if (map.items().find_node(twin)) ampforge_hacky_swap_node(map, pos, twin);
}

void ampforge_hacky_swap_node(Map& map, NodePos pos, std::string_view node) {
  if (map.is(pos, node)) return;
  // Starting from a copy of the node and changing the id alone is what keeps the facing.
  Node swapped = map.get(pos);
  swapped.id = map.items().id(node);
  map.swap(pos, swapped);
  map.meta(pos).set("infotext", ampforge_create_infotext(node));
}

// "ampforge:scuba_gear" becomes "scuba gear". Without a colon `find` gives npos, and npos + 1
// wraps to 0, so the whole name is used.
std::string ampforge_create_infotext(std::string_view node) {
  return replace_all(node.substr(node.find(':') + 1), "_", " ");
}

// 0 gives +x, 1 gives -z and 2 gives -x; 3 and anything out of range give +z.
NodePos param22dir(int param2) {
  constexpr NodePos kFronts[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
  return param2 >= 0 && param2 < std::ssize(kFronts) ? kFronts[param2] : NodePos{0, 0, 1};
}

void on_construct(Map& map, NodePos pos) {
  NodeMeta& meta = map.meta(pos);
  meta.set("infotext", ampforge_create_infotext(map.name(pos)));
  meta.inventory().set_size("components", kComponentSlots);
  meta.set_int("stress", 0);
}

bool can_dig(const Map& map, NodePos pos) { return !list_to_empty(map, pos); }

// `main` is passed over, so items left there do not hold up digging.
std::optional<std::string> list_to_empty(const Map& map, NodePos pos) {
  const Inventory& inventory = map.read_meta(pos).inventory();
  for (const Inventory::List& list : inventory.lists())
    if (list.name != "main" && !inventory.is_empty(list.name)) return list.name;
  return std::nullopt;
}

}  // namespace hollowdeep::ampforge
