/*
 * Turns a player into a byte record and back. Nothing in the record names its fields, so writing
 * and reading have to go through them in the same order, and a change to one needs the same change
 * to the other.
 */
#include "engine/objects/player_record.h"

#include <climits>

#include "engine/base/bytes.h"

namespace hollowdeep {
namespace {

// A record with another number is refused, so a new layout needs a new number.
constexpr std::uint8_t kFormat = 1;

// The bound passed on is exclusive, hence the 1, added in 64 bits because INT_MAX + 1 does not fit
// an int.
int read_int(ByteReader& in, int most = INT_MAX) { return int(in.varint_below(std::uint64_t(most) + 1)); }

void write_inventory(ByteWriter& out, const Inventory& inventory) {
  out.varint(inventory.lists().size());
  for (const Inventory::List& list : inventory.lists()) {
    out.string(list.name);
    // Varints hold no sign, so a negative width is stored as 0.
    out.varint(std::max(list.width, 0));
    out.varint(list.slots.size());
    for (const ItemStack& stack : list.slots) out.string(stack.to_string());
  }
}

// The lists a new player starts with are dropped first, so one that the record lacks does not come
// back.
void read_inventory(ByteReader& in, Inventory& inventory) {
  while (!inventory.lists().empty()) inventory.erase_list(std::string(inventory.lists().back().name));
  for (std::size_t lists = in.count(); lists > 0; --lists) {
    const std::string_view list = in.string();
    inventory.set_width(list, read_int(in));
    std::vector<ItemStack> stacks(in.count());
    for (ItemStack& stack : stacks) stack = ItemStack(in.string());
    inventory.set_size(list, int(stacks.size()));
    inventory.restore_slots(list, std::move(stacks));
  }
}

}  // namespace

// `pos` is given by the caller because a rider is stored where it would be let off, not where it
// sits.
std::string encode_player(const Player& player, Vec3 pos) {
  ByteWriter out;
  out.u8(kFormat);
  out.vec3(pos);
  out.real(player.look_yaw());
  out.real(player.look_pitch());
  out.varint(player.hp());
  out.varint(player.breath());
  out.varint(player.wield_slot());
  write_inventory(out, player.inventory);
  return out.take();
}

Vec3 decode_player(std::string_view record, Player& player) {
  ByteReader in(record);
  if (in.u8() != kFormat) throw FormatError("unknown format");
  const Vec3 pos = in.vec3();
  if (!within_map(node_at(pos))) throw FormatError("the position is outside the map");
  // Read in a statement of its own, because the order in which call arguments are evaluated is not
  // fixed.
  const double yaw = in.real();
  player.set_look(yaw, in.real());
  // Without a scene this raises no event, and a stored 0 does not run the death hook.
  player.set_hp(read_int(in, Player::kMaxHp));
  player.set_breath(read_int(in, Player::kMaxBreath));
  player.set_wield_slot(read_int(in));
  read_inventory(in, player.inventory);
  if (!in.at_end()) throw FormatError("stray bytes at the end");
  return pos;
}

}  // namespace hollowdeep
