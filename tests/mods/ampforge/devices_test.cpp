/*
 * Checks hand-held and carried devices: scanners, teleport gloves, batteries and diving gear. A
 * simulated player uses or carries them while the world is stepped, and the tests read back chat,
 * position, breath and the charge left in the stack. Machines appear where an item has to be
 * charged or emptied.
 */
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

using testing::ElementsAre;

// The charge is kept as text in the stack's metadata, so two stacks compare equal only if their
// charges do.
ItemStack charged(std::string_view name, int charge) { return {cat("ampforge:", name), 1, 0, cat(charge)}; }

TEST(Scanner, RatesTheLoadedGroundBelowWhileItsChargeLasts) {
  MachineWorld world;
  auto ann = world.join("ann");
  // The scanners average over the loaded nodes from the player's height down, so the expected
  // figures depend on this depth.
  int layers = 0;
  while (world.map().is_loaded({0, -layers, 0})) ++layers;
  world.fill({{-2, -5, -2}, {2, -5, 2}}, "default:gold");
  world.set({4, -1, 4}, "default:uys");
  ann.take_chat();

  ann.wield(charged("od_scanner", 2));
  ann.use();
  ann.rightclick({0, -1, 0});
  ann.rightclick({0, -1, 0});
  // A charge of 2 pays for one reading, so the three attempts leave a single line of chat.
  EXPECT_EQ(ann->wielded(), charged("od_scanner", 0));
  ann.place(charged("ov_scanner", 7), {0, -1, 0});
  ann.rightclick({0, -1, 0});
  // The density scanner covers 5 by 5 columns, which the 25 gold nodes fill for one layer. The
  // value scanner covers 9 by 9 and so also meets the corner node: 25 * 4 + 216 over 81 columns.
  EXPECT_THAT(ann.take_chat(), ElementsAre(cat("Ore density: ", 1000 / layers),
                                           cat("Ore value: ", (25 * 4 + 216) * 1000 / (81 * layers))));
}

TEST(TeleportGloves, MoveOntoANodeOrBeforeItsFaceUntilDischarged) {
  MachineWorld world;
  auto ann = world.join("ann");
  world.fill({{3, 0, 0}, {3, 1, 0}}, "default:stone");
  // Above the clicked node is more stone, so the player lands before the face at x = 2. The next
  // click hits the top node, which has air over it, and lands on it at y = 2.
  ann.place(charged("teleport_gloves", 250), {3, 0, 0}, -kEast);
  EXPECT_EQ(ann->pos(), (Vec3{2, 0, 0}));
  ann.rightclick({3, 1, 0}, -kEast);
  EXPECT_EQ(ann->pos(), (Vec3{3, 2, 0}));
  EXPECT_EQ(ann->wielded().name, "ampforge:teleport_gloves_discharged");
  ann.rightclick({0, -1, 0});
  EXPECT_EQ(ann->pos(), (Vec3{3, 2, 0}));

  world.build(kOrigin, "mfs_unit", 1000);
  world.put("charge", ann->wielded());
  world.step(1);
  EXPECT_EQ(world.slot("charge").name, "ampforge:teleport_gloves");
}

TEST(SolarBattery, ChargesInThePackByDayAndNoFasterAfterARejoin) {
  MachineWorld world;
  world.engine().clock.set_time_of_day(0.5);
  // Joining twice shows whether the first visit left a second charger running, which would give 10
  // instead of 5.
  world.join("ann").leave();
  auto ann = world.join("ann");
  ann.give("ampforge:solar_battery");
  ann.give("ampforge:re_battery");
  const auto charge_in = [&](int slot) { return charge::get_charge(ann->inventory.get("main", slot)); };
  world.step(10);
  EXPECT_EQ(charge_in(1), 5);
  EXPECT_EQ(charge_in(2), 0);
  world.engine().clock.set_time_of_day(0);
  world.step(10);
  EXPECT_EQ(charge_in(1), 5);
}

TEST(SingleUseItems, FeedAStoreOnce) {
  for (const auto& [item, energy] :
       {std::pair{"gstone:dust", 60}, {"ampforge:alunra_gem", 60}, {"ampforge:single_use_battery", 12}}) {
    MachineWorld world;
    world.build(kOrigin, "batbox");
    world.put("discharge", item);
    // The second step would show an item being drained twice.
    world.step(2);
    EXPECT_EQ(world.energy(), energy) << item;
  }
}

TEST(ScubaGear, SpendsACellEverySixteenSecondsUnderWater) {
  MachineWorld world;
  auto ann = world.join("ann");
  ann->inventory.set_slots("main", {"ampforge:air_cell 5", "ampforge:air_cell 5", "ampforge:scuba_gear"});
  world.step(20);
  EXPECT_EQ(ann.count("ampforge:air_cell"), 10);

  world.fill({{-1, 0, -1}, {1, 3, 1}}, "default:liquid_water_source");
  // Cells go at 16 and 32 seconds, so 34 seconds take two, both from the second stack.
  world.step(34);
  EXPECT_GE(ann->breath(), 8);
  EXPECT_EQ(ann->inventory.get("main", 2).count, 3);

  ann->inventory.set("main", 3, {});
  world.step(12);
  EXPECT_LE(ann->breath(), 4);
  EXPECT_EQ(ann.count("ampforge:air_cell"), 8);
}

}  // namespace
}  // namespace hollowdeep::ampforge
