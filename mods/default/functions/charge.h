#pragma once

#include "engine/content/items.h"

// An electric item keeps its charge in the stack: as a number in the metadata, mirrored by the wear bar.
namespace hollowdeep::charge {

struct ChargeName {
  int threshold;
  std::string id;
};

// In `ItemDef::extras`. A tool that has one takes no wear from digging.
struct Record {
  std::optional<int> max_charge;
  std::optional<int> max_speed;    // the most that a machine moves in or out in one run
  std::optional<int> charge_tier;  // 1 low, 2 medium, 3 high voltage
  std::vector<ChargeName> cnames;  // the id to show from each charge upward; all of them carry this same record
  std::optional<int> single_use;   // above 0: used up whole, for `singleuse_energy`
  std::optional<int> singleuse_energy;
};

struct Field {
  std::optional<int> Record::*member;
  std::string_view group;
};

inline constexpr Field kMaxCharge{&Record::max_charge, "max_charge"};
inline constexpr Field kMaxSpeed{&Record::max_speed, "max_speed"};
inline constexpr Field kChargeTier{&Record::charge_tier, "charge_tier"};
inline constexpr Field kSingleUse{&Record::single_use, "single_use"};
inline constexpr Field kSingleUseEnergy{&Record::singleuse_energy, "singleuse_energy"};

// The record's value, else the item's group of that name, else 0.
int get_item_field(const Items& items, std::string_view item, Field field);
bool single_use(const Items& items, const ItemStack& stack);

int get_charge(const ItemStack& stack);                             // 0 unless the metadata is a number
void set_charge(const Items& items, ItemStack& stack, int charge);  // may rename the stack by `cnames`
void set_wear(ItemStack& stack, int charge, int capacity);

// What every writer wants: changes the charge by `amount`, within 0 and the item's capacity, and sets name and wear.
void add_charge(const Items& items, ItemStack& stack, int amount);

}  // namespace hollowdeep::charge
