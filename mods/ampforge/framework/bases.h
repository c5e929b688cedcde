#pragma once

#include "mods/ampforge/framework/fields.h"
#include "mods/ampforge/framework/machine.h"
#include "mods/ampforge/framework/screens.h"

// The three kinds of machine. Each `on_construct` starts the store at 0 and adds the kind's own slots to those of every
// machine; each `get_formspec` is the first part of a screen.
//
// A packet can blow up the node that sent it. The calls that send answer whether the node still stands, and a run that
// hears "no" must end there.
namespace hollowdeep::ampforge {

// Charges the item in the `charge` slot from `energy`, and returns what is left of that.
int charge_item(Map& map, NodePos pos, int energy);
// Feeds the store from the item in the `discharge` slot.
void discharge_item(Map& map, NodePos pos);
// Takes up to `amount` out of the store, and returns how much that was.
int use_stored_energy(Map& map, NodePos pos, int amount);

namespace consumers {

void on_construct(Map& map, NodePos pos);
Form get_formspec(const Ampforge& a, NodePos pos);

}  // namespace consumers

namespace generators {

void on_construct(Map& map, NodePos pos);
Form get_formspec(const Ampforge& a, NodePos pos);
// Hands out one packet: the item in the charge slot takes its share, the rest is sent, and what finds no taker goes
// into the store as far as it fits.
[[nodiscard]] bool produce(Ampforge& a, NodePos pos, int amount);

}  // namespace generators

namespace storage {

void on_construct(Map& map, NodePos pos);
Form get_formspec(const Ampforge& a, NodePos pos);
// Sends one packet of at most `amount` from the store. Only what was delivered leaves it.
bool send(Ampforge& a, NodePos pos, int amount, NodePos direction);

}  // namespace storage

}  // namespace hollowdeep::ampforge
