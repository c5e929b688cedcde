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

  // The points that every commit passes, in order, the start's included.
  enum class SavePoint { before_commit, after_commit, after_files };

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

  // False, with an error logged, when the database could not commit or a file could not be put in place. The
  // database commits all the same: it holds a copy of each file that waits, which the next save tries again.
  bool save();
  bool shutdown();  // runs the calls already due and the shutdown hooks, then saves; false when a write failed

  // For a test that stops the program at a point of a save, to see what a kill there leaves.
  void watch_saves(std::function<void(SavePoint)> watcher) { watcher_ = std::move(watcher); }

 private:
  // Throws StorageError when the database could not commit; false when a file could not be put in place.
  bool commit();
  void respawn_the_dead();
  void update_blocks(bool unload_now = false);
  void disconnect_the_banned();

  Engine& engine_;
  std::vector<Area> kept_;
  Millis since_save_ = 0;
  std::function<void(SavePoint)> watcher_ = [](SavePoint) {};
};

}  // namespace hollowdeep
