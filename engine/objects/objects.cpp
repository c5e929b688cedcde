/*
 * Joins the world's players and entities to the map's blocks and the database. When a block is
 * activated, its stored entities are rebuilt through the registered factories; when it is
 * deactivated, the live ones are turned back into stored form and removed; when it is deleted,
 * they go unstored. Players do not follow the blocks: their records are written on a save or when
 * they leave, and read when they connect. All of it works on one `State`, whose scene owns the
 * objects. `end_step` belongs after `step`, since it puts away what the step carried out of the
 * active blocks and then frees what was removed.
 */
#include "engine/objects/objects.h"

#include <unordered_set>

#include "engine/base/bytes.h"
#include "engine/objects/player_record.h"
#include "engine/objects/scene.h"
#include "engine/storage/database.h"
#include "engine/storage/world_folder.h"

namespace hollowdeep {
namespace {

// Records are written and looked up under this key, so changing it would make every stored player
// look new.
constexpr std::string_view kPlayerRecords = "player";

}  // namespace

struct Objects::State {
  std::unique_ptr<Entity> make(std::string_view name) const;
  bool activate(Entity& entity, std::string_view static_data, double away) const;
  bool restore(const StoredEntity& stored);
  void restore_block(BlockPos block);
  void put_away_block(BlockPos block);
  void delete_block(BlockPos block);
  // A rider is kept where it would be let off, since no vehicle keeps its rider across a restart.
  void store(const Player& player) {
    // This only works out the place. The player is not moved, so a save leaves riders where they
    // sit.
    database.write_record(kPlayerRecords, player.name(), encode_player(player, scene.where_let_off(player)));
  }

  // Held by reference, like the clock, so both have to outlive the objects.
  Database& database;
  const Clock& clock;
  Scene scene;
  NameMap<Factory> factories;
};

std::unique_ptr<Entity> Objects::State::make(std::string_view name) const {
  // Stays null when the factory fails inside the guard, so callers treat a failing factory like an
  // unknown name.
  std::unique_ptr<Entity> entity;
  if (const auto found = factories.find(name); found != factories.end())
    scene.log.guard(name, [&] { entity = found->second(); });
  if (entity) entity->name_ = name;
  return entity;
}

// False when the entity's own action failed.
bool Objects::State::activate(Entity& entity, std::string_view static_data, double away) const {
  // Set ahead of the action, so it holds the given data even when the action fails.
  entity.last_static_data_ = static_data;
  bool finished = false;
  scene.log.guard(entity.name(), [&] {
    entity.on_activate(static_data, away);
    // Reached only when the action returns normally, so a failure part way leaves `finished`
    // false.
    finished = true;
  });
  return finished;
}

// False when the entity has to stay in the store: its kind is not registered, or could not make sense of it.
bool Objects::State::restore(const StoredEntity& stored) {
  std::unique_ptr<Entity> made = make(stored.name);
  if (!made) return false;

  // Still valid after the move below, since only ownership changes hands, and after `remove`,
  // since gone objects are freed no earlier than `end_step`.
  Entity& entity = *made;
  entity.set_hp(stored.hp);
  entity.set_velocity(stored.velocity);
  entity.set_yaw(stored.yaw);
  scene.add(std::move(made), stored.pos);
  // The time away is in seconds and never negative: left at 5000 ms and back at 12000 gives 7, and
  // a clock that reads earlier than `left_at` gives 0. An entity that removes itself without
  // failing still counts as restored, so it does not go back to the store.
  if (activate(entity, stored.static_data, to_seconds(std::max<Millis>(0, clock.now() - *stored.left_at)))) return true;
  // The caller puts the stored form back, so the live one has to go or the entity would exist
  // twice.
  entity.remove();
  return false;
}

void Objects::State::restore_block(BlockPos block) {
  // The stored entities are taken off the shelf first and only those that fail go back, so none is
  // both live and stored.
  for (StoredEntity& stored : scene.shelves.take_dormant(block))
    if (!restore(stored)) scene.shelves.add_dormant(std::move(stored));
}

void Objects::State::put_away_block(BlockPos block) {
  for (Entity* entity : scene.shelves.residents(block)) {
    // Storing one that is gone would bring it back with the block.
    if (entity->is_gone()) continue;
    // Has to come before `remove`, which cuts the entity off from its scene.
    scene.shelves.make_dormant(*entity);
    entity->remove();
  }
}

void Objects::State::delete_block(BlockPos block) {
  for (Entity* entity : scene.shelves.residents(block)) entity->remove();
  scene.shelves.erase(block);
}

Objects::Objects(Map& map, Database& database, const Clock& clock, const EventSink& sink, const Log& log, Server server)
    : state_(new State{database, clock, Scene(map, database, clock, sink, log, std::move(server))}) {
  // The callbacks hold `this`, so the object must stay at one address while it is the listener.
  map.set_listener({.activated = [this](BlockPos block) { state_->restore_block(block); },
                    .deactivated = [this](BlockPos block) { state_->put_away_block(block); },
                    .deleted = [this](BlockPos block) { state_->delete_block(block); },
                    .changed = [this](const Area& area) { state_->scene.wake_near(area); }});
}

// Runs before `state_` is destroyed, so the map cannot call into a state that is gone. The map has
// to outlive this object.
Objects::~Objects() { state_->scene.map.set_listener({}); }

void Objects::register_entity(std::string_view name, Factory factory) {
  // Entities already made stay as they are; the new factory serves later spawns and restored
  // blocks.
  state_->factories.insert_or_assign(std::string(name), std::move(factory));
}

bool Objects::is_registered(std::string_view name) const { return state_->factories.contains(name); }

std::vector<std::string> Objects::entity_names() const {
  std::vector<std::string> names;
  // Nothing sorts here: the sorted result rests on the order in which `NameMap` iterates.
  for (const auto& [name, factory] : state_->factories) names.push_back(name);
  return names;
}

Entity* Objects::spawn(std::string_view name, Vec3 pos, std::string_view static_data) {
  // Checked before the factory runs, so nothing is built for a place outside the map.
  if (!within_map(node_at(pos))) return nullptr;
  std::unique_ptr<Entity> made = state_->make(name);
  if (!made) return nullptr;

  Entity& entity = *made;
  state_->scene.add(std::move(made), pos);
  // The result is ignored on purpose of `restore`'s rule not applying here: there is no stored
  // form to fall back on, so an entity whose action failed stays in the world unless it removed
  // itself.
  state_->activate(entity, static_data, 0);
  return entity.is_gone() ? nullptr : &entity;
}

Object* Objects::find(ObjectId id) const { return state_->scene.find(id); }

bool Objects::has_room_to_get_off(const Object& rider) const { return state_->scene.has_room_to_get_off(rider); }

// Works in two stages: a flood fill from `from` collects the nodes that can be reached, then `pos`
// itself or the best reached cell of `area` is chosen.
std::optional<Vec3> Objects::room_near(const Object& object, Vec3 pos, const Area& area, NodePos from) const {
  const Collider& collider = state_->scene.collider;
  const Box& body = object.body().box;
  const auto fits = [&](Vec3 at) { return collider.fits(body.moved(at)); };
  // The nodes she can reach from where she comes from, face to face through nodes that hold nothing in the way.
  constexpr double kInside = 1e-3;
  // The smallest area that holds both `area` and `from`. With x from 0 to 2 and `from` at 5 the
  // fill may use 0 to 5, but the cells offered at the end are still only those of `area`.
  const Area within{{std::min(area.min.x, from.x), std::min(area.min.y, from.y), std::min(area.min.z, from.z)},
                    {std::max(area.max.x, from.x), std::max(area.max.y, from.y), std::max(area.max.z, from.z)}};
  // `from` is taken as reached without a test, so the fill starts even when something stands in
  // that node.
  std::unordered_set<NodePos, NodePosHash> reached{from};
  for (std::vector<NodePos> todo{from}; !todo.empty();) {
    const NodePos at = todo.back();
    todo.pop_back();
    // Faces only: a diagonal step would slip between two nodes that meet at an edge.
    for (const NodePos side : {NodePos{1, 0, 0}, NodePos{-1, 0, 0}, NodePos{0, 1, 0}, NodePos{0, -1, 0},
                               NodePos{0, 0, 1}, NodePos{0, 0, -1}}) {
      // The box tested in this node is 0.998 across, so what merely touches the node's faces does
      // not block it.
      const NodePos next = at + side;
      if (!within.contains(next) || reached.contains(next) ||
          !collider.fits({next.centre() - Vec3{0.5 - kInside, 0.5 - kInside, 0.5 - kInside},
                          next.centre() + Vec3{0.5 - kInside, 0.5 - kInside, 0.5 - kInside}}))
        continue;
      reached.insert(next);
      todo.push_back(next);
    }
  }
  // Where it fits as it is put, its feet may stand in a node with something in it, as on a slab: its head's is open.
  if (fits(pos) && (reached.contains(node_at(pos)) || reached.contains(node_at(pos).above()))) return pos;
  // Beside or below before above: a body put in front of a pane steps aside onto the floor, not onto the pane's top.
  const int level = node_at(pos).y;
  // Pairs compare their first part first, and false is less than true: a floor on the level three
  // nodes away, {false, 3}, beats one above it at distance 1, {true, 1}.
  const auto farther = [&](Vec3 floor) { return std::pair{node_at(floor).y > level, distance(floor, pos)}; };
  std::optional<Vec3> nearest;
  for (const NodePos cell : area) {
    const Vec3 floor = raised(cell.centre(), -0.5);
    // The comparison comes first, so collision and footing are tested only for a cell that would
    // win. The strict `<` keeps the earlier of two equals.
    if ((!nearest || farther(floor) < farther(*nearest)) && reached.contains(cell) && fits(floor) &&
        state_->scene.footing.stands_unhurt(body, floor))
      nearest = floor;
  }
  return nearest;
}

Footing& Objects::footing() { return state_->scene.footing; }

Player* Objects::player(std::string_view name) const {
  for (Player* player : state_->scene.players())
    if (player->name() == name) return player;
  return nullptr;
}

std::vector<Player*> Objects::players() const { return state_->scene.players(); }

std::vector<Entity*> Objects::entities() const { return state_->scene.entities(); }

std::size_t Objects::entity_count() const { return state_->scene.entity_count(); }

std::vector<Object*> Objects::within(Vec3 centre, double radius) const { return state_->scene.within(centre, radius); }

std::vector<Player*> Objects::players_within(Vec3 centre, double radius) const {
  std::vector<Player*> near;
  for (Player* player : state_->scene.players())
    if (distance(player->pos(), centre) < radius) near.push_back(player);
  return near;
}

bool Objects::knows_player(std::string_view name) const {
  // A new player has no record until the first save or disconnect, so the connected ones are asked
  // first.
  return player(name) || state_->database.read_record(kPlayerRecords, name);
}

Player& Objects::connect(std::string_view name, const std::function<Vec3()>& start) {
  auto made = std::make_unique<Player>(std::string(name), state_->scene.map.items());
  Player& player = *made;
  const std::optional<std::string> record = state_->database.read_record(kPlayerRecords, name);
  Vec3 pos;
  try {
    // `start` is called only when there is no record. On a failure `made` frees the half-filled
    // player, who has not entered the scene.
    pos = record ? decode_player(*record, player) : start();
  } catch (const FormatError& failure) {
    throw StorageError("the record of player " + player.name() + " is damaged: " + failure.what());
  }
  // Loading can fail, and must do so before the player is in the world.
  state_->scene.map.load(Area::around(node_at(pos), 2).clipped_to(kWholeMap));
  state_->scene.add(std::move(made), pos);
  // Needs the player in the scene and the land around loaded, because it asks the collider what is
  // underfoot.
  player.come_to_rest();
  return player;
}

void Objects::disconnect(Player& player) {
  if (player.is_gone()) return;
  // Stored before removal, since a rider's place is worked out from the vehicle, and removal parts
  // the two.
  state_->store(player);
  state_->scene.remove(player);
}

void Objects::step(Millis step) {
  // Goes through a copy of the list. A player removed by another's step is still allocated, and
  // its own step does nothing without a scene.
  for (Player* player : players()) player->step(step);
  state_->scene.step_entities(to_seconds(step));
}

void Objects::end_step() {
  Scene& scene = state_->scene;
  // An entity can move into a block that is already inactive, for which the map sends no event, so
  // the blocks entered are checked here.
  for (const BlockPos block : scene.shelves.take_arrivals())
    if (!scene.map.is_active(area_of(block).min)) state_->put_away_block(block);
  // Comes last, because putting blocks away adds to what is gone. Pointers to gone objects end
  // here.
  scene.free_the_gone();
}

void Objects::save() {
  for (const Player* player : state_->scene.players()) state_->store(*player);
  state_->scene.shelves.save();
}

}  // namespace hollowdeep
