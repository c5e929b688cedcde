/*
 * Keeps the entities of each block as one encoded record in the database. Bytes that fail to
 * decode are left untouched, and the block's entities go to a spare record from then on. The sets
 * that steer this are filled by read, so a block has to be read before it is written, or damaged
 * bytes would be overwritten. Copies of entities that have not left carry the start of the run,
 * which confirm_copies later ties to an end time.
 */
#include "engine/objects/entity_store.h"

#include <climits>

#include "engine/base/bytes.h"
#include "engine/storage/database.h"

namespace hollowdeep {
namespace {

constexpr auto kLayer = Database::Layer::entities;
constexpr std::string_view kSpares = "spare_entities";
constexpr std::string_view kRunEnds = "run_end";  // by the time at which the run began
constexpr std::uint8_t kFormat = 1;
constexpr std::uint64_t kLatestTime = std::uint64_t{1} << 62;

// Block (-1, 0, 2) gives "-1,0,2"; the commas keep (1, 23, 4) and (12, 3, 4) apart.
std::string key_of(BlockPos block) {
  return std::to_string(block.x) + ',' + std::to_string(block.y) + ',' + std::to_string(block.z);
}

}  // namespace

EntityStore::EntityStore(Database& database, const Clock& clock, const Log& log)
    : database_(database), clock_(clock), log_(log), run_start_(clock.now()) {}

std::vector<StoredEntity> EntityStore::read(BlockPos block) {
  std::vector<StoredEntity> entities;
  const auto take = [&](std::set<BlockPos>& damaged, auto fetch) {
    if (damaged.contains(block)) return false;
    try {
      const std::optional<std::string> bytes = fetch();
      // decode throws before anything is moved, so a damaged record adds no entities, not even its
      // readable ones.
      if (bytes) std::ranges::move(decode(*bytes, block), std::back_inserter(entities));
      return bytes.has_value();
    } catch (const std::runtime_error& failure) {
      damaged.insert(block);
      log_.error("the entities of block (" + key_of(block) + ") are damaged and left as they are: " + failure.what());
      return false;
    }
  };
  take(damaged_, [&] { return database_.read_block(kLayer, block); });
  if (take(damaged_spares_, [&] { return database_.read_record(kSpares, key_of(block)); })) spares_.insert(block);
  return entities;
}

void EntityStore::write(BlockPos block, std::span<const StoredEntity> entities) {
  if (damaged_.contains(block)) {
    // With the spare record damaged as well, nothing is written at all.
    if (!damaged_spares_.contains(block)) database_.write_record(kSpares, key_of(block), encode(entities));
    return;
  }
  // read has already merged the spares into the block's entities, so a spare record left behind
  // would bring them back twice.
  if (spares_.erase(block)) database_.erase_record(kSpares, key_of(block));
  if (entities.empty()) {
    database_.erase_block(kLayer, block);
  } else {
    database_.write_block(kLayer, block, encode(entities));
  }
}

void EntityStore::erase(BlockPos block) {
  database_.erase_block(kLayer, block);
  database_.erase_record(kSpares, key_of(block));
  // Forgetting the damage lets the next write use the block's own record again.
  for (std::set<BlockPos>* blocks : {&damaged_, &damaged_spares_, &spares_}) blocks->erase(block);
}

void EntityStore::confirm_copies() {
  ByteWriter out;
  out.varint(clock_.now());
  database_.write_record(kRunEnds, std::to_string(run_start_), out.bytes());
}

// For a run begun at 1000 and last confirmed at 5000 this gives 5000; with no confirmation it
// gives 1000, the start itself.
Millis EntityStore::end_of_run(Millis start) const {
  const std::optional<std::string> record = database_.read_record(kRunEnds, std::to_string(start));
  return record ? Millis(ByteReader(*record).varint_below(kLatestTime)) : start;
}

std::string EntityStore::encode(std::span<const StoredEntity> entities) const {
  ByteWriter out;
  out.u8(kFormat);
  out.varint(entities.size());
  for (const StoredEntity& entity : entities) {
    out.string(entity.name);
    out.string(entity.static_data);
    out.varint(entity.hp);
    out.vec3(entity.pos);
    out.vec3(entity.velocity);
    out.real(entity.yaw);
    out.u8(entity.left_at.has_value());
    // The time is written either way, so the layout stays the same; the flag before it tells a
    // leaving time from a run's start.
    out.varint(entity.left_at.value_or(run_start_));
  }
  return out.take();
}

std::vector<StoredEntity> EntityStore::decode(std::string_view bytes, BlockPos block) const {
  ByteReader in(bytes);
  if (in.u8() != kFormat) throw FormatError("unknown format");

  std::vector<StoredEntity> entities;
  for (std::size_t left = in.count(); left > 0; --left) {
    StoredEntity& entity = entities.emplace_back();
    entity.name = in.string();
    entity.static_data = in.string();
    // The bound is exclusive and computed in 64 bits, so INT_MAX itself is accepted and the sum
    // does not overflow.
    entity.hp = int(in.varint_below(std::uint64_t{INT_MAX} + 1));
    entity.pos = in.vec3();
    entity.velocity = in.vec3();
    entity.yaw = in.real();
    const bool had_left = in.u8();
    const auto time = Millis(in.varint_below(kLatestTime));
    entity.left_at = had_left ? time : end_of_run(time);
    // One misplaced entity rejects the whole record.
    if (block_of(node_at(entity.pos)) != block || !is_finite(entity.velocity) || !std::isfinite(entity.yaw))
      throw FormatError("an entity is out of place");
  }
  if (!in.at_end()) throw FormatError("stray bytes at the end");
  return entities;
}

}  // namespace hollowdeep
