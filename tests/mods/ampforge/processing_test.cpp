/*
 * Checks machines that turn one item into another, along with their screens, slots and tube
 * connections. Each run adds progress to "stime" in the node's meta, and a product is due whenever
 * that covers the recipe's time, which is 20 for table recipes. Tests write energy, progress or
 * stress into the meta to start from a chosen point, step a few runs, then read slots and meta
 * back. Building a machine again at kOrigin starts the next case with empty slots and fresh meta.
 */
#include "engine/client/form_reader.h"
#include "mods/ampforge/framework/tubes.h"
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

using testing::HasSubstr;

TEST(Processing, EachMachineTakesItsTimeAndTwoEnergyARun) {
  const struct {
    std::string_view machine;
    ItemStack input, product;
    // Zero means that the count comes from the recipe itself: its cooking time rounded up to whole
    // runs.
    int runs;
  } cases[] = {{"macerator", "default:iron_lump", "ampforge:iron_dust 2", 4},
               {"extractor", "ampforge:sticky_resin", "ampforge:rubber 3", 20},
               {"compressor", "ampforge:ignis_dust", "ampforge:ignis_gem", 20},
               {"electric_furnace", "default:cobble", "default:stone", 0}};
  MachineWorld world;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.machine);
    world.build(kOrigin, each.machine);
    world.put("src", each.input);
    // Stopping one run short shows that the product does not come early; the single run below then
    // completes it.
    world.run_powered((each.runs ? each.runs : int(std::ceil(world.engine().recipes.cook(each.input).seconds))) - 1);
    EXPECT_TRUE(world.holds(kOrigin, cat(each.machine, "_active")));
    EXPECT_EQ(world.meta(kOrigin).get("infotext"), replace_all(each.machine, "_", " ") + " active");
    EXPECT_EQ(world.slot("dst"), ItemStack());

    world.run_powered(1);
    EXPECT_EQ(world.slot("dst"), each.product);
    EXPECT_EQ(world.slot("src"), ItemStack());
    // The store was filled to 12 before this run, which took 2, and the run that used up the input
    // also sets the machine back to idle.
    EXPECT_EQ(world.energy(), 10);
    EXPECT_TRUE(world.holds(kOrigin, each.machine));
  }
}

TEST(Processing, NoRecipeOrTooLittleEnergyCostsNothing) {
  MachineWorld world;
  // Stone and sticks have no recipe in these machines, while coal does but 1 energy is less than
  // the 2 a run costs. In each case the machine must stay idle, with its energy and progress
  // untouched.
  for (const auto& [machine, input, energy] : {std::tuple{"macerator", "default:stone", 12},
                                               {"electric_furnace", "default:stick", 12},
                                               {"macerator", "default:coal", 1}}) {
    world.build(kOrigin, machine, energy);
    world.put("src", input);
    world.step(2);
    EXPECT_TRUE(world.holds(kOrigin, machine));
    EXPECT_EQ(world.energy(), energy);
    EXPECT_EQ(world.meta(kOrigin).get("stime"), "0");
  }
}

TEST(Processing, ProgressIsBankedFreeWhileTheOutputIsFull) {
  MachineWorld world;
  world.build(kOrigin, "macerator", 12);
  world.put("src", "default:coal 9");
  // 396 is four stacks of 99, which fill the output so that nothing can be added.
  world.put("dst", "default:stone 396");
  world.meta(kOrigin).set_int("stime", 15);
  world.step(6);
  // Progress still rises by 5 in each of these six runs, from 15 to 45, but costs no energy.
  EXPECT_EQ(world.energy(), 12);
  EXPECT_TRUE(world.holds(kOrigin, "macerator"));

  world.inventory(kOrigin).clear("dst");
  world.step(1);
  // One more run brings progress to 50, enough for two products at 20 each, and 10 is left. The
  // run costs 2 energy however many products it makes.
  EXPECT_EQ(world.slot("dst"), ItemStack("ampforge:coal_dust 2"));
  EXPECT_EQ(world.meta(kOrigin).get("stime"), "10");
  EXPECT_EQ(world.energy(), 10);
}

TEST(Processing, BankedProgressNeitherEatsTheEmptyBucketNorRecyclesNothing) {
  MachineWorld world;
  world.build(kOrigin, "extractor");
  world.put("src", "zubucket:ignis_water");
  // This would do for five products, but there is one filled bucket. The empty bucket it leaves in
  // the same slot must not be processed as a second input.
  world.meta(kOrigin).set_int("stime", 100);
  world.run_powered(1);
  EXPECT_EQ(world.slot("dst"), ItemStack("ampforge:ignis_dust 2"));
  EXPECT_EQ(world.slot("src"), ItemStack("zubucket:bucket"));

  world.build(kOrigin, "recycler");
  world.put("src", "default:dirt");
  // Enough for 200 items, with a single one in the slot, so at most one scrap may come out.
  world.meta(kOrigin).set_int("stime", 4000);
  world.run_powered(1);
  EXPECT_EQ(world.slot("src"), ItemStack());
  EXPECT_LE(world.slot("dst").count, 1);
}

TEST(Processing, TheRecyclerMakesScrapOfOneItemInEight) {
  MachineWorld world;
  world.build(kOrigin, "recycler");
  for (int stack = 0; stack < 8; ++stack) {
    world.put("src", "default:dirt 99");
    // Gives the whole stack its progress at once, 20 for each of the 99 items, so that a single
    // run recycles it.
    world.meta(kOrigin).set_int("stime", 99 * 20);
    world.run_powered(1);
    EXPECT_EQ(world.slot("src"), ItemStack());
  }
  // 8 * 99 = 792 items at one in eight give 99 on average. The standard deviation is a little over
  // 9, so a margin of 30 is rarely missed by chance.
  EXPECT_NEAR(world.inventory(kOrigin).count("dst", "ampforge:scrap"), 99, 30);
}

TEST(Processing, TheDischargeSlotFeedsOnlyAMachineThatHasWork) {
  MachineWorld world;
  world.build(kOrigin, "macerator");
  world.put("discharge", "ampforge:single_use_battery 3");
  world.step(1);
  EXPECT_EQ(world.energy(), 0);

  world.put("src", "default:coal 9");
  // A cell brings 12, as much as the macerator holds. Five of the six runs spend 2 each, which
  // leaves 2, and a second cell would not fit before the store is empty.
  world.step(6);
  EXPECT_EQ(world.energy(), 2);
  EXPECT_EQ(world.slot("discharge").count, 2) << "a cell is used only when all of it fits";
}

// Anyone may write a machine's meta, and a run once spun for hours on a huge speed or a tiny operation time.
TEST(MachineMeta, NoNumberWrittenThereStallsARun) {
  // Excess progress is bounded by the input: two resins give six rubber however large the speed or
  // the saved progress. Infinite or hugely negative speeds make nothing, a tiny operation time
  // burns no fuel, and a tiny fuel time uses up the coal within the run.
  const struct {
    std::string_view machine, list;
    ItemStack input;
    std::string_view key, value;
    ItemStack left;  // in `dst`, or in the fuel slot of a generator
  } cases[] = {
      {"extractor", "src", "ampforge:sticky_resin 2", "speed", "1e10", "ampforge:rubber 6"},
      {"extractor", "src", "ampforge:sticky_resin 2", "stime", "1e12", "ampforge:rubber 6"},
      {"compressor", "src", "ampforge:ignis_dust 3", "speed", "inf", ""},
      {"macerator", "src", "default:coal", "speed", "-1e300", ""},
      {"generator", "fuel", "default:coal 5", "optime", "1e-300", "default:coal 5"},
      {"generator", "fuel", "default:coal 5", "stime", "1e12", "default:coal 5"},
      {"generator", "fuel", "default:coal 5", "fueltime", "1e-300", ""},
  };
  MachineWorld world;
  for (const auto& each : cases) {
    SCOPED_TRACE(cat(each.machine, " ", each.key, " ", each.value));
    world.build(kOrigin, each.machine);
    world.put(each.list, each.input);
    world.meta(kOrigin).set(each.key, each.value);
    world.run_powered(1);
    EXPECT_EQ(world.slot(each.list == "src" ? "dst" : "fuel"), each.left);
    const double progress = world.meta(kOrigin).get_float("stime");
    // NaN fails both comparisons, so this also rules it out. The upper bound means that less than
    // one product's worth of progress is carried over.
    EXPECT_TRUE(progress >= 0 && progress < RecipeTables::kTableTime) << progress;
  }
}

TEST(MachineScreen, ShowsTheLastRun) {
  MachineWorld world;
  world.build(kOrigin, "macerator", 5);
  const auto screen = [&] { return world.meta(kOrigin).get("formspec"); };
  EXPECT_THAT(screen(), HasSubstr("duvra_macerator_progress_bg.png^[lowpart:0:"));

  world.put("src", "default:coal");
  world.meta(kOrigin).set_int("stime", 5);
  world.step(1);
  // The run takes 2 of the 5 energy, and the remaining 3 are 25 percent of 12.
  EXPECT_THAT(screen(), HasSubstr("image[2,2;1,1;textures_charge_bg.png^[lowpart:25:duvra_charge_fg.png]"));
  // Progress goes from 5 to 10 in this run, half of the 20 that the recipe needs.
  EXPECT_THAT(screen(), testing::EndsWith("image[3,2;2,1;textures_recycler_progress_bg.png^[lowpart:50:"
                                          "textures_recycler_progress_fg.png^[transformR270]"));

  // The bar is drawn against the limit of 2000, so 1500 shows as 75 percent. Near the limit cracks
  // take its place, and 1800 is the last value with the lighter ones.
  for (const auto& [stress, look] : {std::pair{1500, "^[lowpart:75:ampforge_stress_bar.png]"},
                                     {1800, "ampforge_stress_bar.png^[crack:1:2]"},
                                     {1801, "ampforge_stress_bar.png^[crack:1:9]"}}) {
    world.meta(kOrigin).set_int("stress", stress);
    world.step(1);
    EXPECT_THAT(screen(), HasSubstr(look));
  }
}

// What the screen does not lay out, a player cannot reach.
TEST(MachineScreen, LaysOutTheSlotsOfEachKindOfMachine) {
  // The iron furnace is the one case without a components slot, and the solar panel, which burns
  // nothing, has no fuel slot.
  const std::pair<std::string_view, std::vector<std::string_view>> kCases[] = {
      {"macerator", {"components", "discharge", "src", "dst"}},
      {"generator", {"components", "charge", "fuel"}},
      {"solar_panel", {"components", "charge"}},
      {"batbox", {"components", "charge", "discharge"}},
      {"iron_furnace", {"fuel", "src", "dst"}},
  };
  for (const auto& [machine, lists] : kCases) {
    MachineWorld world;
    world.build(kOrigin, machine);
    world.step(1);
    // The screen text is parsed as a client would read it, then narrowed to lists of this node.
    // The player's own inventory is on the screen too and would otherwise spoil the comparison.
    const FormContents screen = read_form(world.meta(kOrigin).get("formspec"), kOrigin);
    std::vector<std::string_view> shown;
    for (const FormContents::Slots& slots : screen.slots)
      if (slots.location == InventoryLocation{.kind = InventoryLocation::Kind::node, .pos = kOrigin})
        shown.push_back(slots.list);
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(lists)) << machine;
  }
}

TEST(MachineSlots, AdmitOnlyWhatBelongsThere) {
  // By hand, the macerator's input accepts dirt though the tubes are choosier. The other slots are
  // strict: the output takes nothing, discharge refuses a crystal that the larger unit will
  // charge, and a components slot holds one part even if three are offered.
  const struct {
    std::string_view machine;
    std::string list;
    ItemStack stack;
    int admitted;
  } cases[] = {{"macerator", "src", "default:dirt 5", 5},
               {"macerator", "dst", "default:dirt", 0},
               {"macerator", "discharge", "ampforge:single_use_battery 4", 4},
               {"macerator", "discharge", "ampforge:energy_crystal", 0},
               {"mfe_unit", "charge", "ampforge:energy_crystal", 1},
               {"mfe_unit", "charge", "default:dirt", 0},
               {"generator", "fuel", "default:coal 2", 2},
               {"generator", "fuel", "zubucket:lava", 0},
               {"generator", "fuel", "default:dirt", 0},
               {"batbox", "components", "ampforge:overclock 3", 1},
               {"batbox", "components", "default:dirt", 0}};
  MachineWorld world;
  // Lava does burn, so its refusal by the generator's fuel slot is a rule of that slot and not a
  // missing fuel recipe.
  ASSERT_GT(world.engine().recipes.burn("zubucket:lava").seconds, 0);
  auto ann = world.join("ann");
  for (const auto& each : cases) {
    world.build(kOrigin, each.machine);
    // Wielding puts the stack into the first main slot, from which it is moved; the click opens
    // the machine's screen, which the move goes through.
    ann.wield(each.stack);
    ann.rightclick(kOrigin);
    EXPECT_EQ(ann.move({"main", 1}, node_slot(kOrigin, each.list)), each.admitted) << each.list << each.stack.name;
  }
}

TEST(MachineSlots, ProductsLeaveOnlyByBeingTakenAndKeepTheMachineFromBeingDug) {
  MachineWorld world;
  auto ann = world.join("ann");
  world.build(kOrigin, "extractor_active");
  world.put("dst", "default:dirt 2");
  ann.wield("zutools:pick_diamond");
  // Products in the output block the digging, which is why the same dig succeeds further down,
  // once they have been taken.
  ann.dig(kOrigin);
  EXPECT_TRUE(world.holds(kOrigin, "extractor_active"));

  ann.rightclick(kOrigin);
  // Moves inside the machine are refused as well, so a product cannot go straight back in as
  // input.
  EXPECT_EQ(ann.move(node_slot(kOrigin, "dst"), node_slot(kOrigin, "src")), 0);
  EXPECT_EQ(ann.move(node_slot(kOrigin, "dst"), {"main", 30}), 2);
  // The sort button on the machine's screen works on the player's inventory, here bringing the
  // stack from slot 30 to slot 10.
  ann.submit({{"sort_norm", "Z"}});
  EXPECT_EQ(ann->inventory.get("main", 10), ItemStack("default:dirt 2"));
  ann.close();
  ann.dig(kOrigin);
  // The active form drops the idle one, so the item a player picks up is not a running machine.
  EXPECT_THAT(world.dropped_items(), testing::Contains("ampforge:extractor"));
}

// As a tube would: it asks first, and keeps what is handed back.
ItemStack push_from_tube(MachineWorld& world, const ItemStack& stack) {
  // The node at kOrigin must define a Tube, as the lookup is dereferenced directly.
  const Tube& tube = *world.map().def(kOrigin).extras.find<Tube>();
  const Node node = world.map().get(kOrigin);
  return tube.can_insert(kOrigin, node, stack, kUp) ? tube.insert_object(kOrigin, node, stack, kUp) : stack;
}

TEST(Tubes, FeedMachinesWhatTheyCanUseAndHearOfThemComingAndGoing) {
  MachineWorld world;
  world.build(kOrigin, "macerator");
  // Tubes draw from the output list, so unprocessed input is not pulled back out.
  EXPECT_EQ(world.map().def(kOrigin).extras.find<Tube>()->input_inventory, "dst");
  EXPECT_EQ(push_from_tube(world, "default:stone").count, 1);
  EXPECT_EQ(push_from_tube(world, "default:coal 60").count, 0);
  // 60 more would make 120, over the stack limit of 99. The push is refused as a whole instead of
  // topping up the slot with 39.
  EXPECT_EQ(push_from_tube(world, "default:coal 60").count, 60);
  EXPECT_EQ(world.slot("src").count, 60);

  world.build(kOrigin, "generator");
  EXPECT_EQ(push_from_tube(world, "default:iron_lump").count, 1);
  push_from_tube(world, "default:coal");
  EXPECT_EQ(world.slot("fuel"), ItemStack("default:coal"));

  std::vector<NodePos> scanned;
  // Replaces the hook that tells neighbouring tubes to look again, so the test can record when it
  // is called.
  world.machines().tube_scanforobjects = [&](NodePos pos) { scanned.push_back(pos); };
  auto ann = world.join("ann");
  ann.place("ampforge:recycler", {3, -1, 0});
  ann.wield("zutools:pick_diamond");
  ann.dig({3, 0, 0});
  world.step();
  // The same position appears twice, once for placing the recycler and once for digging it.
  EXPECT_THAT(scanned, testing::ElementsAre(NodePos{3, 0, 0}, NodePos{3, 0, 0}));
}

}  // namespace
}  // namespace hollowdeep::ampforge
