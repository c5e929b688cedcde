#pragma once

#include <memory>

#include "engine/base/events.h"
#include "engine/map/map.h"
#include "engine/objects/entity.h"
#include "engine/objects/footing.h"
#include "engine/objects/player.h"

namespace hollowdeep {

// The players who are connected and the entities of the active blocks. Lists are snapshots, and leave out what is gone.
class Objects {
 public:
  using Factory = std::function<std::unique_ptr<Entity>()>;

  // What the objects need from the server above them.
  struct Server {
    std::function<bool()> damage_enabled;
    std::function<bool(const Player&, std::string_view privilege)> has_privilege;
    std::function<void(Player&)> died;
    std::function<void(Player&, Vec3 to)> moving;   // set_pos is about to move it
    std::function<void(Player&, Vec3 left)> moved;  // by set_pos, and not by its own movement
  };

  // Makes itself the map's block listener.
  Objects(Map& map, Database& database, const Clock& clock, const EventSink& sink, const Log& log, Server server);
  ~Objects();

  void register_entity(std::string_view name, Factory factory);  // again replaces
  // For an entity whose constructor takes lasting references: register_entity<Boat>("boats:boat", engine, default_).
  template <class Kind, class... Needs>
  void register_entity(std::string_view name, Needs&... needs) {
    register_entity(name, Factory([&needs...] { return std::make_unique<Kind>(needs...); }));
  }
  bool is_registered(std::string_view name) const;
  std::vector<std::string> entity_names() const;  // sorted

  // Activates the entity at once. Null for an unknown name, a place outside the map, or an entity that removed itself.
  // One that is outside the active blocks at the end of a step is stored with its block.
  Entity* spawn(std::string_view name, Vec3 pos, std::string_view static_data = {});

  Object* find(ObjectId id) const;
  // Whether a rider who gets off now has a place to go to, or room where it sits. Where it has neither, it stays on.
  bool has_room_to_get_off(const Object& rider) const;
  // Where the object's body overlaps no node and no unloaded land: at `pos` where it fits there and can get there (see
  // below), else on the floor of
  // the cell of `area` nearest to `pos` where it fits and stands unhurt (`Footing`: something holds it up within a
  // short drop, so that it is not put over a pit into lava, and nothing there harms it), of those no higher than `pos`
  // if there are such, the first in the area's order of those as near, and of those only cells that it could reach
  // from the node `from`, where it comes from, through nodes with nothing in the way within the area and `from`: not
  // a room behind the wall that stands where it comes out. Nothing where there is no such cell. For a body put where
  // something may stand, as in a hollow that a blast made or in front of a frame it steps out of.
  std::optional<Vec3> room_near(const Object& object, Vec3 pos, const Area& area, NodePos from) const;
  // Where bodies stand unhurt; the game says through it what hurts by touch.
  Footing& footing();
  Player* player(ObjectId id) const { return as_player(find(id)); }
  Player* player(std::string_view name) const;
  std::vector<Player*> players() const;   // in join order
  std::vector<Entity*> entities() const;  // oldest first
  std::size_t entity_count() const;
  // Strictly nearer than `radius`, oldest first.
  std::vector<Object*> within(Vec3 centre, double radius) const;
  std::vector<Player*> players_within(Vec3 centre, double radius) const;  // cheap however many entities are about

  // For the server

  bool knows_player(std::string_view name) const;  // connected, or stored by an earlier visit
  // Restores the stored player, or else makes a new one at `start`. Throws StorageError when the record is damaged.
  Player& connect(std::string_view name, const std::function<Vec3()>& start);
  void disconnect(Player& player);  // stores the player

  void step(Millis step);  // each object moves, then runs its own step action; players also breathe
  void end_step();         // stores the entities that are outside the active blocks, and frees what is gone
  void save();             // hands the players and the active entities to the database

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hollowdeep
