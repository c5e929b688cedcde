/*
 * Defines the locked and the shared chest from one table, whose rows differ in size, screen,
 * wording and who may use or dig them. Construction sets up the list and the screen, and placing
 * then records the owner in the meta. From there on, slot changes and digging are checked against
 * that owner and, for the shared chest, against the user list kept in the same meta. A refusal
 * leaves its reason in the player's quiet_outcome.
 */
#include "mods/default/containers/owned_chests.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/containers/chest.h"
#include "mods/default/containers/containers.h"
#include "mods/default/forms/pieces.h"
#include "mods/default/functions/on_moved.h"

namespace hollowdeep {
namespace {

// anyone_digs also picks the wording of refusals in slot_rules() and decides whether the node gets
// StaysPut, so a new row has to suit those uses too.
struct OwnedChest {
  const ChestKind& kind;
  std::string_view infotext, owner_is;
  int size;
  bool (*may_use)(const NodeMeta&, const Player&);
  ChestScreen screen;
  bool anyone_digs;
};

constexpr OwnedChest kOwnedChests[] = {
    {kLockedChest, "Locked chest", "owned by", kChestSize, has_locked_chest_privilege, get_locked_chest_formspec,
     false},
    {kSharedChest, "Shared chest", "owner is", 36, has_shared_chest_privilege, get_shared_chest_formspec, true},
};

Form unlock_screen() {
  return Form(2, 0.8)
      .listcolors({"#77777700", "#cccccc00", "#33333300", "#55555500", "#dddddd00"})
      .button({0, 0, 2, 1}, "open", "Unlock");
}

// The handlers keep a reference to the chest row, so it must live as long as the node definition.
// The rows of kOwnedChests do; a temporary would not.
InventoryRules slot_rules(Engine& engine, const OwnedChest& chest) {
  // Serves puts, takes and moves alike, since each change carries a position, a player and a
  // stack. The result is the number of items let through: the whole stack or 0, never a part of
  // it.
  const auto allowed = [&map = engine.map, &chest](const auto& change) {
    const NodeMeta& meta = map.read_meta(change.pos);
    if (chest.may_use(meta, change.player)) return change.stack.count;
    const std::string owner = meta.get("owner");
    change.player.quiet_outcome =
        owner.empty() ? cat("the chest at ", format_pos(change.pos), " has no owner, and only an owner uses it")
                      : cat("the chest at ", format_pos(change.pos), " is ", owner, "'s",
                            chest.anyone_digs ? ", and only its owner and the users it lists use it"
                                              : ", and only its owner uses it");
    return 0;
  };
  // The views are kept inside the returned handler, so pass string literals. "put" and "in a
  // chest" with a stack of default:stone log "put default:stone in a chest".
  const auto logs = [&log = engine.log](std::string_view verb, std::string_view where) {
    return [&log, verb, where](const SlotChange& change) {
      log_chest_action(log, change.player, cat(verb, " ", change.stack.name, " ", where), change.pos);
    };
  };
  return {
      .allow_put = allowed,
      .allow_take = allowed,
      .allow_move = allowed,
      .on_put = logs("put", "in a chest"),
      .on_take = logs("took", "from a chest"),
      .on_move =
          [&log = engine.log](const SlotMove& move) {
            log_chest_action(log, move.player, "rearranged stuff in a chest", move.pos);
          },
      .guarded = true,
  };
}

NodeDef owned_chest(Default& d, const OwnedChest& chest) {
  Map& map = d.engine.map;
  NodeDef def = chest_from(d, chest.kind, chest.screen);
  def.inventory = slot_rules(d.engine, chest);

  // No owner is known yet at this point. "locked" is set before the screen is renewed, because the
  // screen functions read it to choose between the contents and the lone button.
  def.on_construct = [&map, &chest](NodePos pos) {
    NodeMeta& meta = map.meta(pos);
    meta.inventory().set_size("main", chest.size);
    meta.set("infotext", chest.infotext);
    meta.set_int("locked", 0);
    renew_chest_screen(map, pos, chest.screen);
  };
  // set_up takes the handler that chest_from() left, before the assignment replaces it, and runs
  // it once the owner and the infotext are in place. Without that call the earlier handler would
  // be lost.
  def.after_place_node = [&map, &chest, set_up = def.after_place_node](NodePos pos, Player& placer, ItemStack& stack,
                                                                       const Pointed& pointed) {
    map.meta(pos).set("owner", placer.name());
    map.meta(pos).set("infotext", cat(chest.infotext, " (", chest.owner_is, " ", placer.name(), ")"));
    set_up(pos, placer, stack, pointed);
  };
  // Digging needs both an empty "main" and the right to dig. The missing right is reported first,
  // and for an owned chest that message also mentions the contents, so the owner's rule and the
  // emptiness rule are told together.
  def.can_dig = [&map, &chest](NodePos pos, Player& digger) {
    const NodeMeta& meta = map.read_meta(pos);
    const bool empty = meta.inventory().is_empty("main"), may_dig = chest.anyone_digs || chest.may_use(meta, digger);
    const std::string owner = meta.get("owner");
    if (!may_dig && owner.empty()) {
      // Set by the operator rather than placed: it has nobody to answer to, and so nobody who may dig it.
      digger.quiet_outcome = cat("the chest at ", format_pos(pos), " has no owner, and only an owner digs it");
    } else if (!may_dig) {
      digger.quiet_outcome = cat("the chest at ", format_pos(pos), " is ", owner, "'s, and only its owner digs it",
                                 empty ? "" : ", once it is empty");
    } else if (!empty) {
      digger.quiet_outcome =
          cat("the chest at ", format_pos(pos), " is dug only once it is empty, and its main holds items");
    }
    return empty && may_dig;
  };
  // Only its owner digs a locked chest: a piston of another's brings it under no miner of hers to dig it for him.
  if (!chest.anyone_digs) def.extras.set(StaysPut{});
  return def;
}

}  // namespace

bool has_locked_chest_privilege(const NodeMeta& meta, const Player& player) {
  return meta.get("owner") == player.name();
}

// The owner has access without being listed, so removing every name from the list does not shut
// the owner out.
bool has_shared_chest_privilege(const NodeMeta& meta, const Player& player) {
  return has_locked_chest_privilege(meta, player) || std::ranges::count(shared_chest_users(meta), player.name()) > 0;
}

// Missing or unreadable data yields an empty list, and entries that are not strings are skipped.
std::vector<std::string> shared_chest_users(const NodeMeta& meta) {
  std::vector<std::string> users;
  const notation::Value stored = notation::deserialize(meta.get("shared")).value_or(notation::Value());
  if (const notation::Table* table = stored.table())
    for (const notation::Value& user : table->list())
      if (user.string()) users.push_back(*user.string());
  return users;
}

// Replaces the whole list. To add or remove one name, read the users, change the vector and write
// it back.
void set_shared_chest_users(NodeMeta& meta, std::span<const std::string> users) {
  meta.set("shared", notation::serialize(notation::Table::of({users.begin(), users.end()}, {})));
}

// "locked" only changes what is drawn. Slot changes are decided by the may_use check in
// slot_rules(), which does not look at it.
Form get_locked_chest_formspec(const Map& map, NodePos pos) {
  if (map.read_meta(pos).get_int("locked") != 0) return unlock_screen();
  return Frame(9, 8.2)
      .form()
      .append(sort_buttons())
      .append(chest_lists(node_inventory(pos), "main"))
      .button({7, 7.5, 2, 1}, "open", "Lock");
}

Form get_shared_chest_formspec(const Map& map, NodePos pos) {
  const NodeMeta& meta = map.read_meta(pos);
  if (meta.get_int("locked") != 0) return unlock_screen();

  std::vector<std::string> rows;
  // Rows keep the order of shared_chest_users(), so row n shows user n, duplicates included. The
  // names are cleaned for display only; the stored ones stay as they are.
  for (const std::string& user : shared_chest_users(meta)) rows.push_back(clean_text(user, Lines::one));
  // The blank last row keeps the list from being empty when there are no users.
  rows.emplace_back();
  return Frame(13, 7.2)
      .form()
      .append(sort_buttons({13.3, 0}))
      .append(chest_lists(node_inventory(pos), "main"))
      .field({9.3, 0.15, 4, 1}, "user", "", "")
      .button({9, 1, 4, 1}, "add", "Add player")
      .button({9, 2, 4, 1}, "rem", "Del player")
      .label({9, 3}, "Userlist")
      .textlist({9, 3.5, 3.8, 2.5}, "list", rows, 1, true)
      .button({9, 6.5, 4, 1}, "open", "Lock");
}

void register_owned_chests(Default& d) {
  for (const OwnedChest& chest : kOwnedChests) register_node(d.engine, owned_chest(d, chest));
  register_chest_buttons(d);
}

}  // namespace hollowdeep
