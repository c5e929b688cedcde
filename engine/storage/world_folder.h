#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hollowdeep {

// The world cannot be opened, read or written. The message names the file and says why.
struct StorageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Nothing when the file is missing or unreadable.
std::optional<std::string> read_file(const std::string& path);
// Makes the folder and those above it where they are missing. Returns why it failed, or nothing.
[[nodiscard]] std::optional<std::string> make_folder(const std::string& path);
// Writes beside the target, flushes and renames, so the old content survives any failure. The folder must exist.
// Returns why it failed, or nothing.
[[nodiscard]] std::optional<std::string> write_file(const std::string& path, std::string_view content);

// The folder that holds a world, locked against other processes for as long as this object lives.
class WorldFolder {
 public:
  // Makes the folder if it is missing; throws StorageError. An empty path gives a folder that lives in memory.
  explicit WorldFolder(std::string path);
  ~WorldFolder();

  bool in_memory() const;
  std::string path_of(std::string_view name) const;

  // Names are relative to the folder and may lie in a subfolder. One that would lead outside reads and writes nothing.
  bool exists(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;
  // Makes a missing subfolder. Returns why it failed, or nothing.
  [[nodiscard]] std::optional<std::string> write(std::string_view name, std::string_view content);

  // Whether a file was written since the last call. The server then saves the database too, to keep the two in step.
  bool take_written();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hollowdeep
