#pragma once

#include "mods/gstone/gstone.h"
#include "tests/support/test_world.h"

namespace hollowdeep::gstone {

// A circuit laid out along +x from `at`, with its input at `at`. What a player or a switch was doing when the world
// stopped, or when the land was unloaded, must not leave it in a state that its input contradicts.
struct InterruptedCircuit {
  struct Builder {
    TestWorld& world;
    TestPlayer& ann;
    NodePos at;

    void put(std::string_view item, NodePos offset, NodePos face = {0, 1, 0}) {
      ann.place(item, at + offset - face, face);
    }
    void set(std::string_view node, NodePos offset, int param2 = 0) { world.set(at + offset, node, param2); }
    void click(NodePos offset = {}) {
      ann.wield({});
      ann.rightclick(at + offset);
    }
  };
  using Step = std::function<void(Builder&)>;

  const char* name;
  Step build, turn_on;
  Step turn_off;               // none where the input ends by itself
  std::vector<NodePos> shown;  // the cells whose state is compared
  // What they show a while after the input was turned on, and a while after it was turned off (or had ended).
  std::string after_on, after_off;
  bool stands_on_input = false;  // Ann turns it on by standing at `at`, and off by stepping away
};

// A walk away goes out of reach until the land is unloaded, and comes back.
enum class Interruption { none, restart, unload, walk_away };
inline constexpr std::array kInterruptionNames{"no interruption", "restarted", "unloaded", "walked away"};

// Lays out every circuit side by side, turns every input on (or first on and then off), and interrupts the world the
// given number of steps later, and then as often again as `rounds` asks. Gives each circuit's state a few seconds
// after each interruption.
inline std::vector<std::vector<std::string>> play_interrupted(std::span<const InterruptedCircuit> circuits,
                                                              bool going_on, Interruption interruption,
                                                              int steps_before, int rounds = 1) {
  TestWorld world({.on_disk = true});
  TestPlayer ann = world.join("ann");
  // Far enough apart to be out of each other's reach, and near enough that Ann keeps them all active.
  constexpr int kApart = 5;
  const auto at = [](std::size_t i) { return NodePos{0, 0, int(i) * kApart}; };
  const Vec3 away{-4, -0.5, double(circuits.size()) * kApart / 2};
  ann.go_to(away);
  std::optional<Vec3> on_input;
  for (std::size_t i = 0; i < circuits.size(); ++i) {
    InterruptedCircuit::Builder builder{world, ann, at(i)};
    circuits[i].build(builder);
    if (circuits[i].stands_on_input) on_input = static_cast<Vec3>(at(i)) + Vec3{0, -0.4, 0};
  }
  const auto switch_all = [&](bool on) {
    for (std::size_t i = 0; i < circuits.size(); ++i) {
      InterruptedCircuit::Builder builder{world, ann, at(i)};
      if (const auto& step = on ? circuits[i].turn_on : circuits[i].turn_off) step(builder);
    }
    ann.go_to(on && on_input ? *on_input : away);
  };
  world.step(3);
  if (!going_on) {
    switch_all(true);
    world.step(3);
  }
  switch_all(going_on);
  const Vec3 stands = going_on && on_input ? *on_input : away;

  for (int i = 0; i < steps_before; ++i) world.step();
  std::vector<std::vector<std::string>> rounds_states;
  for (int round = 0; round < rounds; ++round) {
    if (interruption == Interruption::restart) {
      world.restart();
      world.join("ann");
    } else if (interruption == Interruption::unload) {
      ann.go_to({3000, -0.5, 3000});
      world.unload();
      world.step(1);
      ann.go_to(stands);
    } else if (interruption == Interruption::walk_away) {
      ann.go_to({3000, -0.5, 3000});
      world.step(32);  // land out of reach is unloaded after 30 s
      ann.go_to(stands);
    }
    world.step(3);

    std::vector<std::string>& states = rounds_states.emplace_back();
    for (const InterruptedCircuit& circuit : circuits) {
      std::string state;
      for (const NodePos cell : circuit.shown) {
        const NodePos pos = at(&circuit - circuits.data()) + cell;
        state += cat(state.empty() ? "" : " ", world.node(pos));
        if (const std::string open = world.meta(pos).get("open"); !open.empty()) state += cat(" open=", open);
      }
      states.push_back(state);
    }
  }
  return rounds_states;
}

// Every circuit, interrupted before its input changes, at each step that follows, and long after; and interrupted
// again `rounds` times, each of which must leave it as it stood.
inline void expect_consistent_when_interrupted(std::span<const InterruptedCircuit> circuits,
                                               std::initializer_list<Interruption> interruptions, int rounds = 1) {
  constexpr int kStepsAfter = 24;  // the longest switch, the signal ore's, takes 20
  for (const bool going_on : {true, false})
    for (const Interruption interruption : interruptions)
      for (int steps = 0; steps <= (interruption == Interruption::none ? 0 : kStepsAfter); ++steps) {
        SCOPED_TRACE(
            cat(going_on ? "on" : "off", ", ", kInterruptionNames[int(interruption)], " after ", steps, " steps"));
        const auto states =
            play_interrupted(circuits, going_on, interruption, steps, interruption == Interruption::none ? 1 : rounds);
        for (std::size_t round = 0; round < states.size(); ++round)
          for (std::size_t i = 0; i < circuits.size(); ++i)
            EXPECT_EQ(states[round][i], going_on ? circuits[i].after_on : circuits[i].after_off)
                << circuits[i].name << ", round " << round + 1;
      }
}

}  // namespace hollowdeep::gstone
