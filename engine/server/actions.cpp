/*
 * Implements the default digging, placing, blasting and eating, and hands them out as the slots
 * that builtin_actions() fills. The functions reach one another's work through engine.actions
 * where a slot exists for it, so a replaced slot also takes effect inside the other defaults.
 * Placing runs in a fixed order: find a free cell, ask may_place, choose the facing, set the node,
 * and only then take from the stack, so that a refusal costs nothing.
 */
#include "engine/server/actions.h"

#include "engine/server/engine.h"
#include "engine/server/rightclick.h"

namespace hollowdeep {
namespace {

// Works on a copy of the wielded stack, which must be written back at the end for the wear to
// count. An item's own after_use replaces the wear by groups.
void wear_by_digging(Engine& engine, Player& player, Node node) {
  ItemStack tool = player.wielded();
  const ItemDef* def = engine.items.find(tool.name);
  if (!def) return;
  if (def->after_use) {
    def->after_use(tool, player, node);
  } else if (def->tool_capabilities) {
    for (const auto& [group, capability] : def->tool_capabilities->groups) {
      // Only the first capability that has limited uses and a time for the node's rating wears the
      // tool. The division rounds down, and the 1 makes up for it: with a maximum of 100 and 30
      // uses, each dig would add 4, so the 30 digs add up to more than the maximum.
      if (capability.uses == 0 || !capability.times.contains(engine.items.def(node).groups[group])) continue;
      tool.add_wear(kMaxWear / capability.uses + 1);
      break;
    }
  }
  player.set_wielded(tool);
}

// The digger may be null or no player. Then can_dig is not asked, no tool wears, and the drops
// appear at the node instead of going to someone.
void dig_node(Engine& engine, NodePos pos, Node node, Object* digger) {
  const NodeDef& def = engine.items.def(node);
  Player* player = as_player(digger);
  if (!def.diggable || (player && def.can_dig && !def.can_dig(pos, *player))) return;

  // Chosen before the tool wears, so the drops depend on the tool that did the digging even if
  // this dig changes it.
  const auto drops = engine.items.node_drops(def.name, player ? player->wielded().name : "", engine.random);
  if (player) wear_by_digging(engine, *player, node);
  // Copied before the node goes, because the after-dig action below is given what the node held.
  const NodeMeta old_meta = engine.map.read_meta(pos);
  engine.actions.remove_node(pos);
  for (const std::string& drop : drops)
    player ? engine.give_or_drop(*player, drop) : void(engine.actions.spawn_item(pos, drop));
  if (def.after_dig_node) def.after_dig_node(pos, node, old_meta, digger);
  engine.hooks.node_dug.run(pos, node, digger);
}

void place_item(Engine& engine, ItemStack& stack, Player& player, const Pointed& pointed) {
  if (!player.controls.sneak && run_rightclick_action(engine.map, stack, player, pointed)) return;
  if (engine.items.find_node(stack.name)) engine.actions.place_node(stack, &player, pointed, std::nullopt);
}

// Empty when no node is pointed at, or when neither cell is both loaded and buildable-to.
std::optional<NodePos> free_cell(const Map& map, const Pointed& pointed) {
  if (!pointed.is_node()) return std::nullopt;
  for (const NodePos pos : {pointed.under, pointed.above})
    if (map.is_loaded(pos) && map.def(pos).buildable_to) return pos;
  return std::nullopt;
}

// A wall mount points from the free cell towards its support: under (0,0,0) and above (0,1,0) give
// (0,-1,0), the floor. A facedir node looks along the line from the placer to the cell, and
// without a placer it stays at 0.
int natural_param2(const NodeDef& def, Object* placer, const Pointed& pointed) {
  if (def.param2 == Param2::wallmounted) return dir_to_wallmounted(pointed.under - pointed.above);
  if (def.param2 == Param2::facedir && placer) return dir_to_facedir(pointed.above.centre() - placer->pos());
  return 0;
}

bool put_down(Engine& engine, NodePos pos, const NodeDef& def, int param2) {
  if (!engine.map.set(pos, Node{def.id, 0, std::uint8_t(param2)})) return false;
  engine.effects.play({.name = def.sounds.place.name, .pos = pos, .gain = def.sounds.place.gain});
  return true;
}

std::optional<NodePos> place_node(Engine& engine, ItemStack& stack, Object* placer, const Pointed& pointed,
                                  std::optional<int> param2) {
  const NodeDef* def = stack.empty() ? nullptr : engine.items.find_node(stack.name);
  const auto pos = free_cell(engine.map, pointed);
  if (!def || !pos) return std::nullopt;
  Player* player = as_player(placer);
  if (player && !engine.actions.may_place(*player, *pos)) return std::nullopt;

  // Read before put_down() overwrites it, since the hooks are told what stood there.
  const Node replaced = engine.map.get(*pos);
  const int turn = param2 ? *param2 : natural_param2(*def, placer, pointed);
  if (!put_down(engine, *pos, *def, turn)) return std::nullopt;
  if (player) {
    if (def->after_place_node)
      engine.log.guard("after-place action", [&] { def->after_place_node(*pos, *player, stack, pointed); });
    engine.hooks.node_placed.run({*pos, Node{def->id, 0, std::uint8_t(turn)}, replaced, *player, stack, pointed});
  }
  // Taken last, so the after-place action and the hooks are handed the stack before this item
  // leaves it.
  stack.take();
  return pos;
}

// The facing whose top points out of the given face.
int facing_out_of(NodePos face) {
  // Each top has four turns, so its index times 4 is the facing: (1,0,0) is at index 3 and gives
  // 12. A direction that is not in the table yields index 6, which the remainder turns into 0,
  // upright.
  constexpr NodePos kTops[] = {{0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}};
  return 4 * int((std::find(std::begin(kTops), std::end(kTops), face) - kTops) % 6);
}

// Lying against a wall, with its top facing out of it; upright on a floor, or hanging from a ceiling. A sneaking placer
// swaps lying and standing: upright against a wall, and lying along the look on a floor or a ceiling.
int rotated_facing(const Player& player, const Pointed& pointed, NodePos pos) {
  const NodePos face = pointed.above - pointed.under;
  // What takes the place of the pointed node stands on whatever held that one.
  const bool on_floor = pos == pointed.under || face.y > 0, on_ceiling = !on_floor && face.y < 0;
  const bool on_wall = !on_floor && !on_ceiling;
  const int look = dir_to_facedir(player.look_dir());
  // The node lies when exactly one of "on a wall" and "sneaking" holds. On a wall with face
  // (1,0,0) and no sneaking it gets 12; on a floor while sneaking its top points back towards the
  // player.
  if (on_wall != player.controls.sneak) return facing_out_of(on_wall ? face : -facedir_to_dir(look));
  // Standing: a ceiling gives the top (0,-1,0), index 5 and so facing 20, while a floor or a
  // sneaked wall placement keeps the turn of the look.
  return on_ceiling ? facing_out_of(face) : look;
}

void rotate_and_place(Engine& engine, ItemStack& stack, Player& player, const Pointed& pointed) {
  if (!player.controls.sneak && run_rightclick_action(engine.map, stack, player, pointed)) return;
  const NodeDef* def = stack.empty() ? nullptr : engine.items.find_node(stack.name);
  const auto pos = free_cell(engine.map, pointed);
  if (!def || !pos || !engine.actions.may_place(player, *pos)) return;

  const bool placed = put_down(engine, *pos, *def, rotated_facing(player, pointed, *pos));
  if (placed && !engine.settings.is_on("creative_mode")) stack.take();
}

// Null when the spawn yields no ItemEntity.
ItemEntity* spawn_item(Engine& engine, Vec3 pos, const ItemStack& stack) {
  auto* entity = as<ItemEntity>(engine.objects.spawn(ItemEntity::kName, pos));
  if (entity) entity->set_item(stack);
  return entity;
}

void blast_node(Engine& engine, NodePos pos) {
  if (withstands_blast(engine.map, pos)) return;
  // Spilled before the removal, while the lists can still be read at this place.
  spill_lists(engine, pos, engine.map.read_meta(pos));
  engine.actions.remove_node(pos);
}

ItemAction item_eat(Engine& engine, int points, std::string_view replacement) {
  // The action keeps a reference to the engine, which must outlive it. With a stack of 3, two stay
  // and the replacement is given or dropped; with a stack of 1, the replacement takes over the
  // emptied stack.
  return [&engine, points, left = ItemStack(replacement)](ItemStack& stack, Player& eater, const Pointed&) {
    // Copied because the stack may be a different item by the time the cause is reported.
    const std::string eaten = stack.name;
    if (stack.take().empty()) return;
    if (stack.empty())
      stack = left;
    else if (!left.empty())
      engine.give_or_drop(eater, left);
    eater.set_hp(eater.hp() + points, {.cause = "food", .by = std::string(eaten)});
  };
}

}  // namespace

Actions builtin_actions(Engine& engine) {
  // std::ref keeps bind_front from copying the engine; the slots therefore hold a reference to it.
  const auto bound = [&engine](auto action) { return std::bind_front(action, std::ref(engine)); };
  return {
      .dig_node = bound(dig_node),
      .place_item = bound(place_item),
      .place_node = bound(place_node),
      .rotate_and_place = bound(rotate_and_place),
      .may_place = [](Player&, NodePos) { return true; },
      .may_alter = [](Player&, NodePos) { return true; },
      .may_set_unattended = [](NodePos) { return true; },
      .may_take_unattended = [](NodePos) { return true; },
      .remove_node = [&engine](NodePos pos) { engine.map.set(pos, Node{kAir}); },
      .blast_node = bound(blast_node),
      .spawn_item = bound(spawn_item),
      .register_alias = [&engine](std::string_view alias,
                                  std::string_view target) { engine.items.add_alias(alias, target); },
      .item_eat = bound(item_eat),
  };
}

bool withstands_blast(const Map& map, NodePos pos) {
  const NodeDef& def = map.def(pos);
  if (def.withstands_blasts) return true;
  // An unguarded node never needs its meta read. For a guarded one, a list without slots counts as
  // empty.
  if (!def.inventory.guarded) return false;
  const auto holds_an_item = [](const Inventory::List& list) {
    return !std::ranges::all_of(list.slots, &ItemStack::empty);
  };
  return std::ranges::any_of(map.read_meta(pos).inventory().lists(), holds_an_item);
}

void spill_lists(Engine& engine, NodePos pos, const NodeMeta& meta) {
  // Sideways offsets within half a node of the centre; the height is not scattered.
  const auto scatter = [&] { return engine.random.between(-5, 5) / 10.0; };
  for (const Inventory::List& list : meta.inventory().lists())
    for (const ItemStack& stack : list.slots)
      if (!stack.empty()) engine.actions.spawn_item(pos.centre() + Vec3{scatter(), 0, scatter()}, stack);
}

}  // namespace hollowdeep
