/*
 * Owns the objects of the world and keeps the indexes that find them by place. `add` and `remove`
 * enter and withdraw an object everywhere at once, and later moves go through `place`, which
 * updates the indexes and takes along whatever is carried. Entities sleep until something wakes
 * them, and `step_entities` runs only those awake. A removed object stays allocated until
 * `free_the_gone`, so pointers held by a running callback stay good until then.
 */
#include "engine/objects/scene.h"

#include "engine/objects/let_off.h"

namespace hollowdeep {
namespace {

// The cast relies on an object that is not a player being an entity.
Entity* as_entity(Object& object) { return object.is_player() ? nullptr : static_cast<Entity*>(&object); }

Object* handed_out(Object& object) {
  // Whoever holds the pointer can change the entity without a further call here, so it is touched
  // each time one leaves the scene.
  if (const Entity* entity = as_entity(object)) Shelves::touch(*entity);
  return &object;
}

// Beyond the edge lies unloaded land, which is a wall to every body, so a body is kept wholly inside, where it can fall
// along the wall. Its position's node is inside too.
Vec3 inside_map(Vec3 pos, const Box& box) {
  // Nodes are centred on whole numbers, so the outer face of the last one lies half a node further
  // out.
  constexpr double kEdge = kMapLimit + 0.5;
  for (int axis = 0; axis < 3; ++axis) {
    // For a player's box, -0.3 to 0.3 across, the position stops 0.3 short of either edge; upward
    // it stops 1.75 short.
    const double low = std::max(-kEdge, -kEdge - box.min[axis]);
    const double high = std::min(kEdge - 0.001, kEdge - box.max[axis]);
    // A box larger than the map leaves `low` above `high`, which `std::clamp` does not allow, so
    // it is centred.
    pos[axis] = low <= high ? std::clamp(pos[axis], low, high) : (low + high) / 2;
  }
  return pos;
}

Box widened(const Box& box, double by) { return {box.min - Vec3{by, by, by}, box.max + Vec3{by, by, by}}; }

}  // namespace

Scene::Scene(Map& map, Database& database, const Clock& clock, const EventSink& sink, const Log& log,
             Objects::Server server)
    : map(map),
      sink(sink),
      log(log),
      server(std::move(server)),
      collider(map, solids_),
      footing(map),
      shelves(database, clock, log) {}

Scene::~Scene() = default;

void Scene::add(std::unique_ptr<Object> owned, Vec3 pos) {
  Object& object = *owned;
  // Ids only rise, so sorting by id gives the oldest first.
  object.id_ = {++last_id_};
  object.scene_ = this;
  object.pos_ = inside_map(pos, object.body_.box);
  objects_.emplace(last_id_, std::move(owned));

  all_.insert(object, object.pos_);
  if (is_solid(object)) solids_.insert(object, object.pos_);
  if (object.body_.physical) collider.allow_for(object.body_.box);
  if (Entity* entity = as_entity(object)) {
    shelves.file(*entity);
    wake(*entity);
  } else {
    players_.push_back(as_player(&object));
  }
}

void Scene::remove(Object& object) {
  if (object.gone_) return;
  // Comes before the erasing below: an object that was carried becomes solid again here and enters
  // `solids_`, from which it then has to be taken.
  set_parent(object, nullptr);
  all_.erase(object, object.pos_);
  if (is_solid(object)) solids_.erase(object, object.pos_);
  // Its riders are let off where it stood, with no room kept for it.
  while (!object.carried_.empty()) let_off(*object.carried_.back());
  if (Entity* entity = as_entity(object)) {
    // Takes a lodged entity out of `lodged_`, which must not keep a pointer to it.
    set_motion(*entity, Entity::Motion::still);
    shelves.unfile(*entity);
  } else {
    std::erase(players_, &object);
  }
  object.gone_ = true;
  object.scene_ = nullptr;
  // Ownership moves to `gone_` and nothing is destroyed yet, so an entity may remove itself in its
  // own callback.
  gone_.push_back(std::move(objects_.extract(object.id_.value).mapped()));
}

void Scene::free_the_gone() {
  if (gone_.empty()) return;
  // Both lists hold bare pointers, so the gone ones are dropped before their memory is. What a
  // destructor removes lands in the emptied `gone_` and waits for the next call.
  std::erase_if(awake_, std::mem_fn(&Entity::is_gone));
  std::erase_if(woken_, std::mem_fn(&Entity::is_gone));
  // A destructor may remove further entities.
  const std::vector<std::unique_ptr<Object>> freed = std::exchange(gone_, {});
}

Object* Scene::find(ObjectId id) const {
  const auto found = objects_.find(id.value);
  return found == objects_.end() ? nullptr : handed_out(*found->second);
}

std::vector<Entity*> Scene::entities() const {
  std::vector<Entity*> entities;
  entities.reserve(objects_.size());
  for (const auto& [id, object] : objects_)
    if (Entity* entity = as_entity(*handed_out(*object))) entities.push_back(entity);
  std::ranges::sort(entities, {}, &Entity::id);
  return entities;
}

std::vector<Object*> Scene::within(Vec3 centre, double radius) const {
  std::vector<Object*> near;
  // Written this way round so that NaN is turned away too.
  if (!(radius > 0)) return near;
  all_.visit_near(widened({centre, centre}, radius), [&](Object& object) {
    const Vec3 apart = object.pos_ - centre;
    // The index goes by a box, so its corners are cut off here. Squares save a root, and at
    // exactly `radius` an object is left out.
    if (dot(apart, apart) < radius * radius) near.push_back(handed_out(object));
  });
  std::ranges::sort(near, {}, &Object::id);
  return near;
}

void Scene::place(Object& object, Vec3 pos) {
  relocate(object, pos);
  if (object.carried_.empty()) return;
  // A copy, because riders of riders are appended while it is worked through.
  std::vector<Object*> pending = object.carried_;
  while (!pending.empty()) {
    Object& carried = *pending.back();
    pending.pop_back();
    // The carrier has been moved by now, as its own riders are queued only after it: a carrier at
    // x 10 with an offset of 1 puts the rider at 11.
    relocate(carried, carried.parent_->pos_ + carried.offset_);
    pending.insert(pending.end(), carried.carried_.begin(), carried.carried_.end());
  }
}

void Scene::relocate(Object& object, Vec3 pos) {
  pos = inside_map(pos, object.body_.box);
  // No move means no waking, which lets an entity that is held in place stay asleep.
  if (pos == object.pos_) return;
  // Comes before `pos_` changes, because waking takes a lodged entity out of `lodged_` under its
  // old position.
  wake(object);
  all_.move(object, object.pos_, pos);
  if (is_solid(object)) solids_.move(object, object.pos_, pos);
  object.pos_ = pos;
  if (Entity* entity = as_entity(object)) shelves.file(*entity);
}

// What is carried is in nobody's way, least of all its carrier's.
bool Scene::is_solid(const Object& object) {
  // The answer depends on the body and the parent, so a change to either has to erase the object
  // from `solids_` before and insert it after, as `set_body` and `set_parent` do.
  const Body& body = object.body_;
  return body.physical && body.collides_with_objects && body.box.min != body.box.max && !object.parent_;
}

void Scene::set_body(Object& object, const Body& body) {
  if (is_solid(object)) solids_.erase(object, object.pos_);
  object.body_ = body;
  if (is_solid(object)) solids_.insert(object, object.pos_);
  if (body.physical) collider.allow_for(body.box);
  wake(object);
}

void Scene::set_parent(Object& object, Object* parent) {
  if (object.parent_ == parent) return;
  if (is_solid(object)) solids_.erase(object, object.pos_);
  if (object.parent_) std::erase(object.parent_->carried_, &object);
  object.parent_ = parent;
  if (parent) parent->carried_.push_back(&object);
  if (is_solid(object)) solids_.insert(object, object.pos_);
  wake(object);
}

void Scene::let_off(Object& rider) {
  // Worked out while the rider still has its vehicle, since without one the answer is just its
  // present position.
  const Vec3 at = where_let_off(rider);
  set_parent(rider, nullptr);
  if (at != rider.pos_) rider.set_down(at);
}

// Only players are moved: an entity may be freed while the blocks around it are put away, when nothing may move.
Vec3 Scene::where_let_off(const Object& rider) const {
  const Object* vehicle = rider.parent_;
  if (!vehicle || !rider.is_player()) return rider.pos_;
  const std::optional<Vec3> room = room_to_let_off(collider, footing, solids_, rider, *vehicle);
  // With no room outside, the rider is set down in the vehicle's own place.
  return room ? *room : set_down_in_vehicle(footing, rider, *vehicle);
}

bool Scene::has_room_to_get_off(const Object& rider) const {
  const Object* vehicle = rider.parent_;
  // Whoever rides nothing, and any entity, needs no room, so the answer is yes.
  if (!vehicle || !rider.is_player()) return true;
  return room_to_let_off(collider, footing, solids_, rider, *vehicle).has_value();
}

void Scene::wake(Object& object) {
  Entity* entity = as_entity(object);
  if (!entity) return;
  set_motion(*entity, Entity::Motion::moving);
  // The flag keeps an entity from being listed twice. One woken after its turn in a step joins at
  // the next.
  if (!std::exchange(entity->awake_, true)) woken_.push_back(entity);
}

void Scene::wake_near(const Area& area) {
  if (lodged_.empty()) return;
  // Half a node to the faces of the area, and one more for node boxes that rise out of their node.
  const Box near = widened({area.min, area.max}, collider.reach() + 1.5);
  const Area nodes{node_at(near.min), node_at(near.max)};
  // Collected first, because waking erases from `lodged_`, which is being visited.
  std::vector<Object*> disturbed;
  lodged_.visit_near(near, [&](Object& object) {
    if (nodes.contains(node_at(object.pos_))) disturbed.push_back(&object);
  });
  for (Object* object : disturbed) wake(*object);
}

void Scene::set_motion(Entity& entity, Entity::Motion motion) {
  // `lodged_` holds exactly the entities in this state, each under its present position, so this
  // has to run before the position changes.
  if (entity.motion_ == Entity::Motion::lodged) lodged_.erase(entity, entity.pos_);
  entity.motion_ = motion;
  if (motion == Entity::Motion::lodged) lodged_.insert(entity, entity.pos_);
}

void Scene::step_entities(double seconds) {
  // `awake_` is in id order already, so sorting and merging the newcomers keeps entities stepping
  // oldest first.
  std::ranges::sort(woken_, {}, &Entity::id);
  const auto newcomers = awake_.insert(awake_.end(), woken_.begin(), woken_.end());
  std::ranges::inplace_merge(awake_, newcomers, {}, &Entity::id);
  woken_.clear();

  // Callbacks leave `awake_` alone, so those that fall asleep can be dropped from it on the way.
  auto kept = awake_.begin();
  // Entities that stay awake are moved up over those that fall asleep; `kept` never passes the one
  // being read.
  for (Entity* entity : awake_) {
    if (entity->gone_) continue;
    Shelves::touch(*entity);
    if (entity->motion_ == Entity::Motion::moving) move(*entity, seconds);
    // Runs for an entity at rest too: one with a step action never falls asleep, but skips the
    // movement.
    if (entity->stepping_) log.guard(entity->name_, [&] { entity->on_step(seconds); });
    entity->awake_ = entity->stepping_ || entity->motion_ == Entity::Motion::moving;
    if (entity->awake_) *kept++ = entity;
  }
  awake_.erase(kept, awake_.end());
}

void Scene::move(Entity& entity, double seconds) {
  const Vec3 start = entity.pos_, before = entity.velocity_;
  const Vec3 after = before + entity.acceleration_ * seconds;
  // The mean of the two speeds: from rest, a pull of -10 over 0.1 s gives -1 at the end and a drop
  // of 0.05.
  const Vec3 by = (before + after) * (seconds / 2);
  // Carried, or with neither speed nor pull, it is still until something wakes it.
  if (entity.parent_ || (before == Vec3{} && after == Vec3{}) || !is_finite(by))
    return set_motion(entity, Entity::Motion::still);

  // Nothing stops a body that is not physical, so the collider is not asked.
  if (!entity.body_.physical) {
    entity.velocity_ = after;
    return place(entity, start + by);
  }

  // Ledges are stepped onto only without vertical speed, not in a jump or fall.
  const MoveResult result = collider.move(entity, {by, before.y == 0 ? entity.body_.step_height : 0});
  entity.velocity_ = result.without_blocked(after);
  place(entity, result.pos);
  // It is still pulled but firmly held, so it can rest without being moved each step until
  // `wake_near` reports a change around it. Set after `place`, which would wake it if it had
  // moved.
  if (result.pos == start && result.firmly && before == Vec3{} && entity.velocity_ == Vec3{})
    set_motion(entity, Entity::Motion::lodged);
}

}  // namespace hollowdeep
