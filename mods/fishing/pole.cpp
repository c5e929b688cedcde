/*
 * Gives the fishing pole its two actions: casting into water and standing as a decoration. Both
 * check the pointed node first and leave the pole as it is if the target does not fit. A cast
 * marks the button as held, takes the bait and passes on to the bobber code; a step hook clears
 * the mark when the button is up, which lets a later click reel in.
 */
#include "mods/fishing/pole.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/functions/sounds.h"
#include "mods/fishing/bobber.h"

namespace hollowdeep::fishing {
namespace {

constexpr int kCasts = 29;

constexpr ItemRow kPole{"fishing:pole", "Fishing Pole", "textures_fishing_pole.png", {diggy(500)}};
constexpr char kWieldImage[] = "textures_fishing_pole.png^[transformFXR270";
constexpr NodeRow kStandingPole{
    "fishing:pole_deco",
    "Fishing Pole",
    {"trans.png", "trans.png", "blocks_fishing_pole.png", "blocks_fishing_pole.png^[transformFX"},
    cutty(2000),
    0,
    {{"not_in_creative_inventory", 1}}};

bool is_fishing_water(const Map& map, NodePos pos) {
  return map.is(pos, "default:liquid_water_source") || map.is(pos, "default:liquid_water_flowing");
}

void cast(Fishing& fishing, ItemStack& pole, Player& angler, const Pointed& pointed) {
  if (!pointed.is_node() || !is_fishing_water(fishing.engine.map, pointed.under)) return;
  // Set before the bait is looked up, so the button counts as held even if nothing is cast.
  fishing.pused.set(angler);
  // With the pole in slot 3, the bait is looked for in slot 4.
  const Bait* bait = find_bait(angler.inventory.get("main", angler.wield_slot() + 1).name);
  if (!bait) return;

  angler.inventory.remove("main", bait->item);
  fishing.engine.effects.play({.name = "fishing_bobber2", .pos = pointed.under, .gain = 0.5});
  cast_bobber(fishing, angler, *bait, pointed.under);
  // Each cast uses up about one part in 29 of a pole's life. With the setting off, the stack is
  // replaced by one made from the plain id.
  if (fishing.WEAR_OUT)
    pole.add_wear(kMaxWear / kCasts);
  else
    pole = kPole.id;
}

void set_down(Engine& engine, ItemStack& pole, Player& angler, const Pointed& pointed) {
  Map& map = engine.map;
  // Matches part of the name, so "default:liquid_water_source" and the flowing form are both
  // turned down.
  if (!pointed.is_node() || contains(map.name(pointed.under), "water_")) return;
  if (!map.def(pointed.above).buildable_to || !engine.actions.may_place(angler, pointed.above)) return;
  // If the map refuses the node, the player keeps the pole.
  if (!map.set(pointed.above, kStandingPole.id, dir_to_facedir(angler.look_dir()))) return;
  // The wear is read before the pole is taken from the stack.
  map.meta(pointed.above).set_int("wear", pole.wear);
  pole.take();
}

// A flat picture that leans half a node out of its cell.
NodeDef standing_pole() {
  NodeDef def = node_from(kStandingPole, node_sound_wood_defaults());
  def.inventory_image = kPole.image;
  def.wield_image = kWieldImage;
  def.drawtype = Drawtype::nodebox;
  def.node_box.fixed = {{{0, -0.5, 0}, {0, 0.5, 1}}};
  // The picture itself has no thickness, so the box for pointing is widened to 1/16 of a node.
  def.selection_box.fixed = {{{-1.0 / 32, -0.5, 0}, {1.0 / 32, 0.5, 1}}};
  def.param2 = Param2::facedir;
  def.light_passes = true;
  def.walkable = false;
  return def;
}

}  // namespace

void register_pole(Fishing& fishing) {
  Engine& engine = fishing.engine;
  ItemDef def = item_from(kPole);
  def.wield_image = kWieldImage;
  // Needed for casting: it lets the pointer stop at water instead of passing through to the
  // bottom.
  def.liquids_pointable = true;
  // std::ref makes the callback share the one Fishing object, with its flags, instead of copying
  // it.
  def.on_place = std::bind_front(cast, std::ref(fishing));
  def.on_use = std::bind_front(set_down, std::ref(engine));
  engine.items.register_tool(kPole.id, std::move(def));
  register_node(engine, standing_pole());

  engine.hooks.step.add([&fishing](double) {
    for (const Player* player : fishing.engine.objects.players())
      if (!player->controls.RMB) fishing.pused.erase(*player);
  });
}

}  // namespace hollowdeep::fishing
