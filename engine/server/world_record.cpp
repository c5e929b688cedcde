/*
 * Keeps the world's seed, flatness and clock as one serialized table in a single database record.
 * Reading gives nothing if the record does not exist, and throws if any of its four fields is
 * missing or unreadable, so a caller never gets a half-filled record.
 */
#include "engine/server/world_record.h"

#include <charconv>

#include "engine/base/notation.h"
#include "engine/base/text.h"
#include "engine/storage/database.h"
#include "engine/storage/world_folder.h"

namespace hollowdeep {
namespace {

// The seed is kept as text, since the notation's numbers hold only 14 digits.
std::optional<std::uint64_t> read_seed(const notation::Value& value) {
  const std::string* text = value.string();
  if (!text) return std::nullopt;
  std::uint64_t seed = 0;
  const char* end = text->data() + text->size();
  const auto result = std::from_chars(text->data(), end, seed);
  // The whole text must be a number: "12x" stops at the x and is refused, as are an empty text and
  // a number beyond 64 bits.
  return result.ec == std::errc() && result.ptr == end ? std::optional(seed) : std::nullopt;
}

}  // namespace

std::optional<WorldRecord> read_world_record(const Database& database) {
  const auto text = database.read_record("world", "state");
  if (!text) return std::nullopt;

  // Text that cannot be parsed becomes an empty value here, so that the field check below reports
  // it as damage.
  const notation::Value value = notation::deserialize(*text).value_or(notation::Value());
  const auto seed = read_seed(value["seed"]);
  const auto flat = value["flat"].boolean();
  const auto seconds = value["seconds"].number(), time_of_day = value["time_of_day"].number();
  if (!seed || !flat || !seconds || !time_of_day)
    throw StorageError("world.sqlite: the record of the world's seed and clock is damaged");
  return WorldRecord{*seed, *flat, to_millis(*seconds), *time_of_day};
}

void write_world_record(Database& database, const WorldRecord& record) {
  const notation::Table table{{"seed", std::to_string(record.seed)},
                              {"flat", record.flat},
                              {"seconds", to_seconds(record.now)},
                              {"time_of_day", record.time_of_day}};
  database.write_record("world", "state", notation::serialize(table));
}

}  // namespace hollowdeep
