#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/text.h"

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
// The content of a file that is written as it is made: `produce` hands each piece to the given output in turn, so that
// a large file is never held whole. Should it throw, nothing is written and the exception goes on.
using FileProducer = std::function<void(const std::function<void(std::string_view piece)>& out)>;
[[nodiscard]] std::optional<std::string> write_file(const std::string& path, const FileProducer& produce);

// A file handed on a piece at a time, so that a large one is never held whole.
class FilePieces {
 public:
  explicit FilePieces(std::string content, std::size_t piece);  // one that is held in memory already
  FilePieces(int descriptor, std::size_t piece);                // takes the open file
  FilePieces(FilePieces&& other) noexcept;
  FilePieces& operator=(FilePieces&&) = delete;
  ~FilePieces();

  // Adds the next piece, of at most the piece size, to the end of `text`. False at the end of the file, or where it
  // cannot be read further, which failed() then tells.
  bool next(std::string& text);
  bool failed() const { return failed_; }

 private:
  int descriptor_ = -1;
  std::string content_;
  std::size_t at_ = 0, piece_;
  bool failed_ = false;
};

// The folder that holds a world, locked against other processes for as long as this object lives.
class WorldFolder {
 public:
  // Makes the folder if it is missing; throws StorageError. An empty path gives a folder that lives in memory.
  explicit WorldFolder(std::string path);
  ~WorldFolder();

  bool in_memory() const;
  std::string path_of(std::string_view name) const;

  // Names are relative to the folder and may lie in a subfolder. One that would lead outside reads and writes nothing.
  // Reads see a staged file's new content.
  bool exists(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;
  // The same file as read() gives, in pieces of `piece` bytes. Nothing where read() gives nothing.
  std::optional<FilePieces> read_in_pieces(std::string_view name, std::size_t piece = std::size_t(1) << 20) const;
  // Nothing only when the file does not exist. One that is there but cannot be read throws StorageError, naming the
  // file and the reason: a world that ran on without it would save over what it still holds.
  std::optional<std::string> read_if_exists(std::string_view name) const;
  // The file as it stands, whatever is staged for it. Nothing only when it is missing; throws as read_if_exists().
  std::optional<std::string> read_in_place(std::string_view name) const;
  // Reads the file as it stands to its end and keeps nothing, so that a large one costs no memory: throws where
  // read_in_place() would.
  void read_through(std::string_view name) const;

  // Writes at once, for a file that stands apart from the database. Makes a missing subfolder. Returns why it failed,
  // or nothing.
  [[nodiscard]] std::optional<std::string> write(std::string_view name, std::string_view content);
  [[nodiscard]] std::optional<std::string> write(std::string_view name, const FileProducer& produce);
  // Keeps the new content until publish(), which the server calls once the database has committed it, so that a file
  // never runs ahead of the database. Staging a file again replaces what is staged. Touches no disk, so it fails only
  // for a name that would lead outside the folder; returns why, or nothing.
  [[nodiscard]] std::optional<std::string> stage(std::string_view name, std::string_view content);
  // By name, what waits to be put in place.
  const NameMap<std::string>& staged() const;
  // Puts every staged file in place: beside its target, flushed, renamed. One that cannot be stays staged for the next
  // call; returns why, or nothing.
  [[nodiscard]] std::optional<std::string> publish();
  // The files written at once, by write(), since the last call and not staged again since: any copy of them that the
  // database keeps is older than they are.
  NameSet take_written_at_once();

  // Whether a file was written or staged since the last call. The server then saves the database too, to keep the two
  // in step.
  bool take_written();

 private:
  std::optional<std::string> put_in_place(std::string_view name, const FileProducer& produce);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hollowdeep
