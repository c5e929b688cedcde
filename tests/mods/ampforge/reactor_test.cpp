/*
 * Checks the reactor and its blast by laying parts into the grid, presetting values in the node's
 * metadata, running whole seconds and reading the metadata back. Heat, energy, radiation and
 * stress all live in that one node, so a test can start in the middle of a process instead of
 * waiting for it. A second is one cycle: values move between slots, and stored energy leaves for
 * the neighbours as packets. The last tests follow the two ways a reactor ends, by its own stress
 * or by a packet that its neighbour cannot take.
 */
#include "mods/ampforge/framework/tubes.h"
#include "mods/ampforge/network/blast.h"
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

constexpr std::string_view kChamber = "nuclear_reaction_chamber", kWire = "reactor_wiring";

class ReactorWorld : public MachineWorld {
 public:
  // Slots count along rows of seven, so 18, 25 and 32 stand one above the other. With zero lumps
  // the fuel slot stays empty.
  explicit ReactorWorld(std::map<int, std::string_view> design = {}, int lumps = 9) {
    build(kOrigin, "nuclear_reactor");
    for (const auto& [slot, part] : design) inventory(kOrigin).set("nuclear", slot, cat("ampforge:", part));
    put("nuclear_fuel", {"ampforge:uranium_lump", lumps});
  }

  int value(std::string_view key) { return meta(kOrigin).get_int(key); }
  void preset(std::string_view key, double value) { meta(kOrigin).set_float(key, value); }
};

TEST(Reactor, AChamberWarmsUpThenYieldsUntilItsLumpIsSpent) {
  // Heat rises from the chamber into the fan above it, and power leaves through the wire below.
  ReactorWorld world({{25, kChamber}, {32, kWire}, {18, "reactor_fan"}}, 1);
  world.step(10);
  EXPECT_EQ(world.energy(), 0);
  world.step(3);
  EXPECT_EQ(world.energy(), 3 * 120);

  // Just short of the lump's end: the next cycle still pays 120 and takes the lump, and the two
  // after it add nothing.
  world.preset("stime", 9.95);
  world.step(3);
  EXPECT_EQ(world.energy(), 4 * 120);
  EXPECT_TRUE(world.slot("nuclear_fuel").empty());
}

// Slots are worked through in ascending order on the same values, so what goes to a higher slot
// moves again in the same cycle. Heat 100 in slot 18 becomes 25 each in 11, 17, 18 and 19; then 19
// splits its 25 into sixes and hands one back, which makes 31 in 18.
TEST(Reactor, PartsAndSpreadingMoveValuesInOneCycle) {
  using Values = std::map<std::string_view, double>;
  // Shares round down. Energy 101 in slot 25 becomes 50 there and 50 in 32, and the odd unit is
  // lost; 32 then returns 25, which makes 75, and its other 25 go into the store. Steam from heat
  // 6 is 6 / 5 = 1, and from 900 it is 180, cut to 40.
  const struct {
    std::string_view what;
    std::map<int, std::string_view> design;
    // Keys left out of `after` are not checked, so a case names each value that it depends on.
    Values before, after;
  } kCases[] = {
      {"heat rises and goes sideways, moving on in later slots",
       {},
       {{"automata_heat18", 100}},
       {{"automata_heat17", 25}, {"automata_heat11", 25}, {"automata_heat18", 31}, {"automata_heat25", 0}}},
      {"heat at the top is stress", {}, {{"automata_heat4", 90}}, {{"stress", 90}, {"automata_heat4", 0}}},
      {"a slot keeps at most 200",
       {{22, "casing"}, {30, "casing"}},
       {{"automata_heat29", 250}},
       {{"stress", 50}, {"automata_heat29", 200}}},
      {"a fan cools",
       {{22, "casing"}, {30, "casing"}, {29, "reactor_fan"}},
       {{"automata_heat29", 50}},
       {{"automata_heat29", 30}}},
      {"steam needs more than 5",
       {{22, "casing"}, {30, "casing"}, {29, "reactor_steam_gen"}},
       {{"automata_heat29", 5}},
       {{"automata_heat29", 5}}},
      {"steam makes a fifth", {{31, "reactor_steam_gen"}, {32, kWire}}, {{"automata_heat31", 6}}, {{"energy", 1}}},
      {"and at most 40", {{31, "reactor_steam_gen"}, {32, kWire}}, {{"automata_heat31", 900}}, {{"energy", 40}}},
      {"wires share in slot order",
       {{25, kWire}, {32, "shielded_reactor_wiring"}},
       {{"automata_energy25", 101}},
       {{"automata_energy25", 75}, {"automata_energy32", 0}, {"energy", 25}}},
      {"rows do not wrap", {{7, kWire}, {8, kWire}}, {{"automata_energy7", 50}}, {{"automata_energy8", 0}}},
      {"shields stop radiation, and the edge lets it out",
       {{8, kChamber}, {9, "radioactive_shielding"}, {15, "shielded_reactor_wiring"}},
       {},
       {{"automata_rads9", 0}, {"rads", 1}}},
      {"a chamber after the last lump makes nothing",
       {{1, kChamber}, {25, kChamber}, {32, kWire}},
       {{"stime", 9.95}},
       {{"energy", 0}}},
  };
  for (const auto& test : kCases) {
    // A single lump matters to the last case: the chamber in slot 1 uses it up, and slot 25, later
    // in the same cycle, finds none.
    ReactorWorld world(test.design, 1);
    for (const auto& [key, value] : test.before) world.preset(key, value);
    world.step(1);
    for (const auto& [key, value] : test.after) EXPECT_EQ(world.value(key), value) << test.what << ": " << key;
  }
}

TEST(Reactor, SendsPacketsOfAtMost2048) {
  ReactorWorld world;
  world.build(kOrigin + kNorth, "hv_transformer");
  // One more than a packet may carry. Sent whole, it would blow up the transformer; the sum below
  // shows that the odd unit is not lost either.
  world.preset("automata_energy32", 2049);
  world.step(1);
  EXPECT_TRUE(world.holds(kOrigin + kNorth, "hv_transformer"));
  EXPECT_EQ(world.energy() + world.energy(kOrigin + kNorth), 2049);
}

TEST(Reactor, RadiationHurtsAbove25AndFadesWithoutFuel) {
  ReactorWorld world;
  auto ann = world.join("ann"), bob = world.join("bob");
  world.fill({{2, 3, 0}, {4, 3, 0}}, "default:stone");
  ann.go_to({2, 3.5, 0});
  bob.go_to({4, 3.5, 0});
  // While fuel is present the value holds at 26; without it, it drops by one a cycle to 24. Both
  // players face the same radiation, so only the distance of bob, two nodes further out, spares
  // him.
  world.preset("rads", 26);
  world.step(1);
  EXPECT_EQ(world.value("rads"), 26);
  world.inventory(kOrigin).clear("nuclear_fuel");
  world.step(2);
  EXPECT_EQ(world.value("rads"), 24);
  EXPECT_EQ(ann->hp(), 18);
  EXPECT_EQ(bob->hp(), 20);
}

TEST(Reactor, NeedsThePrivilegeExceptForTubes) {
  ReactorWorld world({{1, kWire}});
  auto ann = world.join("ann");
  ann.rightclick(kOrigin);
  const auto grid = [](int slot) { return node_slot(kOrigin, "nuclear", slot); };
  // Serves as the flag and as the expected count: a refused move returns 0, and a granted one the
  // number of items moved.
  for (const int allowed : {0, 1}) {
    if (allowed) ann.grant("nuclear");
    ann.wield("ampforge:casing");
    EXPECT_EQ(ann.move({"main", 1}, grid(9)), allowed);
    EXPECT_EQ(ann.move(grid(1), grid(2)), allowed);
    EXPECT_EQ(ann.move(node_slot(kOrigin, "nuclear_fuel"), {"main", 2}), 9 * allowed);
  }
  // These two need what the granted round left behind: lumps in the second pack slot and the wire
  // in grid slot 2. Even with the privilege, each list refuses the other's items.
  EXPECT_EQ(ann.move({"main", 2}, grid(3)), 0);
  EXPECT_EQ(ann.move(grid(2), node_slot(kOrigin, "nuclear_fuel")), 0);

  const Tube& tube = *world.map().def(kOrigin).extras.find<Tube>();
  EXPECT_TRUE(tube.can_insert(kOrigin, {}, "ampforge:uranium_lump", kUp));
  EXPECT_FALSE(tube.can_insert(kOrigin, {}, "default:coal", kUp));
}

TEST(Reactor, WithABoxedInChamberExplodesAfterTwentyCycles) {
  // Casing on both sides and the top edge above leave the heat no way but into stress, 100 a
  // cycle: 1900 after 19, and the blast at 2000.
  ReactorWorld world({{3, "casing"}, {4, kChamber}, {5, "casing"}});
  world.step(19);
  EXPECT_EQ(world.value("stress"), 1900);
  world.step(1);
  EXPECT_EQ(world.node(kOrigin), "air");
  EXPECT_EQ(world.node(kOrigin.below(20)), "air");
}

// Only an empty reactor: one that holds anything withstands the blast. Empty, it has nothing to go off with, and goes
// as the machine beside it does.
TEST(Reactor, BlownAwayByItsOwnPacketWritesNothingOnTheEmptyCell) {
  ReactorWorld world({}, 0);
  world.build(kOrigin + kNorth, "macerator");
  world.preset("automata_energy32", 5000);
  world.step(1);
  EXPECT_FALSE(world.node(kOrigin).starts_with("ampforge:"));
  // The cycle must stop once its packet has removed the node, since any later write would leave
  // metadata on the empty cell.
  for (const char* key : {"energy", "formspec", "stime", "automata_heat1"}) EXPECT_FALSE(world.meta(kOrigin).has(key));
}

TEST(NuclearBlast, ClearsADiamondAndSetsEachReactorOffOnce) {
  for (const char* old_form : {"false", "true"}) {
    SCOPED_TRACE(old_form);
    MachineWorld world({.settings = {{"use_old_ampforge_blasts", old_form}}});
    NodeDef immortal;
    immortal.groups.set("immortal", 1);
    world.engine().items.register_node("test:immortal", immortal);
    // The reactors stand 15 apart, each within the other's reach of 20, so a blast that set off
    // one already gone would never end.
    constexpr NodePos kFirst{0, -1, 0}, kSecond{15, -1, 0}, kStore{-3, 0, 0};
    auto ann = world.join("ann"), bob = world.join("bob");
    bob.go_to({-21, -0.5, 0});
    world.build(kFirst, "nuclear_reactor");
    world.build(kSecond, "nuclear_reactor");
    world.build(kStore, "batbox", 50);
    world.map().start_timer(kStore, 60);
    world.set({0, 3, 0}, "test:immortal");
    world.map().set({0, 5, 0}, "gone:unknown");

    blow_up(world.engine(), kFirst);

    // The last two cells lie 20 below and 20 beyond the second reactor, out of the first one's
    // reach, so they show that it went off too.
    for (const NodePos pos : {kFirst, kSecond, kStore, {0, 5, 0}, {-20, -2, 1}, {15, -21, 0}, {35, -1, 0}})
      EXPECT_EQ(world.node(pos), "air") << format_pos(pos);
    // The middle cell is about 14.9 nodes from the first reactor, so a ball of radius 20 would
    // have taken it.
    for (const NodePos pos : {NodePos{-21, -1, 0}, {-10, -1, 11}, {36, -1, 0}})
      EXPECT_EQ(world.node(pos), "default:stone") << format_pos(pos);
    EXPECT_EQ(world.node({0, 3, 0}), "test:immortal");
    EXPECT_FALSE(world.meta(kStore).has("energy") || world.map().timer(kStore));
    EXPECT_EQ(ann->hp(), 0);
    EXPECT_EQ(bob->hp(), 20);
  }
}

}  // namespace
}  // namespace hollowdeep::ampforge
