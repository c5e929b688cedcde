/*
 * Loads an automaton's values from a node's meta and writes them back, under keys such as
 * "automata_heat8" for slot 8.
 */
#include "mods/ampforge/reactor/automaton.h"

namespace hollowdeep::ampforge {

// The length is taken from the list here and stays fixed, so the list must have its size already.
Automaton::Automaton(const NodeMeta& meta, std::string_view list, std::string_view name)
    : name_(name), values_(std::size_t(meta.inventory().size(list))) {
  for (int slot = 1; slot <= size(); ++slot) set(slot, meta.get_int(cat(name_, slot)));
}

void Automaton::store(NodeMeta& meta) const {
  for (int slot = 1; slot <= size(); ++slot) meta.set_int(cat(name_, slot), (*this)[slot]);
}

int Automaton::take(int slot) {
  const int value = (*this)[slot];
  set(slot, 0);
  return value;
}

}  // namespace hollowdeep::ampforge
