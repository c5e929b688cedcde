#pragma once

#include "engine/base/events.h"
#include "engine/content/items.h"
#include "engine/map/node_meta.h"

namespace hollowdeep::ampforge {

// A whole number for each slot of a node's list, kept in its meta under the automaton's name and the slot's index.
// A value belongs to the slot, not to the item in it. The values are read once, and reach the meta only through
// store().
class Automaton {
 public:
  // In `ItemDef::extras`: how an item acts on the automata of the machine that it lies in.
  template <class Machine>
  struct Rule {
    std::function<void(Machine&, Automaton&, int slot)> step;
  };

  // The name must outlive the automaton.
  Automaton(const NodeMeta& meta, std::string_view list, std::string_view name);
  void store(NodeMeta& meta) const;

  std::string_view name() const { return name_; }
  int size() const { return int(values_.size()); }

  // Slots count from 1. Fractions are dropped.
  int operator[](int slot) const { return values_.at(std::size_t(slot - 1)); }
  void set(int slot, double value) { values_.at(std::size_t(slot - 1)) = to_int(value); }
  void add(int slot, double amount) { set(slot, (*this)[slot] + amount); }
  int take(int slot);  // leaves 0
  void clear() { std::ranges::fill(values_, 0); }

  // Runs the rule of each slot's item (null for none) in order. Each sees what those before it changed.
  template <class Machine>
  void step(Machine& machine, std::span<const ItemDef* const> items) {
    int slot = 0;
    for (const ItemDef* item : items) {
      ++slot;
      if (const auto* rule = item ? item->extras.find<Rule<Machine>>() : nullptr) rule->step(machine, *this, slot);
    }
  }

 private:
  std::string_view name_;
  std::vector<int> values_;
};

}  // namespace hollowdeep::ampforge
