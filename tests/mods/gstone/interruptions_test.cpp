/*
 * Runs tables of small gstone circuits and compares the node names they end up with against the
 * strings stored in each row. The first two tests hand their tables to
 * expect_consistent_when_interrupted, which builds a new world for each combination of input
 * direction, interruption and delay. The last test interrupts nothing: it keeps one world,
 * switches its four circuits on and then off, and puts and digs blocks next to the pistons in
 * between. A row's functions work through a Builder, whose offsets count from the circuit's input
 * cell, so one row can be laid out at any z.
 */
#include "tests/mods/gstone/circuit_fixture.h"
#include "tests/mods/gstone/interruption_fixture.h"

namespace hollowdeep::gstone {
namespace {

using Builder = InterruptedCircuit::Builder;

// Serves as both turn_on and turn_off, because a click toggles a lever. That relies on
// play_interrupted's order: one click for the on case, two for the off case.
void flip(Builder& b) { b.click(); }
// Puts the lever in the input cell and the parts in the cells east of it, in list order.
void lever_and(Builder& b, std::initializer_list<std::pair<std::string_view, int>> parts) {
  b.put("gstone:lever_off", {});
  int x = 0;
  // x is raised before use, so the first part lands at x=1, next to the lever, and the second at
  // x=2.
  for (const auto& [node, param2] : parts) b.set(node, {++x, 0, 0}, param2);
}

// Values of param2, which turn a node set directly into the map; such a node takes no direction
// from where Ann looks.
constexpr int kFacingEast = 1, kFacingSouth = 2, kPushingEast = 3;
constexpr NodePos east(int n) { return kEast.times(n); }

// The two strings list the cells in the order of `shown`, separated by a space, so a change to
// either needs the same change in the other.
const InterruptedCircuit kCircuits[] = {
    {"a repeater",
     [](Builder& b) {
       lever_and(b, {{"gstone:repeater_off_4", kFacingEast}, {"gstone:lamp", 0}});
     },
     flip,
     flip,
     {kEast, east(2)},
     "gstone:repeater_on_4 gstone:lamp_on",
     "gstone:repeater_off_4 gstone:lamp"},
    {"four repeaters in a row",
     [](Builder& b) {
       // The repeaters fill x=1 to 4 and the lamp x=5. Only the last repeater and the lamp are
       // compared, so the signal must have passed through the whole row.
       lever_and(b, {{"gstone:repeater_off_4", kFacingEast},
                     {"gstone:repeater_off_4", kFacingEast},
                     {"gstone:repeater_off_4", kFacingEast},
                     {"gstone:repeater_off_4", kFacingEast},
                     {"gstone:lamp", 0}});
     },
     flip,
     flip,
     {east(4), east(5)},
     "gstone:repeater_on_4 gstone:lamp_on",
     "gstone:repeater_off_4 gstone:lamp"},
    {"a torch on the block that a lever hangs on",
     [](Builder& b) {
       // The stone has to come first, since both the lever and the torch are placed against its
       // faces: the lever on the west one, at the input cell, and the torch on the east one, at
       // x=2.
       b.set("default:stone", kEast);
       b.put("gstone:lever_off", {}, -kEast);
       b.put("gstone:torch_on", east(2), kEast);
     },
     flip,
     flip,
     {east(2)},
     "gstone:torch_off",
     "gstone:torch_on"},
    {"a lamp behind a wire",
     [](Builder& b) {
       // The air only takes up x=1, so that the lamp lands at x=2; the dust is then placed in that
       // gap.
       lever_and(b, {{"air", 0}, {"gstone:lamp", 0}});
       b.put("gstone:dust", kEast);
     },
     flip,
     flip,
     {kEast, east(2)},
     "gstone:dust_on gstone:lamp_on",
     "gstone:dust_off gstone:lamp"},
    {"a piston",
     [](Builder& b) {
       // The cobble starts at x=2. Pushed, it moves to x=3 and the pusher takes x=2; drawn in,
       // this piston leaves it at x=3 with air behind it.
       lever_and(b, {{"gstone:piston_off", kPushingEast}, {"default:cobble", 0}});
     },
     flip,
     flip,
     {kEast, east(2), east(3)},
     "gstone:piston_on gstone:piston_pusher default:cobble",
     "gstone:piston_off air default:cobble"},
    {"a sticky piston",
     [](Builder& b) {
       // Unlike the plain piston, this one brings the cobble back from x=3 to x=2, so the off
       // state equals the layout as built.
       lever_and(b, {{"gstone:piston_off_sticky", kPushingEast}, {"default:cobble", 0}});
     },
     flip,
     flip,
     {kEast, east(2), east(3)},
     "gstone:piston_on_sticky gstone:piston_pusher_sticky default:cobble",
     "gstone:piston_off_sticky default:cobble air"},
    {"a button",
     [](Builder& b) {
       // The button releases itself, so there is no turn_off and both strings show the rest state.
       // An interruption during the press must not leave the button or the lamp on.
       b.put("gstone:button_off_stone", {});
       b.set("gstone:lamp", kEast);
     },
     flip,
     {},
     {{}, kEast},
     "gstone:button_off_stone gstone:lamp",
     "gstone:button_off_stone gstone:lamp"},
    {"signal ore",
     [](Builder& b) {
       b.set("gstone:stone_with_gstone", {});
       b.set("gstone:lamp", kEast);
     },
     [](Builder& b) { b.ann.punch(b.at); },
     {},
     {{}, kEast},
     "gstone:stone_with_gstone gstone:lamp",
     "gstone:stone_with_gstone gstone:lamp"},
    {"a pressure plate",
     [](Builder& b) {
       // Both steps are empty because the final `true` makes Ann's position the input.
       // play_interrupted remembers one such position, so a table can hold only one circuit of
       // this kind.
       b.put("gstone:pressure_plate_off_stone", {});
       b.set("gstone:lamp", kEast);
     },
     {},
     {},
     {{}, kEast},
     "gstone:pressure_plate_on_stone gstone:lamp_on",
     "gstone:pressure_plate_off_stone gstone:lamp",
     true},
    {"a door behind a repeater",
     [](Builder& b) {
       // The two stones raise the lever and the repeater to y=1, level with the door's top half,
       // while the door itself stands on the floor at x=2. The lever is therefore clicked at kUp
       // instead of through flip.
       b.set("default:stone", {});
       b.set("default:stone", kEast);
       b.put("gstone:lever_off", kUp);
       b.set("gstone:repeater_off_4", kEast + kUp, kFacingEast);
       b.put("zudoors:wooden_door", east(2));
     },
     [](Builder& b) { b.click(kUp); },
     [](Builder& b) { b.click(kUp); },
     {kEast + kUp, east(2) + kUp},
     "gstone:repeater_on_4 zudoors:wooden_door_t open=1",
     "gstone:repeater_off_4 zudoors:wooden_door_t open=0"},
    // It follows no signal, so nothing it reads may swing it either.
    {"a trapdoor beside a lever",
     [](Builder& b) {
       b.put("gstone:lever_off", {});
       b.put("zudoors:wooden_door_trapdoor", kEast);
     },
     flip,
     flip,
     {kEast},
     "zudoors:wooden_door_trapdoor open=0",
     "zudoors:wooden_door_trapdoor open=0"},
};

// Each interruption is tried after 0 to 24 steps, in both directions, and the undisturbed run once
// per direction: 2 * (3 * 25 + 1) = 152 worlds.
TEST(Interruptions, LeaveEveryPartAsItsInputSays) {
  expect_consistent_when_interrupted(
      kCircuits, {Interruption::none, Interruption::restart, Interruption::unload, Interruption::walk_away});
}

// A signal into the solid block behind a piston holds it out, though the piston's own faces receive nothing. The
// torch and the repeater stand beside that block, so that the piston hears when they switch.
void pistons_fed_through_the_back(Builder& b, std::string_view piston) {
  // The block that takes the signal is at x=1, the piston at x=2 and its load at x=3, which a push
  // moves to x=4.
  b.set("default:cobble", kEast);
  b.set(piston, east(2), kPushingEast);
  b.set("default:cobble", east(3));
}
// Torch and repeater share the cell north of the block, as no circuit has both. It touches the
// piston's cell only diagonally, so neither feeds the piston directly. The lever stands one
// further north, behind the repeater, which faces south into the block.
constexpr NodePos kTorch = kEast + kNorth, kRepeater = kEast + kNorth, kLever = kEast + kNorth.times(2);
void with_a_repeater(Builder& b, std::string_view piston) {
  pistons_fed_through_the_back(b, piston);
  b.put("gstone:lever_off", kLever);
  b.set("gstone:repeater_off_4", kRepeater, kFacingSouth);
}
// Here the input is the torch's presence: placing it switches the circuit on and digging it
// switches it off. Its cell is therefore not among those shown.
void light_the_torch(Builder& b) { b.put("gstone:torch_on", kTorch); }
void dig_the_torch(Builder& b) { b.ann.dig(b.at + kTorch); }
void flip_the_lever(Builder& b) { b.click(kLever); }

const InterruptedCircuit kFedThroughTheBack[] = {
    {"a piston behind a block beside a torch",
     [](Builder& b) { pistons_fed_through_the_back(b, "gstone:piston_off"); },
     light_the_torch,
     dig_the_torch,
     {east(2), east(3), east(4)},
     "gstone:piston_on gstone:piston_pusher default:cobble",
     "gstone:piston_off air default:cobble"},
    {"a sticky piston behind a block beside a torch",
     [](Builder& b) { pistons_fed_through_the_back(b, "gstone:piston_off_sticky"); },
     light_the_torch,
     dig_the_torch,
     {east(2), east(3), east(4)},
     "gstone:piston_on_sticky gstone:piston_pusher_sticky default:cobble",
     "gstone:piston_off_sticky default:cobble air"},
    {"a piston behind a block that a repeater feeds",
     [](Builder& b) { with_a_repeater(b, "gstone:piston_off"); },
     flip_the_lever,
     flip_the_lever,
     {kRepeater, east(2), east(3), east(4)},
     "gstone:repeater_on_4 gstone:piston_on gstone:piston_pusher default:cobble",
     "gstone:repeater_off_4 gstone:piston_off air default:cobble"},
    {"a sticky piston behind a block that a repeater feeds",
     [](Builder& b) { with_a_repeater(b, "gstone:piston_off_sticky"); },
     flip_the_lever,
     flip_the_lever,
     {kRepeater, east(2), east(3), east(4)},
     "gstone:repeater_on_4 gstone:piston_on_sticky gstone:piston_pusher_sticky default:cobble",
     "gstone:repeater_off_4 gstone:piston_off_sticky default:cobble air"},
};

// Waking, a piston reads what its extension read, so nothing moves where nothing switched.
TEST(Interruptions, LeaveAPistonFedThroughItsBackAsItStoodAtEachWaking) {
  // The same world is interrupted three times in a row and compared after each, so a piston that
  // moves at only one of the wakings still fails.
  constexpr int kRounds = 3;
  expect_consistent_when_interrupted(kFedThroughTheBack,
                                     {Interruption::restart, Interruption::unload, Interruption::walk_away}, kRounds);
}

// Nor does a block that a player puts beside it, or digs again: the update that it brings changes none of its inputs.
TEST(Interruptions, LeaveAPistonFedThroughItsBackAsItStandsWhenABlockBesideItComesAndGoes) {
  // Both cells touch the piston at x=2 and are empty in either state. The one on top is placed
  // against the piston itself, the other on the floor.
  const struct {
    const char* where;
    NodePos at;
  } kBeside[] = {{"beside it", east(2) - kNorth}, {"on it", east(2) + kUp}};
  TestWorld world;
  TestPlayer ann = world.join("ann");
  // Finds the row's index from its address, so it works only for references into
  // kFedThroughTheBack, not for copies. The third row, index 2, is laid out at z=10.
  const auto at = [](const InterruptedCircuit& circuit) {
    return NodePos{0, 0, int(&circuit - kFedThroughTheBack) * 5};
  };
  ann.go_to({-4, -0.5, 10});
  const auto for_each = [&](const std::function<void(const InterruptedCircuit&, Builder&)>& visit) {
    for (const InterruptedCircuit& circuit : kFedThroughTheBack) {
      Builder builder{world, ann, at(circuit)};
      visit(circuit, builder);
    }
  };
  // Builds the state as play_interrupted does but without the "open" field, as no circuit in this
  // table has a door.
  const auto expect_all = [&](bool on, std::string_view when) {
    for_each([&](const InterruptedCircuit& circuit, Builder&) {
      std::string state;
      for (const NodePos cell : circuit.shown) state += cat(state.empty() ? "" : " ", world.node(at(circuit) + cell));
      EXPECT_EQ(state, on ? circuit.after_on : circuit.after_off) << circuit.name << ", " << when;
    });
  };

  for_each([](const InterruptedCircuit& circuit, Builder& b) { circuit.build(b); });
  world.step(3);
  // On has to come before off: the off step digs the torch that the on step placed, or clicks the
  // lever a second time.
  for (const bool on : {true, false}) {
    // Calls the step without checking that there is one, so each row of this table needs both
    // turn_on and turn_off.
    for_each([&](const InterruptedCircuit& circuit, Builder& b) { (on ? circuit.turn_on : circuit.turn_off)(b); });
    world.step(3);
    expect_all(on, "switched");
    for (const auto& [where, beside] : kBeside) {
      for_each([&](const InterruptedCircuit&, Builder& b) { b.put("default:cobble", beside); });
      world.step(3);
      expect_all(on, cat("a block put ", where));
      // Clears the cell again, so that the next position and the off pass start from the bare
      // circuit.
      for_each([&](const InterruptedCircuit&, Builder& b) { b.ann.dig(b.at + beside); });
      world.step(3);
      expect_all(on, cat("a block dug ", where));
    }
  }
}

}  // namespace
}  // namespace hollowdeep::gstone
