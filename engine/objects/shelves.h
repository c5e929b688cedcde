#pragma once

#include <map>
#include <utility>

#include "engine/objects/entity.h"
#include "engine/objects/entity_store.h"

namespace hollowdeep {

// What is known of one block's entities.
struct Shelf {
  BlockPos block;
  std::map<ObjectId, Entity*> residents;
  std::optional<std::vector<StoredEntity>> dormant;  // unset until the store is read
  bool changed = false;
};

// Keeps track of which block each entity belongs to, so that after save() the store holds every one exactly once.
// The store's list for a block is its dormant entities plus copies of its residents; a shelf is given up only when it
// has been written without residents, so a list that is read never holds a copy of an entity that is in the world.
class Shelves {
 public:
  Shelves(Database& database, const Clock& clock, const Log& log)
      : store_(database, clock, log), clock_(clock), log_(log) {}

  void file(Entity& entity);  // under the block that it is in now
  void unfile(Entity& entity);
  // The entity may have changed. Blocks in which none has are not written again.
  static void touch(const Entity& entity) {
    if (entity.shelf_) entity.shelf_->changed = true;
  }

  std::vector<Entity*> residents(BlockPos block) const;                           // oldest first
  std::vector<BlockPos> take_arrivals() { return std::exchange(arrivals_, {}); }  // the blocks that entities entered

  std::vector<StoredEntity> take_dormant(BlockPos block);
  void add_dormant(StoredEntity entity);
  void make_dormant(Entity& entity);  // the caller then removes it from the world

  void save();
  void erase(BlockPos block);  // which has no residents

 private:
  void save(BlockPos block);
  Shelf& shelf_at(BlockPos block);
  std::vector<StoredEntity>& dormant_of(Shelf& shelf);
  StoredEntity copy_of(Entity& entity) const;

  EntityStore store_;
  const Clock& clock_;
  const Log& log_;
  std::map<BlockPos, Shelf> shelves_;
  std::vector<BlockPos> arrivals_;
};

}  // namespace hollowdeep
