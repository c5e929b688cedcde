#pragma once

#include "engine/server/engine.h"

namespace hollowdeep {

// Runs an engine whose units have loaded: the steps, who comes and goes, saving and shutdown.
class Server {
 public:
  struct JoinResult {
    Player* player = nullptr;
    std::string refusal;
  };

  explicit Server(Engine& engine) : engine_(engine) {}

  void start();  // runs the loaded hooks and the first step
  void step();
  // Finishes what an action between two steps left to do: disconnects the banned, stores stray entities, frees what is
  // gone and brings the active blocks and craft previews up to date.
  void settle();

  JoinResult join(std::string_view name);
  void leave(Player& player);

  void keep_active(const Area& area);
  void release_and_unload();  // lets go of the kept areas and unloads whatever no player or unit holds

  bool save();      // false, with an error logged, when it failed
  bool shutdown();  // runs the calls already due and the shutdown hooks, then saves; false when a write failed

 private:
  void respawn_the_dead();
  void update_blocks(bool unload_now = false);
  void disconnect_the_banned();

  Engine& engine_;
  std::vector<Area> kept_;
  Millis since_save_ = 0;
};

}  // namespace hollowdeep
