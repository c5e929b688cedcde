/*
 * Turns live entities into dormant records and back out of the world's way, and keeps one stored
 * list for each block. Shelves are made and lists read on first need; changes only set a flag
 * until save() writes the flagged shelves. Entities point straight at their shelf, which works
 * because std::map never moves its elements and save() drops a shelf only when no resident is
 * left.
 */
#include "engine/objects/shelves.h"

namespace hollowdeep {

void Shelves::file(Entity& entity) {
  const BlockPos block = block_of(node_at(entity.pos()));
  if (!entity.shelf_ || entity.shelf_->block != block) {
    unfile(entity);
    entity.shelf_ = &shelf_at(block);
    entity.shelf_->residents.emplace(entity.id(), &entity);
    arrivals_.push_back(block);
  }
  touch(entity);
}

void Shelves::unfile(Entity& entity) {
  // Marked before the pointer is cleared, so that the next save() rewrites the old block without
  // this entity.
  touch(entity);
  if (Shelf* shelf = std::exchange(entity.shelf_, nullptr)) shelf->residents.erase(entity.id());
}

std::vector<Entity*> Shelves::residents(BlockPos block) const {
  std::vector<Entity*> entities;
  if (const auto found = shelves_.find(block); found != shelves_.end())
    for (const auto& [id, entity] : found->second.residents) entities.push_back(entity);
  return entities;
}

std::vector<StoredEntity> Shelves::take_dormant(BlockPos block) {
  Shelf& shelf = shelf_at(block);
  // Leaves the list empty but set, so a second call gives nothing instead of reading the same
  // entities again.
  std::vector<StoredEntity> taken = std::exchange(dormant_of(shelf), {});
  shelf.changed |= !taken.empty();
  return taken;
}

void Shelves::add_dormant(StoredEntity entity) {
  Shelf& shelf = shelf_at(block_of(node_at(entity.pos)));
  // The stored list is read first, so that this entity joins it rather than replaces it.
  dormant_of(shelf).push_back(std::move(entity));
  shelf.changed = true;
}

void Shelves::make_dormant(Entity& entity) {
  if (!entity.kept_) return;
  StoredEntity stored = copy_of(entity);
  stored.left_at = clock_.now();
  add_dormant(std::move(stored));
}

void Shelves::save(BlockPos block) {
  const auto found = shelves_.find(block);
  if (found == shelves_.end()) return;

  Shelf& shelf = found->second;
  // Cleared before the copies are made: a change during static_data() sets it again and keeps the
  // shelf for the next save.
  if (std::exchange(shelf.changed, false)) {
    std::vector<StoredEntity> entities = dormant_of(shelf);
    for (Entity* entity : residents(block))
      if (entity->kept_ && !entity->is_gone()) entities.push_back(copy_of(*entity));
    store_.write(block, entities);
  }
  if (shelf.residents.empty() && !shelf.changed) shelves_.erase(found);
}

void Shelves::save() {
  // save(block) may erase from the map, so the keys are copied before the walk.
  std::vector<BlockPos> blocks;
  for (const auto& [block, shelf] : shelves_) blocks.push_back(block);
  for (const BlockPos block : blocks) save(block);
  if (!shelves_.empty()) store_.confirm_copies();
}

void Shelves::erase(BlockPos block) {
  shelves_.erase(block);
  store_.erase(block);
}

Shelf& Shelves::shelf_at(BlockPos block) { return shelves_.try_emplace(block, Shelf{block}).first->second; }

std::vector<StoredEntity>& Shelves::dormant_of(Shelf& shelf) {
  if (!shelf.dormant) shelf.dormant = store_.read(shelf.block);
  return *shelf.dormant;
}

// An entity that fails to describe itself is stored as it last did.
StoredEntity Shelves::copy_of(Entity& entity) const {
  log_.guard(entity.name(), [&] { entity.last_static_data_ = entity.static_data(); });
  return {entity.name(), entity.last_static_data_, entity.hp(), entity.pos(), entity.velocity(), entity.yaw()};
}

}  // namespace hollowdeep
