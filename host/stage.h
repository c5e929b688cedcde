#pragma once

#include <deque>

#include "engine/server/player_actions.h"
#include "game/game.h"

namespace hollowdeep {

// Hears how far long work has come, from 0 to 1. Answering false cuts the work short.
using Progress = std::function<bool(std::string_view work, double done)>;

// What the verbs act on: the running game, the current player, and what has happened since it was last asked.
class Stage {
 public:
  struct StepTimes {
    std::int64_t steps = 0;
    double total_ms = 0, max_ms = 0;
  };

  // Throws StorageError when the world cannot be used.
  Stage(WorldOptions options, Progress progress, const std::function<void(Game&)>& before_start);

  Game& game() { return game_; }
  Engine& engine() { return game_.engine; }
  Server& server() { return game_.server; }

  // These throw CommandError when the player is refused, or not connected.
  void join(std::string_view name);
  void act_as(std::string_view name);
  Player& player();
  PlayerActions actions() { return {engine(), player()}; }
  Player* find_player() { return engine().objects.player(current_); }

  std::int64_t step(std::int64_t steps);  // returns how many ran, which is fewer if it was cut short
  void load(const Area& area);            // throws CommandError if it was cut short
  void load(const Pointed& target);
  void load(const Slot& slot);

  bool shut_down();  // whether everything was saved; only the first call does anything
  bool is_running() const { return !saved_at_shutdown_.has_value(); }

  std::vector<Event> take_events() { return std::exchange(events_, {}); }
  StepTimes take_step_times() { return std::exchange(step_times_, {}); }
  const std::deque<Event>& recent_log() const { return recent_log_; }

 private:
  void record(Event event);
  bool carry_on(std::string_view work, double done) const { return !progress_ || progress_(work, done); }

  Progress progress_;
  std::vector<Event> events_;
  std::deque<Event> recent_log_;
  StepTimes step_times_;
  std::string current_;
  std::optional<bool> saved_at_shutdown_;
  Game game_;  // last, since it reports events while it loads
};

}  // namespace hollowdeep
