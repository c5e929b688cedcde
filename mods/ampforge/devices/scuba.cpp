#include "mods/ampforge/devices/devices.h"
#include "mods/default/crafting/item_rows.h"

namespace hollowdeep::ampforge {
namespace {

constexpr ItemRow kGear{"ampforge:scuba_gear", "Scuba Gear", "ampforge_scuba_gear.png"};
constexpr double kInterval = 4;
constexpr int kBreathsInCell = 4;

// The last cells before the gear, else the first after it. Nothing unless both are carried.
std::optional<int> cell_slot(const Inventory& inventory) {
  bool has_gear = false;
  std::optional<int> cells;
  int slot = 0;
  for (const ItemStack& stack : inventory.slots("main")) {
    ++slot;
    if (stack.name == kGear.id) has_gear = true;
    if (stack.name == kAirCell) cells = slot;
    if (has_gear && cells) return cells;
  }
  return std::nullopt;
}

// Returns how many breaths have now been drawn from the cell in use.
int breathe(Player& diver, int drawn) {
  const std::optional<int> slot = diver.breath() == Player::kMaxBreath ? std::nullopt : cell_slot(diver.inventory);
  if (!slot) return drawn;
  diver.set_breath(Player::kMaxBreath - 1);
  if (++drawn < kBreathsInCell) return drawn;

  ItemStack cells = diver.inventory.get("main", *slot);
  cells.take();
  diver.inventory.set("main", *slot, std::move(cells));
  return 0;
}

// Goes on until the player leaves.
void supply_air(Engine& engine, Player& player, int drawn) {
  engine.after(kInterval, player,
               [&engine, drawn](Player& diver) { supply_air(engine, diver, breathe(diver, drawn)); });
}

}  // namespace

void register_scuba_gear(Engine& engine) {
  engine.items.register_tool(kGear.id, item_from(kGear));
  register_item(engine, item_from({kAirCell, "Air Cell", "ampforge_air_cell.png"}));
  engine.hooks.join.add([&engine](Player& player) { supply_air(engine, player, 0); });
}

}  // namespace hollowdeep::ampforge
