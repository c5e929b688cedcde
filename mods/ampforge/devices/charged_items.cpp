/*
 * Registers the items that carry energy: rechargeable stores, ore scanners, teleport gloves and
 * single-use charges. Table rows become tools with a charge record, and the scanners and gloves
 * get a right-click that first pays from that charge and then acts. Stores marked as solar are
 * topped up by a timer that starts when a player joins and renews itself after each pass over the
 * inventory. The tables live as long as the program, which the right-click actions rely on.
 */
#include "mods/ampforge/devices/devices.h"
#include "mods/ampforge/framework/records.h"
#include "mods/default/crafting/item_rows.h"

namespace hollowdeep::ampforge {
namespace {

// Marks a store that charges itself in the sun while a player carries it.
struct Solar {};

struct ChargedRow {
  ItemRow item;
  int max_charge, max_speed, charge_tier;
  std::string_view summary;
};

struct Scan {
  int cost, radius;
  bool by_value;  // else every ore counts as 1
  std::string_view report;
};

constexpr std::string_view kSolarBattery = "ampforge:solar_battery";
constexpr double kSolarInterval = 2;
constexpr int kFullSun = 15;

// Registered under a name of its own beside the charged gloves; both share one charge record.
constexpr const char* kDischargedGloves = "ampforge:teleport_gloves_discharged";
constexpr int kTeleportCost = 100;

// clang-format off
constexpr ChargedRow kStores[] = {
    {{"ampforge:re_battery", "RE Battery", "items_batteries_accum.png"}, 240, 100, 1,
     "Stores energy and can be placed into a machine to charge the machine."},
    {{kSolarBattery, "Solar Battery", "items_batteries_solar.png"}, 240, 60, 1,
     "Solar powered version of RE Battery.\n It slowly generates energy in the sun while in your inventory."},
    {{"ampforge:energy_crystal", "Energy crystal", "duvra_energy_crystal.png"}, 10000, 250, 2,
     "Medium voltage RE Battery."},
    {{"ampforge:lapotron_crystal", "Lapotron crystal", "duvra_lapotron_crystal.png"}, 100000, 600, 3,
     "High voltage RE Battery."},
};

// A full charge lasts for 180 scans with the first (360 / 2) and 120 with the second (480 / 4).
constexpr std::pair<ChargedRow, Scan> kScanners[] = {
    {{{kOdScanner, "OD Scanner", "ampforge_od_scanner.png"}, 360, 10, 1,
      "Notifies the player of the number of ores in an area by right clicking."},
     {.cost = 2, .radius = 2, .by_value = false, .report = "Ore density: "}},
    {{{kOvScanner, "OV Scanner", "ampforge_ov_scanner.png"}, 480, 20, 1,
      "Notifies the player of the value of ores in an area by right clicking."},
     {.cost = 4, .radius = 4, .by_value = true, .report = "Ore value: "}},
};

constexpr ChargedRow kGloves{
    {"ampforge:teleport_gloves", "Teleportation Gloves", "ampforge_teleport_gloves.png"}, 20000, 100, 3,
    "Short range teleportation by right clicking. HV voltage tool.\nRequires an MFS Unit to charge it."};
// clang-format on

ItemDef tool_from(const ChargedRow& row, std::vector<charge::ChargeName> cnames = {}) {
  ItemDef def = item_from(row.item);
  def.tool_capabilities.emplace();
  def.extras.set(charge::Record{row.max_charge, row.max_speed, row.charge_tier, std::move(cnames), {}, {}});
  document(def, row.summary);
  return def;
}

// A right-click on a node that costs charge. With too little, nothing happens.
ItemAction for_charge(const Items& items, int cost, std::function<void(Player&, const Pointed&)> action) {
  return [&items, cost, action = std::move(action)](ItemStack& stack, Player& user, const Pointed& pointed) {
    // A charge equal to the cost is enough, and is used up entirely.
    if (!pointed.is_node() || charge::get_charge(stack) < cost) return;
    // Paid before the action runs, whatever the action then finds or does.
    charge::add_charge(items, stack, -cost);
    action(user, pointed);
  };
}

// Per thousand nodes, from `top` down through the first layer that is not all loaded.
int ore_rating(const Ampforge& a, NodePos top, const Scan& scan) {
  // Radius 2 makes layers of 5 by 5 nodes. Four full layers hold 100 nodes, so 3 ores among them
  // rate 30, or 150 by value if each is worth 5.
  const NodePos reach{scan.radius, 0, scan.radius};
  double found = 0, scanned = 0;
  for (bool loaded = true; loaded; top = top.below()) {
    for (const NodePos pos : Area{top - reach, top + reach}) {
      const NodeDef& node = a.map.def(pos);
      if (node.id == kIgnore) {
        // The rest of this layer is still counted; only the step to the next one is called off.
        // This is the loop's only way to end.
        loaded = false;
        continue;
      }
      // Counts every loaded node, air included, so caves lower the rating.
      ++scanned;
      if (!a.ores.contains(node.id)) continue;
      // An ore without a registered value adds nothing to `found`, even when ores are merely
      // counted.
      if (const int* value = find_in(a.registered_ores, node.name)) found += scan.by_value ? *value : 1;
    }
  }
  // Keeps 0 / 0 out of the conversion when the player's own layer is wholly unloaded.
  return scanned == 0 ? 0 : to_int(found / scanned * 1000);
}

// The action keeps a reference to `scan`, so it must outlive the registration, as a row of
// `kScanners` does; a temporary would not.
void register_scanner(Ampforge& a, const ChargedRow& row, const Scan& scan) {
  ItemDef def = tool_from(row);
  // The pointed node only triggers the scan. The area is centred on the player and starts at the
  // layer they stand in.
  def.on_place = for_charge(a.items, scan.cost, [&a, &scan](Player& user, const Pointed&) {
    user.tell(cat(scan.report, ore_rating(a, node_at(user.pos()), scan)));
  });
  a.items.register_tool(row.item.id, std::move(def));
}

void register_gloves(Ampforge& a) {
  ItemDef def = tool_from(kGloves, {{0, kDischargedGloves}, {kTeleportCost, std::string(kGloves.item.id)}});
  // Registered from a copy made before `on_place` is set, so the discharged gloves have no
  // teleport. Swapping these steps would give them one.
  a.items.register_tool(kDischargedGloves, def);
  def.on_place = for_charge(a.items, kTeleportCost, [&a](Player& user, const Pointed& pointed) {
    const NodePos on_top = pointed.under.above();
    // Prefers the top of the clicked node even when its side was clicked, and falls back to the
    // node in front of the clicked face if the top is not air. A full charge of 20000 pays for 200
    // jumps.
    user.set_pos(a.map.get(on_top).id == kAir ? on_top : pointed.above);
  });
  a.items.register_tool(kGloves.item.id, std::move(def));
}

void register_single_use_items(Engine& engine) {
  ItemDef battery = item_from({"ampforge:single_use_battery", "Single use battery", "items_batteries_common.png"});
  battery.extras.set(single_use_record(12));
  document(battery,
           "Single time charge of a machine.\n"
           "Think of it like coal for a furnace, except it's for electric machines and unneccessary.");
  register_item(engine, battery);

  // The dust is an existing item that only gains a record here, worth five of the batteries above.
  engine.items.override_item("gstone:dust", [](ItemDef& dust) { dust.extras.set(single_use_record(60)); });
}

void charge_in_sun(const Map& map, Player& player) {
  const Items& items = map.items();
  for (int slot = 1; slot <= player.inventory.size("main"); ++slot) {
    ItemStack stack = player.inventory.get("main", slot);
    // The charge belongs to the stack as a whole, so only a single item is charged.
    const ItemDef* def = stack.count == 1 ? items.find(stack.name) : nullptr;
    if (!def || !def->extras.find<Solar>()) continue;
    // The light is that of the player's place, the same for each slot, so one look that is too
    // dark ends the whole pass. It is read only once a solar item has turned up.
    if (map.light(node_at(player.pos())) < kFullSun) return;
    charge::add_charge(items, stack, 1);
    // `stack` is a copy, so the new charge is lost unless it is put back.
    player.inventory.set("main", slot, std::move(stack));
  }
}

// Goes on until the player leaves.
void solar_charge(Engine& engine, Player& player) {
  // Each call waits once and then calls again, so a second start for the same player would run two
  // chains and charge twice as fast. At 1 unit a pass, an empty solar battery needs 240 passes in
  // full sun.
  engine.after(kSolarInterval, player, [&engine](Player& carrier) {
    charge_in_sun(engine.map, carrier);
    solar_charge(engine, carrier);
  });
}

}  // namespace

charge::Record single_use_record(int energy) { return {.charge_tier = 1, .single_use = 1, .singleuse_energy = energy}; }

void register_charged_items(Ampforge& a) {
  for (const ChargedRow& row : kStores) a.items.register_tool(row.item.id, tool_from(row));
  // Comes after the loop because it changes the battery that the loop has registered.
  a.items.override_item(kSolarBattery, [](ItemDef& battery) { battery.extras.set(Solar{}); });
  a.engine.hooks.join.add([&a](Player& player) { solar_charge(a.engine, player); });

  register_single_use_items(a.engine);
  for (const auto& [row, scan] : kScanners) register_scanner(a, row, scan);
  register_gloves(a);
}

}  // namespace hollowdeep::ampforge
