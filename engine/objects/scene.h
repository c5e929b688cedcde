#pragma once

#include "engine/objects/collider.h"
#include "engine/objects/footing.h"
#include "engine/objects/objects.h"
#include "engine/objects/shelves.h"

namespace hollowdeep {

// Owns the objects that are in the world, and keeps every index of them in step with their positions and bodies.
class Scene {
 public:
  Scene(Map& map, Database& database, const Clock& clock, const EventSink& sink, const Log& log,
        Objects::Server server);
  ~Scene();

  void add(std::unique_ptr<Object> object, Vec3 pos);
  void remove(Object& object);  // it is freed by free_the_gone()
  void free_the_gone();

  // A non-stepping entity can change only through a pointer got in the same step, so these mark what they hand out as
  // due for saving.
  Object* find(ObjectId id) const;
  std::vector<Entity*> entities() const;
  std::vector<Object*> within(Vec3 centre, double radius) const;
  const std::vector<Player*>& players() const { return players_; }
  std::size_t entity_count() const { return objects_.size() - players_.size(); }

  void place(Object& object, Vec3 pos);  // with all that it carries
  void set_body(Object& object, const Body& body);
  void set_parent(Object& object, Object* parent);
  // Takes a rider off its vehicle, for any reason. A player who has no room where it sat is put at the nearest place
  // where it fits and stands unhurt; where none lies near, it is set down in the vehicle.
  void let_off(Object& rider);
  Vec3 where_let_off(const Object& rider) const;        // where a player who rides now would be let off
  bool has_room_to_get_off(const Object& rider) const;  // false where no room lies near

  void wake(Object& object);  // has the next step look at an entity again
  void wake_near(const Area& area);
  void step_entities(double seconds);

  Map& map;
  const EventSink& sink;
  const Log& log;
  const Objects::Server server;
  Collider collider;
  Footing footing;
  Shelves shelves;

 private:
  static bool is_solid(const Object& object);
  void relocate(Object& object, Vec3 pos);
  void move(Entity& entity, double seconds);
  void set_motion(Entity& entity, Entity::Motion motion);

  std::uint32_t last_id_ = 0;
  std::unordered_map<std::uint32_t, std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Object>> gone_;
  std::vector<Player*> players_;
  std::vector<Entity*> awake_;  // those that step or move, oldest first
  std::vector<Entity*> woken_;  // they join `awake_` when the next step begins
  Grid all_, solids_, lodged_;
};

}  // namespace hollowdeep
