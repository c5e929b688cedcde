/*
 * Registers an idle and an active node for each kind of furnace, along with the rules for their
 * slots. Each furnace has two sets of lists, an ordinary track and one for ghosts, and the
 * viewer's state decides which is shown. The idle node creates the lists and shows its screen on a
 * click. The active node records the viewer and leaves the showing to its timer.
 * register_furnace_cycle receives the same screens as the nodes.
 */
#include "mods/default/containers/furnace.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/containers/containers.h"
#include "mods/default/containers/spill.h"
#include "mods/default/forms/node_screen.h"

namespace hollowdeep {
namespace {

struct FurnaceRow {
  FurnaceKind kind;
  std::string_view description, picture;
  int dig_rating, blast_resist, active_blast_resist;
  bool in_creative_inventory;
};

constexpr FurnaceRow kFurnaces[] = {
    {kStoneFurnace, "Stone Furnace", "stone", 35000 + wood_id, 15, 10, true},
    {kDesertFurnace, "Desert Stone Furnace", "desert", 20000 + wood_id, 18, 12, false},
};

// Both tracks are made at once, with one fuel, one source and four output slots each, so a ghost
// can use any furnace without further setup.
void construct(NodeMeta& meta, std::string_view screen) {
  meta.set("formspect", screen);
  meta.set("infotext", "Furnace");
  meta.set_int("percent", 0);
  for (const FurnaceTrack& track : {kOrdinaryTrack, kGhostTrack}) {
    meta.inventory().set_size(track.fuel, 1);
    meta.inventory().set_size(track.src, 1);
    meta.inventory().set_size(track.dst, 4);
  }
}

void show_screen(const Default& d, NodePos pos, Player& viewer) {
  const Form lists = furnace_lists(pos, d.isghost.has(viewer) ? kGhostTrack : kOrdinaryTrack);
  // The stored text is the part common to all viewers. The lists are added for each viewer, as
  // ghosts see other ones.
  viewer.show_form(node_form_name("default:furnace", pos), d.engine.map.read_meta(pos).get("formspect") + lists.text());
}

// A name that belongs to neither track counts as ordinary.
const FurnaceTrack& track_of(std::string_view list) {
  const bool ghostly = list == kGhostTrack.fuel || list == kGhostTrack.src || list == kGhostTrack.dst;
  return ghostly ? kGhostTrack : kOrdinaryTrack;
}

// Ghosts may reach both tracks, the living just the ordinary one.
bool may_reach(const Default& d, const Player& player, std::string_view list) {
  return !track_of(list).ghostly || d.isghost.has(player);
}

// How much of the stack may go into the list.
int admit(Default& d, const Player& player, NodePos pos, std::string_view list, const ItemStack& stack) {
  const FurnaceTrack& track = track_of(list);
  if (!may_reach(d, player, list)) return 0;
  if (list == track.src) return stack.count;
  if (list != track.fuel || d.engine.recipes.burn(stack).seconds == 0) return 0;

  NodeMeta& meta = d.engine.map.meta(pos);
  if (meta.inventory().is_empty(track.src)) meta.set("infotext", "Furnace is empty");
  return stack.count;
}

InventoryRules slot_rules(Default& d) {
  InventoryRules rules;
  rules.allow_put = [&d](const SlotChange& put) {
    const bool ghostly_fuel = put.list == kOrdinaryTrack.fuel && put.stack.name == "ghosts:ghostly_block";
    // The living may not burn ghostly blocks in the ordinary track. Everything else goes on to the
    // general rule.
    return ghostly_fuel && !d.isghost.has(put.player) ? 0 : admit(d, put.player, put.pos, put.list, put.stack);
  };
  rules.allow_move = [&d](const SlotMove& move) {
    // Both ends are checked: the player must be able to reach the list the stack leaves, and the
    // target must admit it.
    return may_reach(d, move.player, move.from_list) ? admit(d, move.player, move.pos, move.to_list, move.stack) : 0;
  };
  rules.allow_take = [&d](const SlotChange& take) {
    return may_reach(d, take.player, take.list) ? take.stack.count : 0;
  };
  // The service is looked up when something is taken, so it may be filled in after the furnaces
  // are registered.
  rules.on_take = [&d](const SlotChange& take) { d.services.on_furnace_craft(take.stack, take.player); };
  return rules;
}

NodeDef furnace_from(Default& d, const FurnaceRow& row, bool active) {
  NodeDef def = node_from({.id = active ? row.kind.active : row.kind.idle,
                           .description = row.description,
                           .dig = cracky(row.dig_rating),
                           .blast_resist = active ? row.active_blast_resist : row.blast_resist,
                           .drop = row.kind.idle},
                          node_sound_stone_defaults());
  const auto image = [&](std::string_view part) { return cat("blocks_furnaces_", row.picture, "_", part, ".png"); };
  const Tile top = image("top"), side = image("side");
  const Tile front = active ? Tile(image("fronts_on"), Tile::Animation{32, 32, 0.8}) : Tile(image("fronts_off"));
  def.tiles = {top, top, side, side, side, front};
  def.param2 = Param2::facedir;
  // The desert furnace is hidden in both states, the stone one just while it burns.
  if (active || !row.in_creative_inventory) def.groups.set("not_in_creative_inventory", 1);
  def.inventory = slot_rules(d);
  spill_when_dug(d.engine, def);
  return def;
}

NodeDef idle_furnace(Default& d, const FurnaceRow& row, const std::string& screen) {
  NodeDef def = furnace_from(d, row, false);
  // The screen text is copied into the callback, because the FurnaceScreens it comes from is local
  // to register_furnaces.
  def.on_construct = [&d, screen](NodePos pos) { construct(d.engine.map.meta(pos), screen); };
  def.on_rightclick = [&d](NodePos pos, Node, Player& clicker, ItemStack&) {
    // The name is recorded even though the screen is shown at once, so that the timer can find
    // this viewer if the furnace becomes active.
    add_viewer(d.engine.map, pos, clicker.name());
    show_screen(d, pos, clicker);
  };
  return def;
}

// Its screen is shown by the timer alone, which keeps it up to date.
NodeDef active_furnace(Default& d, const FurnaceRow& row) {
  NodeDef def = furnace_from(d, row, true);
  def.light_source = 12;
  def.on_rightclick = [&map = d.engine.map](NodePos pos, Node, Player& clicker, ItemStack&) {
    add_viewer(map, pos, clicker.name());
    // The viewer gets the screen when this timer fires, not on the click itself.
    map.start_timer(pos, 1);
  };
  def.on_timer = [&d](NodePos pos, double) {
    for (const std::string& name : viewers(d.engine.map, pos))
      if (Player* viewer = d.engine.objects.player(name)) show_screen(d, pos, *viewer);
    return true;
  };
  return def;
}

}  // namespace

void register_furnaces(Default& d) {
  const FurnaceScreens screens;
  for (const FurnaceRow& row : kFurnaces) {
    register_node(d.engine, idle_furnace(d, row, screens.inactive()));
    register_node(d.engine, active_furnace(d, row));
  }
  register_furnace_cycle(d.engine, screens);
}

}  // namespace hollowdeep
