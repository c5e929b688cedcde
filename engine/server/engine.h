#pragma once

#include "engine/base/notation.h"
#include "engine/base/random.h"
#include "engine/client/effects.h"
#include "engine/content/recipes.h"
#include "engine/objects/objects.h"
#include "engine/server/access.h"
#include "engine/server/actions.h"
#include "engine/server/chat_commands.h"
#include "engine/server/detached_inventories.h"
#include "engine/server/hooks.h"
#include "engine/server/settings.h"
#include "engine/storage/world_folder.h"

namespace hollowdeep {

class Mapgen;

struct WorldOptions {
  std::string folder{};  // "" keeps the world in memory
  std::optional<std::uint64_t> seed{};
  bool flat = false;
  bool singleplayer = false;
  std::string platform = "Linux";
  NameMap<std::string> settings{};  // for this run only
};

// Everything that a unit can reach. Server runs it, and PlayerActions stands where clients would.
class Engine {
 public:
  // Throws StorageError when the world cannot be used.
  Engine(WorldOptions options, EventSink sink);
  ~Engine();

  // Runs `call` in the first step that begins at least that much later, and never in the current one.
  void after(double seconds, std::function<void()> call);
  // Likewise, unless the object is gone by then.
  template <std::derived_from<Object> Kind>
  void after(double seconds, Kind& object, std::type_identity_t<std::function<void(Kind&)>> call) {
    after(seconds, [this, id = object.id(), call = std::move(call)] {
      if (Object* found = objects.find(id)) call(static_cast<Kind&>(*found));
    });
  }

  void tell(std::string_view player, std::string_view text);  // nothing happens when the player is away
  void tell_all(std::string_view text);

  // Digs as a finished dig would, through the node's own `on_dig` or else Actions::dig_node.
  void dig(NodePos pos, Object* digger);
  // Lets the `falling_node`s at and around a position fall, and drops the `attached_node`s that have lost their
  // support.
  void check_falling(NodePos pos);
  // Into the player's `main`; what does not fit is spawned where the player stands.
  void give_or_drop(Player& player, const ItemStack& stack);

  // Stages a file of the world folder: reads see it at once, and the save at the end of the step carries it in the
  // database's transaction, then puts it in place. A file that cannot be put in place is logged as an error, fails
  // that save, and is tried again at the next one. False only for a name that would lead outside the folder.
  bool save_file(std::string_view name, std::string_view content);
  // The folder that holds a unit's own files, wherever the program was started.
  std::string unit_folder(std::string_view unit) const;

  // For an action that seeds itself from the clock; the shared generator is left alone.
  Random clock_seeded_random() const { return Random(std::uint64_t(clock.wall_seconds())); }
  std::uint64_t map_seed() const;
  double step_seconds() const;

  const WorldOptions options;
  const EventSink events;
  const Log log{events};
  WorldFolder folder;

 private:
  friend class Server;
  struct Store;
  // Members are made in the order written. The store, which opens the world's database, comes before everything
  // below it, since the clock, the map, the privileges and the objects are made from what it holds.
  std::unique_ptr<Store> store_;

 public:
  Settings settings;
  Clock clock;
  Random random;
  Items items;
  Recipes recipes{items};
  Map map;
  Mapgen& mapgen;  // "engine/mapgen/mapgen.h"
  Effects effects{events, clock};
  Access access;
  ChatCommands commands{access};
  DetachedInventories detached{items};
  Hooks hooks{log};
  Objects objects;
  Actions actions;
};

}  // namespace hollowdeep
