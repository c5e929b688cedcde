/*
 * Moves energy between a machine's store, the items in its slots and the network, and sets up the
 * slots and screens of the three kinds of machine. The store is the "energy" integer in the node's
 * meta, which everything here reads afresh and changes by adding. Item stacks are taken out as
 * copies, changed and set back. After a packet is sent the node is compared with what stood there
 * before, and its meta is touched only if they match.
 */
#include "mods/ampforge/framework/bases.h"

#include "mods/ampforge/network/transport.h"
#include "mods/default/functions/charge.h"

namespace hollowdeep::ampforge {
namespace {

// The items of a stack would all share one charge, so only a single one is charged or drained.
bool holds_charge(const Items& items, const ItemStack& stack) {
  return stack.count == 1 && charge::get_item_field(items, stack.name, charge::kMaxCharge) > 0;
}

// How much of `wanted` an item lets in or out in one run.
int within_speed(const Items& items, const ItemStack& stack, int wanted) {
  // The lower bound matters when a store holds more than its maximum: the room is then negative,
  // and without the bound energy would flow backwards.
  return std::max(0, std::min(wanted, charge::get_item_field(items, stack.name, charge::kMaxSpeed)));
}

// Ends with the set-up that all machines share, which is the `on_construct` outside the three
// inner namespaces.
void construct_with(Map& map, NodePos pos, std::initializer_list<std::string_view> slots) {
  NodeMeta& meta = map.meta(pos);
  meta.set_int("energy", 0);
  for (const std::string_view slot : slots) meta.inventory().set_size(slot, 1);
  on_construct(map, pos);
}

Form screen_with(const Ampforge& a, NodePos pos, const Form& slots, const Form& energy_bar) {
  Form screen;
  screen.raw(a.common_spec).append(slots).append(energy_bar).append(stressbar_spec(a.map, pos));
  return screen;
}

}  // namespace

// The least of the item's room, the energy offered and the item's speed goes in. An item at 950 of
// 1000 with a speed of 80, offered 100, takes 50, and 50 is returned. An item that cannot be
// charged returns the whole offer.
int charge_item(Map& map, NodePos pos, int energy) {
  const Items& items = map.items();
  ItemStack stack = map.inventory(pos).get("charge", 1);
  if (!holds_charge(items, stack)) return energy;

  const int room = charge::get_item_field(items, stack.name, charge::kMaxCharge) - charge::get_charge(stack);
  const int used = within_speed(items, stack, std::min(room, energy));
  charge::add_charge(items, stack, used);
  map.inventory(pos).set("charge", 1, std::move(stack));
  return energy - used;
}

void discharge_item(Map& map, NodePos pos) {
  const Items& items = map.items();
  ItemStack stack = map.inventory(pos).get("discharge", 1);
  if (stack.empty()) return;

  const int room = room_for_energy(map, pos);
  int gained = 0;
  if (charge::single_use(items, stack)) {
    gained = charge::get_item_field(items, stack.name, charge::kSingleUseEnergy);
    // A single-use item gives all of its energy or none: one worth 1000 stays in the slot while
    // there is room for 999, so nothing is wasted.
    if (gained > room) return;
    stack.take();
  } else if (holds_charge(items, stack)) {
    gained = within_speed(items, stack, std::min(room, charge::get_charge(stack)));
    charge::add_charge(items, stack, -gained);
  }
  map.inventory(pos).set("discharge", 1, std::move(stack));
  add_int(map.meta(pos), "energy", gained);
}

// The store may hold less than `amount`, so a caller has to go by the returned number.
int use_stored_energy(Map& map, NodePos pos, int amount) {
  const int used = std::min(amount, stored_energy(map, pos));
  if (used <= 0) return 0;
  add_int(map.meta(pos), "energy", -used);
  return used;
}

void consumers::on_construct(Map& map, NodePos pos) { construct_with(map, pos, {"discharge"}); }

Form consumers::get_formspec(const Ampforge& a, NodePos pos) {
  return screen_with(a, pos, discharge_slot(), vertical_chargebar_spec(a.map, pos));
}

void generators::on_construct(Map& map, NodePos pos) { construct_with(map, pos, {"charge"}); }

Form generators::get_formspec(const Ampforge& a, NodePos pos) {
  return screen_with(a, pos, charge_slot(), chargebar_spec(a.map, pos));
}

// Nothing to hand out, or an item that took it all, counts as success, because no packet was sent
// that could have harmed the node.
bool generators::produce(Ampforge& a, NodePos pos, int amount) {
  const int packet = amount > 0 ? charge_item(a.map, pos, amount) : 0;
  if (packet <= 0) return true;

  const Node generator = a.map.get(pos);
  const int undelivered = packet - send_packet_alldirs(a, pos, packet);
  // If the node is gone, the meta at this place is no longer the generator's, so nothing may be
  // added to it.
  if (a.map.get(pos) != generator) return false;
  // What does not fit is lost: 32 undelivered with room for 20 stores 20.
  add_int(a.map.meta(pos), "energy", std::min(undelivered, room_for_energy(a.map, pos)));
  return true;
}

void storage::on_construct(Map& map, NodePos pos) { construct_with(map, pos, {"charge", "discharge"}); }

Form storage::get_formspec(const Ampforge& a, NodePos pos) {
  return screen_with(a, pos, charge_slot().append(discharge_slot()), chargebar_spec(a.map, pos));
}

bool storage::send(Ampforge& a, NodePos pos, int amount, NodePos direction) {
  const Node source = a.map.get(pos);
  // The request, the store and the node's own packet limit all bound the packet: 128 asked for,
  // 100 stored and a limit of 32 send 32. A node with no packet limit set sends 0.
  const int packet = std::min({amount, stored_energy(a.map, pos), electrics_at(a.map, pos).max_psize.value_or(0)});
  const std::optional<int> delivered = send_packet(a, pos, direction, packet);
  if (a.map.get(pos) != source) return false;
  // A loop of cable may have brought some of the packet back, so the store is read again.
  if (delivered) add_int(a.map.meta(pos), "energy", -*delivered);
  return true;
}

}  // namespace hollowdeep::ampforge
