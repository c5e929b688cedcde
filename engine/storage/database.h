#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/vec.h"

namespace hollowdeep {

class WorldFolder;

// "world.sqlite". Writes are held back until commit(), which stores all of them or none; reads see them at once.
// Opening, reading and committing throw StorageError. After a failed commit the writes stay pending for the next one.
class Database {
 public:
  // What is kept for each map block. Entities are apart from nodes, so that either is saved without the other.
  enum class Layer { nodes, entities };

  static constexpr std::string_view kFileName = "world.sqlite";

  // Opens the file for writing only once the folder has passed check_world_before_writing().
  explicit Database(const WorldFolder& folder);
  ~Database();

  // Whether the file holds a world. Throws StorageError when it is damaged or of another format. Reads through a
  // connection that creates and changes nothing, yet sees what a kill left in the log, unless `with_log` is false.
  // `path` is where SQLite keeps the database (see where_sqlite_keeps()).
  static bool inspect(const std::string& path, bool with_log = true);

  // Compressed and checksummed on the way in. A damaged block throws on the way out, and from then on writing or
  // erasing it does nothing, so that it is still there to be repaired.
  std::optional<std::string> read_block(Layer layer, NodePos block) const;
  bool has_block(Layer layer, NodePos block) const;
  void write_block(Layer layer, NodePos block, std::string_view data);
  void erase_block(Layer layer, NodePos block);

  // Small texts by kind and key: ("player", "ann"), ("world", "seed").
  std::optional<std::string> read_record(std::string_view kind, std::string_view key) const;
  std::vector<std::string> record_keys(std::string_view kind) const;  // sorted
  void write_record(std::string_view kind, std::string_view key, std::string_view data);
  void erase_record(std::string_view kind, std::string_view key);

  void commit();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hollowdeep
