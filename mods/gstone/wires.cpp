/*
 * Lays dust from the hand as wire and keeps each wire's form in step with the signal it gets. The
 * unlit form's callback lights the wire when it finds a level, and the lit form's puts it out when
 * the level is gone. A change of form also gives weak power to the block below or takes it back,
 * and so does the loss of a wire.
 */
#include "engine/server/rightclick.h"
#include "mods/gstone/parts.h"

namespace hollowdeep::gstone {
namespace {

constexpr std::string_view kDust = "gstone:dust", kOff = "gstone:dust_off", kOn = "gstone:dust_on";

NodeDef wire_from(Gstone& gstone, std::string_view id, std::string_view state) {
  NodeDef def =
      part_from({id, "", {}, diggy(3000), 0, {kAttached, kHidden}, kDust}, Drawtype::wirelike, node_sound_defaults());
  for (const char* shape : {"", "_line", "_curved", "_t", "_x"})
    def.tiles.push_back(cat("textures_gstone_", state, shape, ".png"));
  def.walkable = false;
  def.selection_box = standing_box(1, 3.0 / 16);
  def.after_destruct = [&gstone](NodePos pos, Node) {
    gstone.set_level(pos, 0, true);
    gstone.power(pos, pos.below(), -kWeak);
  };
  return def;
}

void lay_wire(Engine& engine, ItemStack& stack, Player& player, const Pointed& pointed) {
  if (run_rightclick_action(engine.map, stack, player, pointed)) return;
  if (!pointed.is_node() || !engine.map.def(pointed.under).registered) return;
  // Dust is an item and not a node, so a stack of unlit wire of the same size is placed for it.
  // The dust then pays what that stack lost: of 12, one is laid, 11 are left and 12 - 11 = 1 is
  // taken. If nothing was placed, the difference is 0.
  ItemStack wires{kOff, stack.count};
  engine.actions.place_item(wires, player, pointed);
  stack.take(stack.count - wires.count);
}

}  // namespace

void register_wires(Gstone& gstone) {
  Engine& engine = gstone.engine;
  const ContentId off_id = engine.items.id(kOff), on_id = engine.items.id(kOn);

  ItemDef dust = item_from({kDust, "greenStone Dust", "items_dusts_green.png"});
  dust.on_place = std::bind_front(lay_wire, std::ref(engine));
  register_item(engine, dust);

  NodeDef off = wire_from(gstone, kOff, "off");
  update_when_placed(off, [&gstone, off_id, on_id](NodePos pos) {
    const int level = gstone.get_level(pos);
    if (level == 0) return;
    gstone.set_level(pos, level);
    if (gstone.switch_form(pos, off_id, on_id)) gstone.power(pos, pos.below(), kWeak);
  });
  register_node(engine, off);

  NodeDef on = wire_from(gstone, kOn, "on");
  on.light_source = 7;
  on.extras.set(Member{[&gstone, off_id, on_id](NodePos pos) {
    const int level = gstone.get_level(pos);
    gstone.set_level(pos, level, level == 0);
    // A change between two levels above 0 stops short of this: the wire stays lit and the block
    // below keeps its power.
    if (level == 0 && gstone.switch_form(pos, on_id, off_id)) gstone.power(pos, pos.below(), -kWeak);
  }});
  register_node(engine, on);
}

}  // namespace hollowdeep::gstone
