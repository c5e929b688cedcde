#include "mods/gstone/torch_heat.h"
#include "tests/mods/gstone/circuit_fixture.h"

namespace hollowdeep::gstone {
namespace {

TEST_F(Circuit, ALeverLightsOnlyTheLampThatItsWirePointsAt) {
  put("gstone:lever_off", {0, 0, 0});
  for (int x = 1; x <= 4; ++x) put("gstone:dust", {x, 0, 0});
  put("gstone:lamp", {5, 0, 0});
  put("gstone:lamp", {3, 0, 1});

  click({0, 0, 0});
  world.step(1);
  EXPECT_EQ(level({1, 0, 0}), 15);
  EXPECT_EQ(level({4, 0, 0}), 12);
  EXPECT_EQ(world.meta({3, -1, 0}).get_int("strong"), 1);
  EXPECT_EQ(world.node({5, 0, 0}), "gstone:lamp_on");
  EXPECT_EQ(world.node({3, 0, 1}), "gstone:lamp");

  click({0, 0, 0});
  world.step(3);
  EXPECT_EQ(world.node({1, 0, 0}), "gstone:dust_off");
  EXPECT_EQ(world.node({5, 0, 0}), "gstone:lamp");
}

TEST_F(Circuit, AWireClimbsAStepUnlessRoofedAndFadesAfterFifteen) {
  put("gstone:lever_off", {0, 0, 0});
  world.fill({{2, 0, 0}, {16, 0, 0}}, "default:stone");
  put("gstone:dust", {1, 0, 0});
  for (int x = 2; x <= 16; ++x) put("gstone:dust", {x, 1, 0});
  click({0, 0, 0});
  world.step(3);
  EXPECT_EQ(level({15, 1, 0}), 1);
  EXPECT_EQ(world.node({16, 1, 0}), "gstone:dust_off");

  ann.place("default:stone", {2, 1, 0}, -kEast);
  world.step(5);
  EXPECT_EQ(world.node({2, 1, 0}), "gstone:dust_off");
}

TEST_F(Circuit, ATorchInvertsItsSupportAndFeedsTheBlockAboveIt) {
  world.set({1, 0, 0}, "default:stone");
  world.set({2, 1, 0}, "default:stone");
  ann.place("gstone:torch_on 2", {2, 1, 0}, -kUp);
  EXPECT_EQ(ann->wielded().count, 2);

  ann.place("gstone:lever_off", {1, 0, 0}, -kEast);
  ann.place("gstone:torch_on", {1, 0, 0}, kEast);
  EXPECT_EQ(level({2, 1, 0}), 16);

  click({0, 0, 0});
  world.step(1);
  EXPECT_EQ(world.node({2, 0, 0}), "gstone:torch_off");
  EXPECT_EQ(level({2, 1, 0}), 0);

  ann.dig({0, 0, 0});
  world.step(1);
  EXPECT_EQ(world.node({2, 0, 0}), "gstone:torch_on");
  EXPECT_THAT(world.dropped_items(), testing::Contains("gstone:lever_off"));
}

TEST_F(Circuit, AnOverdrivenTorchBurnsOutUntilSomethingIsDugBesideIt) {
  put("gstone:torch_on", {1, 0, 0});
  for (int i = 0; i < 50; ++i) circuit().update({1, 0, 0});
  world.step(0.6);
  for (int i = 0; i < 50; ++i) circuit().update({1, 0, 0});
  EXPECT_EQ(world.node({1, 0, 0}), "gstone:torch_on");
  circuit().update({1, 0, 0});
  EXPECT_EQ(world.node({1, 0, 0}), "gstone:torch_broken");
  EXPECT_EQ(level({1, 0, 0}), 0);

  ann.dig({2, -1, 0});
  EXPECT_EQ(world.node({1, 0, 0}), "gstone:torch_on");
  EXPECT_EQ(level({1, 0, 0}), 16);
}

TEST_F(Circuit, BlockPowerCountsEachSourceOnce) {
  const NodePos block{3, -1, 0}, wire = block.above(), torch = block.below();
  const struct {
    NodePos from;
    int amount, strong, level;
  } kSteps[] = {{wire, 1, 1, 16},  {torch, 2, 3, 16}, {torch, 2, 3, 16}, {torch, -2, 1, 0},
                {torch, -2, 1, 0}, {torch, 2, 3, 16}, {wire, -1, 2, 16}};
  for (const auto& step : kSteps) {
    circuit().power(step.from, block, step.amount);
    EXPECT_EQ(world.meta(block).get_int("strong"), step.strong) << &step - kSteps;
    EXPECT_EQ(level(block), step.level) << &step - kSteps;
  }
  circuit().power(block, wire, 2);
  EXPECT_EQ(level(wire), 0);
}

TEST_F(Circuit, ARepeaterFeedsItsFrontAfterItsDelay) {
  put("gstone:lever_off", {0, 0, 0});
  put("gstone:repeater_off_1", {1, 0, 0});
  put("gstone:lamp", {2, 0, 0});
  put("gstone:lamp", {1, 0, 1});
  for (int i = 0; i < 3; ++i) click({1, 0, 0});

  click({0, 0, 0});
  world.step(0.2);
  EXPECT_EQ(world.node({1, 0, 0}), "gstone:repeater_off_4");
  world.step();
  EXPECT_EQ(world.node({2, 0, 0}), "gstone:lamp_on");
  EXPECT_EQ(world.node({1, 0, 1}), "gstone:lamp");
}

// A pulse shorter than the delay gets through, and ends as the repeater's own does.
TEST_F(Circuit, ARepeaterPassesOnAShortPulseAndLetsItGo) {
  put("gstone:lever_off", {0, 0, 0});
  put("gstone:repeater_off_1", {1, 0, 0});
  put("gstone:lamp", {2, 0, 0});
  click({0, 0, 0});
  click({0, 0, 0});
  world.step();
  EXPECT_EQ(world.node({2, 0, 0}), "gstone:lamp_on");
  world.step(1);
  EXPECT_EQ(world.node({1, 0, 0}), "gstone:repeater_off_1");
  EXPECT_EQ(world.node({2, 0, 0}), "gstone:lamp");
  EXPECT_EQ(level({1, 0, 0}), 0);
}

TEST_F(Circuit, AHugeWallOfLampsGoesOutWithoutExhaustingTheStack) {
  const Area wall{{1, 0, 0}, {30, 19, 19}};
  world.fill(wall, "gstone:lamp_on");
  circuit().update({1, 0, 0});
  world.step(2);
  EXPECT_TRUE(world.map().find_in(wall, world.engine().items.nodes({"gstone:lamp_on"})).empty());
}

TEST_F(Circuit, PunchedOreSignalsForAMoment) {
  world.set({1, 0, 0}, "gstone:stone_with_gstone");
  put("gstone:lamp", {2, 0, 0});
  ann.punch({1, 0, 0});
  world.step(0.9);
  EXPECT_EQ(world.node({2, 0, 0}), "gstone:lamp_on");
  world.step(1.1);
  EXPECT_EQ(world.node({1, 0, 0}), "gstone:stone_with_gstone");
  EXPECT_EQ(world.node({2, 0, 0}), "gstone:lamp");
}

TEST_F(Circuit, PlayersPressBothPlatesButItemsOnlyTheWoodenOne) {
  put("gstone:pressure_plate_off_stone", {1, 0, 0});
  put("gstone:pressure_plate_off_wood", {5, 0, 0});
  for (const double x : {1, 5}) world.default_().add_item({x, 0, 0}, "default:cobble");
  world.step(1);
  EXPECT_EQ(level({1, 0, 0}), 0);
  EXPECT_EQ(level({5, -1, 0}), 16);

  ann.go_to({1, -0.4, 0});
  world.step();
  EXPECT_EQ(world.node({1, 0, 0}), "gstone:pressure_plate_on_stone");
  ann.dig({1, 0, 0});
  EXPECT_EQ(level({1, -1, 0}), 0);
}

struct StoredCircuit : Circuit {
  StoredCircuit() : Circuit({.on_disk = true}) {}
};

TEST_F(StoredCircuit, AButtonIsReleasedAfterASecondOrAfterARestart) {
  put("gstone:button_off_wood", {1, 0, 0});
  put("gstone:button_on_stone", {5, 0, 0});
  click({1, 0, 0});
  world.step(0.9);
  EXPECT_EQ(level({1, -1, 0}), 16);
  world.step();
  EXPECT_EQ(level({1, -1, 0}), 0);

  click({1, 0, 0});
  world.restart();
  world.join("ann");
  EXPECT_EQ(world.node({1, 0, 0}), "gstone:button_off_wood");
  EXPECT_EQ(level({1, -1, 0}), 0);
  EXPECT_EQ(world.node({5, 0, 0}), "gstone:button_on_stone");
}

// Land kept active on its own may border on land that is not loaded, which reads as nothing at all.
TEST_F(StoredCircuit, APartWakesOnlyWhereAllThatItReadsIsLoaded) {
  constexpr NodePos kLamp{16, 0, 0};  // in the block east of the lever's
  put("gstone:lever_off", kLamp - kEast);
  put("gstone:lamp", kLamp);
  click(kLamp - kEast);
  ASSERT_EQ(world.node(kLamp), "gstone:lamp_on");

  world.restart();
  world.keep_active({kLamp, kLamp});
  world.step(1);
  EXPECT_EQ(world.node(kLamp), "gstone:lamp_on");
  EXPECT_FALSE(world.map().is_loaded(kLamp - kEast));
}

// Such a part catches up once the land beside it loads, though its own block stayed loaded and never wakes again.
TEST_F(StoredCircuit, APartAtTheEdgeOfLoadedLandWakesWhenTheLandBesideItLoads) {
  for (const bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "restarted" : "unloaded");
    // The lever's block ends at x 15, so the repeater and the lamp read into the block east of it.
    const NodePos lever{13, 0, restart ? 0 : 48}, repeater = lever + kEast, lamp = repeater + kEast;
    put("gstone:lever_off", lever);
    world.set(repeater, "gstone:repeater_off_4", 1);
    world.set(lamp, "gstone:lamp");
    click(lever);
    world.step(2);
    ASSERT_EQ(world.node(lamp), "gstone:lamp_on");
    click(lever);
    world.step();  // the repeater's switch is on its way

    if (restart) {
      world.restart();
    } else {
      ann.go_to({3000, -0.5, 3000});
      world.unload();
      world.step(5);  // past the switch, which finds nothing there
    }
    world.keep_active({lever, lever});
    world.step(3);
    ASSERT_FALSE(world.map().is_loaded(lamp + kEast));
    ASSERT_EQ(world.node(repeater), "gstone:repeater_on_4");  // left as it stands

    if (restart) world.join("ann");
    ann.go_to({-6, -0.5, double(lever.z)});
    world.step(3);
    EXPECT_EQ(world.node(lever), "gstone:lever_off");
    EXPECT_EQ(world.node(repeater), "gstone:repeater_off_4");
    EXPECT_EQ(world.node(lamp), "gstone:lamp");
    world.unload();
  }
}

// Heat comes off half a second after it came, however the world was stopped or the land let go of meanwhile.
TEST_F(StoredCircuit, ATorchShedsItsHeatWhenItWouldHaveAcrossAStop) {
  constexpr NodePos kTorch{1, 0, 0};
  const struct {
    const char* how;
    std::function<void()> interrupt;
    int heat_soon;  // when the first updates have come off and the later ones not yet
  } kInterruptions[] = {
      {"restarted", [&] { world.restart(), world.join("ann"); }, 20},
      {"killed after a save", [&] { world.game().server.save(), world.kill(), world.start(), world.join("ann"); }, 20},
      // Its cool-downs are still on their way, and must not come off twice.
      {"unloaded and loaded again at once",
       [&] {
         ann.go_to({3000, -0.5, 3000});
         world.unload();
         ann.go_to({-6, -0.5, 0});
       },
       20},
      {"unloaded for a second",
       [&] {
         ann.go_to({3000, -0.5, 3000});
         world.unload();
         world.step(1);
         ann.go_to({-6, -0.5, 0});
       },
       0},
  };
  const auto heat = [&] { return world.meta(kTorch).get_int("heat"); };
  for (const auto& row : kInterruptions) {
    SCOPED_TRACE(row.how);
    world.set(kTorch, "air");
    put("gstone:torch_on", kTorch);
    world.step(0.6);
    const Millis first = world.engine().clock.now();
    for (int i = 0; i < 30; ++i) circuit().update(kTorch);
    world.step(0.3);
    for (int i = 0; i < 20; ++i) circuit().update(kTorch);
    ASSERT_EQ(heat(), MAX_HEAT);

    row.interrupt();
    world.step(to_seconds(first + 600 - world.engine().clock.now()));
    EXPECT_EQ(heat(), row.heat_soon);
    world.step(0.3);
    EXPECT_EQ(heat(), 0);
    EXPECT_EQ(world.meta(kTorch).get("cooling"), "");
    for (int i = 0; i < 50; ++i) circuit().update(kTorch);
    EXPECT_EQ(world.node(kTorch), "gstone:torch_on");
  }
}

// Worlds stored before the cool-downs were kept with the torch hold heat that nothing takes off: it comes off when the
// torch wakes, so a clock that ran there is not burnt out by heat that it lost. Heat that a cool-down still accounts
// for stays until then.
TEST_F(StoredCircuit, HeatThatNoCoolDownAccountsForComesOffWhenTheTorchWakes) {
  constexpr NodePos kTorch{1, 0, 0};
  const struct {
    int heat, due_in, amount;  // the cool-down, when `amount` is not 0
    int heat_awake;
  } kRows[] = {{42, 0, 0, 0}, {MAX_HEAT, 0, 0, 0}, {5, 5000, 3, 3}, {2, 5000, 3, 2}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(cat(row.heat, " with ", row.amount, " due"));
    world.set(kTorch, "air");
    put("gstone:torch_on", kTorch);
    world.step(0.6);
    world.meta(kTorch).set_int("heat", row.heat);
    if (row.amount) world.meta(kTorch).set("cooling", cat(world.engine().clock.now() + row.due_in, ":", row.amount));
    world.restart();
    world.join("ann");
    world.step();
    EXPECT_EQ(world.meta(kTorch).get_int("heat"), row.heat_awake);
    world.step(to_seconds(row.due_in));
    EXPECT_EQ(world.meta(kTorch).get_int("heat"), 0);
    for (int i = 0; i < MAX_HEAT; ++i) circuit().update(kTorch);
    EXPECT_EQ(world.node(kTorch), "gstone:torch_on");
  }
}

// A torch that inverts the end of its own loop: a repeater carries its light round through wire to its support. Its
// land wakes at each start, and what it is heated then comes off as it would in a world that never stopped.
TEST_F(StoredCircuit, ATorchClockRunsOnOverTenRestarts) {
  constexpr NodePos kSupport{30, 0, 30}, kTorch{30, 0, 31};
  ann.go_to({26, -0.5, 30});
  world.set(kSupport, "default:cobble");
  world.set(kTorch, "gstone:torch_on", 5);
  world.set(kTorch + kEast, "gstone:repeater_off_4", 1);
  for (const NodePos wire : {NodePos{32, 0, 31}, {32, 0, 30}, {31, 0, 30}, kSupport.above()})
    world.set(wire, "gstone:dust_off");

  std::vector<int> hottest;
  for (int restart = 1; restart <= 10; ++restart) {
    SCOPED_TRACE(cat("restart ", restart));
    world.restart();
    world.join("ann");
    std::set<std::string> forms;
    int heat = 0;
    for (int step = 0; step < 30; ++step) {
      world.step();
      forms.insert(world.node(kTorch));
      heat = std::max(heat, world.meta(kTorch).get_int("heat"));
    }
    EXPECT_THAT(forms, testing::ElementsAre("gstone:torch_off", "gstone:torch_on"));
    hottest.push_back(heat);
  }
  EXPECT_THAT(hottest, testing::Each(hottest.front()));
}

// Four repeaters in a ring, each reading the one before it, pass one signal round and round.
struct Clock : StoredCircuit {
  static constexpr NodePos kRing[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};

  Clock() {
    const int facings[] = {2, 1, 0, 3};
    for (int i = 0; i < 4; ++i) world.set(kRing[i], "gstone:repeater_off_4", facings[i]);
    world.set(kRing[0], "gstone:repeater_on_4", facings[0]);
    world.meta(kRing[0]).set_int("power", kFullLevel);
    circuit().update(kRing[1]);
  }

  // The gaps between the steps at which the repeater across the ring comes on.
  std::vector<int> ticks(int steps) {
    std::vector<int> gaps;
    std::optional<int> last;
    bool was_on = true;
    for (int step = 0; step < steps; ++step) {
      world.step();
      const bool on = world.node(kRing[2]) == "gstone:repeater_on_4";
      if (on && !was_on) {
        if (last) gaps.push_back(step - *last);
        last = step;
      }
      was_on = on;
    }
    return gaps;
  }
};

TEST_F(Clock, KeepsItsPeriodAcrossARestart) {
  const std::vector<int> before = ticks(60);
  ASSERT_GE(before.size(), 3U);
  EXPECT_THAT(before, testing::Each(before.front()));

  for (const int into_the_period : {1, before.front() / 2}) {
    SCOPED_TRACE(cat(into_the_period, " steps into the period"));
    while (world.node(kRing[2]) != "gstone:repeater_on_4") world.step();
    for (int i = 0; i < into_the_period; ++i) world.step();
    world.restart();
    world.join("ann");
    EXPECT_THAT(ticks(60), testing::AllOf(testing::SizeIs(testing::Ge(3U)), testing::Each(before.front())));
  }
}

}  // namespace
}  // namespace hollowdeep::gstone
