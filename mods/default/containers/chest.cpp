/*
 * Holds what the chest kinds have in common: placing the node with its lid, the timer that looks
 * after the lid, and the right-click that opens it and shows the screen. The kinds differ in the
 * ChestKind row and in the function that builds their screen.
 */
#include "mods/default/containers/chest.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/containers/chest_lid.h"
#include "mods/default/forms/node_screen.h"
#include "mods/default/forms/pieces.h"

namespace hollowdeep {
namespace {

constexpr double kLidUpkeepFrom = 15;  // seconds after start-up

// The quarter turns that make a lid face someone who looks this way.
int facing_for(Vec3 look) {
  const double x = std::abs(look.x), y = std::abs(look.y), z = std::abs(look.z);
  if (x >= y && x >= z) return look.x > 0 ? 1 : 3;
  if (y >= z) return look.x > look.z ? 2 : 3;
  return look.z > 0 ? 2 : 0;
}

void set_up(Engine& engine, const ChestKind& kind, NodePos pos, const Player& placer) {
  const int dir = facing_for(placer.look_dir());
  if (add_lid(engine, kind, pos, dir)) {
    engine.map.meta(pos).set_int("dir", dir);
    engine.map.meta(pos).set_int("3d", 1);
  }
  // Started even when the lid could not be added, so that keep_up_lid can try again later.
  engine.map.start_timer(pos, 1);
}

}  // namespace

std::string chest_image(std::string_view look, std::string_view part) {
  return cat("textures_chests_", look, "_", part, ".png");
}

Form renew_chest_screen(Map& map, NodePos pos, ChestScreen screen) {
  Form form = screen(map, pos);
  map.meta(pos).set("formspect", form.text());
  return form;
}

// The callbacks hold `kind` by reference for as long as the node is registered, so a temporary row
// would leave them dangling.
NodeDef chest_from(Default& d, const ChestKind& kind, ChestScreen screen) {
  NodeDef def = node_from({kind.node, kind.description, {"trans.png"}, choppy(25000), 12}, node_sound_wood_defaults());
  def.drawtype = Drawtype::glasslike;
  def.param2 = Param2::facedir;
  def.light_passes = true;
  // The node's own tile shows nothing, so the item needs images of its own.
  def.wield_image = chest_image(kind.front, "front");
  def.inventory_image = inventory_cube(chest_image(kind.body, "top"), def.wield_image, chest_image(kind.body, "side"));

  def.after_place_node = [&d, &kind](NodePos pos, Player& placer, ItemStack&, const Pointed&) {
    set_up(d.engine, kind, pos, placer);
  };
  def.on_timer = [&d, &kind](NodePos pos, double) {
    // Until then the timer keeps running but leaves a missing lid alone.
    if (d.global_timer >= kLidUpkeepFrom) keep_up_lid(d.engine, kind, pos);
    return true;
  };
  def.on_rightclick = [&engine = d.engine, &kind, screen](NodePos pos, Node, Player& clicker, ItemStack&) {
    open_lid(engine, kind, pos);
    // The stored screen names the chest's position, and pistons and world editing carry it to other places.
    clicker.show_form(node_form_name(kind.lid, pos), renew_chest_screen(engine.map, pos, screen));
  };
  return def;
}

Form chest_lists(std::string_view location, std::string_view list) {
  return Form().list(location, list, {0, 0, 9, 3}).append(player_lists({0, 3.2}));
}

void log_chest_action(const Log& log, const Player& player, std::string_view deed, NodePos pos) {
  log.action(cat(player.name(), " ", deed, " at ", format_pos(pos)));
}

}  // namespace hollowdeep
