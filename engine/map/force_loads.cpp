/*
 * Counts the holds on each block in memory and writes every change to the database at once, from
 * which the constructor reads the counts back.
 */
#include "engine/map/force_loads.h"

#include "engine/base/events.h"
#include "engine/map/block_table.h"
#include "engine/storage/database.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kRecordKind = "force_load";

}  // namespace

ForceLoads::ForceLoads(Database& database, const Log& log) : database_(database) {
  for (const std::string& key : database_.record_keys(kRecordKind)) {
    const std::optional<Vec3> pos = parse_pos(key);
    // A missing or unreadable count becomes 0 and so fails the check below, just as a bad position
    // does.
    const int count = parse_int(database_.read_record(kRecordKind, key).value_or("")).value_or(0);
    if (pos && kAllBlocks.contains(node_at(*pos)) && count > 0)
      holders_[node_at(*pos)] = count;
    else
      log.error(cat("The force-load record of block ", key, " is damaged."));
  }
}

void ForceLoads::hold(BlockPos pos) { database_.write_record(kRecordKind, format_pos(pos), cat(++holders_[pos])); }

void ForceLoads::release(BlockPos pos) {
  int* count = find_in(holders_, pos);
  if (!count) return;
  // Two holders become one by rewriting the record; only the last release deletes it.
  if (--*count > 0) return database_.write_record(kRecordKind, format_pos(pos), cat(*count));
  holders_.erase(pos);
  database_.erase_record(kRecordKind, format_pos(pos));
}

}  // namespace hollowdeep
