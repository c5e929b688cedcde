/*
 * Loads units before the server starts, finds them by type and destroys them newest first.
 */
#include "game/game.h"

namespace hollowdeep {

Game::Game(WorldOptions options, EventSink sink, NameSet without, const std::function<void(Game&)>& before_start)
    : engine(std::move(options), std::move(sink)), without_(std::move(without)) {
  load_units();
  if (before_start) before_start(*this);
  server.start();
}

// A unit can hold references to ones loaded earlier, so those must outlive it.
Game::~Game() {
  while (!units_.empty()) units_.pop_back();
}

void* Game::find_unit(std::type_index type) const {
  for (const auto& [unit_type, unit] : units_)
    if (unit_type == type) return unit.get();
  throw std::out_of_range(cat("the unit ", type.name(), " is not loaded"));
}

}  // namespace hollowdeep
