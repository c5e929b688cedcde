#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/server/server.h"

namespace hollowdeep {

// A running world: the engine, the units in their load order, and the server that steps them.
class Game {
 public:
  // Loads the units and runs the first step; throws StorageError when the world cannot be used.
  // `without` names units to leave out, and `before_start` may register more, for tests and benchmarks.
  Game(WorldOptions options, EventSink sink, NameSet without = {}, const std::function<void(Game&)>& before_start = {});
  ~Game();

  // A unit that is loaded, by its type. Throws std::out_of_range for one that is not.
  template <class Unit>
  Unit& unit() const {
    return *static_cast<Unit*>(find_unit(typeid(Unit)));
  }

  Engine engine;
  Server server{engine};

 private:
  void load_units();
  void* find_unit(std::type_index type) const;

  // Makes a unit from the engine and what else it needs. Null when it is left out, or when a unit that it needs was.
  template <class Unit, class... Needs>
  Unit* load(std::string_view name, Needs*... needs) {
    if (without_.contains(name) || (!needs || ...)) return nullptr;
    auto unit = std::make_shared<Unit>(engine, *needs...);
    units_.emplace_back(typeid(Unit), unit);
    return unit.get();
  }

  NameSet without_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> units_;
};

}  // namespace hollowdeep
