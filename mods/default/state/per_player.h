#pragma once

#include "engine/base/text.h"
#include "engine/objects/player.h"

namespace hollowdeep {

// Whom an entry belongs to: a player, given as the object or by name, or a mob's wearer key. For parameters only.
struct PlayerName : std::string_view {
  PlayerName(std::string_view name) : std::string_view(name) {}
  PlayerName(const std::string& name) : std::string_view(name) {}
  PlayerName(const char* name) : std::string_view(name) {}
  PlayerName(const Player& player) : std::string_view(player.name()) {}

  std::string_view view() const { return *this; }
};

// A value for each player, in name order. Entries outlive a visit. Only operator[] and ensure() make one.
template <class T>
class PerPlayer {
 public:
  bool has(PlayerName player) const { return entries.contains(player.view()); }
  T* find(PlayerName player) { return find_in(entries, player.view()); }
  const T* find(PlayerName player) const { return find_in(entries, player.view()); }
  T get(PlayerName player, T fallback = {}) const {
    const T* found = find(player);
    return found ? *found : fallback;
  }

  T& operator[](PlayerName player) {
    T* found = find(player);
    return found ? *found : entries[std::string(player)];
  }
  // Leaves an entry that is there as it is.
  T& ensure(PlayerName player, T start = {}) {
    T* found = find(player);
    return found ? *found : entries[std::string(player)] = std::move(start);
  }
  void erase(PlayerName player) {
    if (const auto found = entries.find(player.view()); found != entries.end()) entries.erase(found);
  }

  NameMap<T> entries;
};

// The players for whom something holds.
class PlayerFlags {
 public:
  bool has(PlayerName player) const { return names.contains(player.view()); }
  void set(PlayerName player, bool on = true);
  void erase(PlayerName player) { set(player, false); }

  NameSet names;
};

// Flags that the save file writes as 1 instead of true.
class NumericFlags : public PlayerFlags {};

}  // namespace hollowdeep
