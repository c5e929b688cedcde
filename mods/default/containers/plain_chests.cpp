/*
 * Defines the wooden and the dungeon chest, which have no owner and share one builder for screen,
 * list and spilling. Only the wooden one gets handlers that log slot changes here.
 */
#include "mods/default/blocks/node_rows.h"
#include "mods/default/containers/chest.h"
#include "mods/default/containers/containers.h"
#include "mods/default/containers/spill.h"
#include "mods/default/forms/pieces.h"

namespace hollowdeep {
namespace {

Form plain_screen(const Map&, NodePos pos) {
  return Frame(9, 7.2).form().append(sort_buttons()).append(chest_lists(node_inventory(pos), "main"));
}

NodeDef plain_chest(Default& d, const ChestKind& kind) {
  NodeDef def = chest_from(d, kind, plain_screen);
  // The list gets its size before the screen that displays it is renewed.
  def.on_construct = [&map = d.engine.map](NodePos pos) {
    NodeMeta& meta = map.meta(pos);
    meta.inventory().set_size("main", kChestSize);
    meta.set("infotext", "Chest");
    renew_chest_screen(map, pos, plain_screen);
  };
  // This assigns after_dig_node outright, so a handler set on the definition earlier would be
  // replaced; wrap it if one is needed.
  spill_when_dug(d.engine, def);
  return def;
}

}  // namespace

void register_plain_chests(Default& d) {
  const auto logs = [&log = d.engine.log](std::string_view deed) {
    // The deed is held as a view in the stored handler, so it has to be a literal or something
    // that lives as long.
    return [&log, deed](const auto& change) { log_chest_action(log, change.player, deed, change.pos); };
  };
  NodeDef wooden = plain_chest(d, kWoodenChest);
  wooden.inventory.on_move = logs("moves stuff in chest");
  wooden.inventory.on_put = logs("moves stuff to chest");
  wooden.inventory.on_take = logs("takes stuff from chest");

  register_node(d.engine, wooden);
  register_node(d.engine, plain_chest(d, kDungeonChest));
}

}  // namespace hollowdeep
