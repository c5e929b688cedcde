#pragma once

#include "mods/ampforge/ampforge.h"

// Components are items that sit in a machine's `components` list and act around each of its runs.
namespace hollowdeep::ampforge::components {

// In `ItemDef::extras`. The hooks are listed in the order they run, and each runs once for every slot that holds it.
struct Component {
  using Hook = std::function<void(NodePos)>;

  std::function<bool(NodePos)> can_run{};  // false stops the machine's own run
  Hook before_effects{};
  Hook run_before_effects{}, run_after_effects{};  // only around a run that happens
  Hook not_run_effects{};                          // in place of one that was stopped
  Hook after_effects{};
};

// Registers a machine's periodic run with the components around it. After each run a machine whose stress has reached
// its `max_stress` is blasted. Every node of the rule must have Electrics.
void register_abm(Ampforge& a, NodeRule rule);

}  // namespace hollowdeep::ampforge::components
