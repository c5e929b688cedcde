#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/server/player_actions.h"
#include "game/game.h"
#include "tests/engine/support/temporary_folder.h"

namespace hollowdeep {

struct Default;
class TestWorld;

void PrintTo(const ItemStack& stack, std::ostream* out);
void PrintTo(NodePos pos, std::ostream* out);
void PrintTo(Vec3 pos, std::ostream* out);

// A player as a test sees one. It goes by name, so it still works after a rejoin or a restart.
// The verbs are those of PlayerActions, and load the node that they aim at.
class TestPlayer {
 public:
  TestPlayer(TestWorld& world, std::string name) : world_(&world), name_(std::move(name)) {}

  Player& operator*() const;  // throws while the player is away
  Player* operator->() const { return &**this; }
  const std::string& name() const { return name_; }

  void go_to(Vec3 pos);
  void look(double yaw_degrees, double pitch_degrees = 0);
  double dig(NodePos pos);
  void punch(NodePos pos);
  void punch(const Object& object);
  void use(const Pointed& target = {});
  void rightclick(NodePos pos, NodePos face = {0, 1, 0});
  void rightclick(const Object& object);
  void place(const ItemStack& stack, NodePos on, NodePos face = {0, 1, 0});  // wields it, then right-clicks
  void drop(std::optional<int> count = {});
  int move(const Slot& from, const Slot& to, std::optional<int> count = {});
  ItemStack craft(const std::vector<ItemStack>& grid);  // lays out the 3 by 3 grid and crafts once
  void submit(const Fields& fields);
  void close();
  void forge(std::string_view form, const Fields& fields);
  void say(std::string_view text);
  void leave();

  void give(const ItemStack& stack);
  void wield(const ItemStack& stack);  // overwrites the wielded slot
  void grant(std::string_view privilege);

  int count(std::string_view item) const;      // in `main`
  OpenForm screen() const;                     // the open form, else the inventory screen
  std::vector<std::string> take_chat() const;  // the lines heard since the last call

 private:
  template <class Verb>
  auto act(Verb verb);

  TestWorld* world_;
  std::string name_;
};

Slot node_slot(NodePos pos, std::string list, int index = 1);
Slot detached_slot(std::string name, std::string list, int index = 1);

// The whole game on a flat world (stone at y -1 and below) with a fixed seed. An error that the engine logs fails the
// test, unless the test takes it with take_errors().
class TestWorld {
 public:
  struct Options {
    NameMap<std::string> settings{};  // "language" is "en" unless it is given here or `ask_language` is set
    bool ask_language = false;
    bool on_disk = false;  // in a temporary folder, as restart() needs
    bool flat = true;
    std::uint64_t seed = 1;
    std::string platform = "Linux";
    NameSet without{};                          // units to leave out
    std::function<void(Game&)> before_start{};  // registers what only a test needs, at every start
  };

  TestWorld();
  explicit TestWorld(Options options);
  ~TestWorld();

  Game& game() { return *game_; }
  Engine& engine() { return game_->engine; }
  Map& map() { return engine().map; }
  Default& default_();
  template <class Unit>
  Unit& unit() {
    return game_->unit<Unit>();
  }

  TestPlayer join(std::string_view name);  // also runs the step in which the units finish setting a player up
  void step();
  void step(double seconds);
  void stop();   // shuts down cleanly; a test may then edit the files under path_of()
  void start();  // nobody is connected afterwards
  void restart();
  void kill();  // stops as a killed program would: the world keeps what its last save wrote, and nothing since
  std::string path_of(std::string_view file) const;

  // These load what they name.
  void set(NodePos pos, std::string_view node, int param2 = 0);
  void fill(const Area& area, std::string_view node);  // without actions
  std::string node(NodePos pos);
  NodeMeta& meta(NodePos pos);
  Inventory& inventory(NodePos pos) { return meta(pos).inventory(); }
  void keep_active(const Area& area);
  void unload();  // everything that no player or unit holds

  std::vector<Entity*> entities(std::string_view name);
  std::vector<std::string> dropped_items();  // item strings, oldest first

  std::vector<Event> events;  // all so far; a test may clear it
  std::vector<std::string> log_lines() const;
  std::vector<std::string> sounds() const;
  std::vector<std::string> take_errors();

 private:
  friend class TestPlayer;

  Options options_;
  std::optional<TemporaryFolder> folder_;
  NameMap<std::vector<std::string>> chat_;
  std::vector<std::string> errors_;
  std::unique_ptr<Game> game_;
};

}  // namespace hollowdeep
