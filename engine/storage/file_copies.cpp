#include "engine/storage/file_copies.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/base/text.h"
#include "engine/storage/database.h"
#include "engine/storage/world_folder.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kKind = "file";
// By file, the fingerprints of the files that saves replaced, oldest first, a line each. They outlive the run, so that
// a file from before a restart is still known. Of a file older than its copy by more saves than are kept, the start
// cannot tell whether it is one of those or one written by hand.
constexpr std::string_view kReplacedKind = "file replaced";
constexpr std::size_t kReplacedKept = 200;
constexpr std::string_view kHeader = "replaces ";
constexpr std::string_view kNoFile = "nothing", kUnreadable = "unreadable";

// Tells one content of a file from another, with its size, so that the start can see whether a file is still the one
// that a copy was meant to replace.
std::string fingerprint(const std::optional<std::string>& content) {
  if (!content) return std::string(kNoFile);
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : *content) hash = (hash ^ std::uint8_t(byte)) * 0x100000001b3;
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int digit = 15; digit >= 0; --digit, hash >>= 4) text[digit] = kDigits[hash & 15];
  return cat(text, " ", content->size());
}

struct FileCopy {
  std::string replaces;
  std::string_view content;
};

std::optional<FileCopy> parse_copy(std::string_view record) {
  if (!record.starts_with(kHeader)) return std::nullopt;
  record.remove_prefix(kHeader.size());
  const auto newline = std::ranges::find(record, '\n');
  if (newline == record.end()) return std::nullopt;
  const std::size_t length = newline - record.begin();
  return FileCopy{.replaces = std::string(record.substr(0, length)), .content = record.substr(length + 1)};
}

// Of the file that a copy is to replace. One that cannot be read cannot be replaced either, and the start will stop at
// it, so it needs no fingerprint of its own.
std::string fingerprint_in_place(const WorldFolder& folder, std::string_view name) {
  try {
    return fingerprint(folder.read_in_place(name));
  } catch (const StorageError&) {
    return std::string(kUnreadable);
  }
}

std::vector<std::string> replaced_files(const Database& database, std::string_view name) {
  const std::optional<std::string> record = database.read_record(kReplacedKind, name);
  return record ? split(*record, '\n') : std::vector<std::string>();
}

void remember_replaced(Database& database, std::string_view name, const std::string& replaced_file) {
  if (replaced_file == kNoFile || replaced_file == kUnreadable) return;
  std::vector<std::string> replaced = replaced_files(database, name);
  if (!replaced.empty() && replaced.back() == replaced_file) return;
  replaced.push_back(replaced_file);
  if (replaced.size() > kReplacedKept) replaced.erase(replaced.begin(), replaced.end() - kReplacedKept);
  database.write_record(kReplacedKind, name, join(replaced, "\n"));
}

}  // namespace

std::string kept_aside(std::string_view name) { return cat(name, ".saved"); }
std::string kept_as_found(std::string_view name) { return cat(name, ".found"); }

std::string what_the_start_did(const WorldFolder& folder, const FileSetAside& file) {
  const std::string path = folder.path_of(file.name), database = folder.path_of(Database::kFileName);
  if (file.newer)
    return cat(path, " changed after ", Database::kFileName, " last saved it, and is kept as it is; what ",
               Database::kFileName, " held for it is kept as ", kept_aside(file.name));
  const std::string found = folder.path_of(kept_as_found(file.name));
  return cat(
      path, " differs from the copy of it that ", database,
      " holds, and the start cannot tell which is newer: the database remembers only the last ", kReplacedKept,
      " files that its saves replaced. The world starts with the database's copy, as the rest of the world is of "
      "its moment, and keeps the file as it was as ",
      found, ". To start with that file instead, quit and move ", found, " in place of ", path);
}

void carry_staged_files(WorldFolder& folder, Database& database) {
  // The file written at once took the place of what its copy holds, which a save wrote.
  for (const std::string& name : folder.take_written_at_once()) {
    const std::optional<std::string> record = database.read_record(kKind, name);
    if (!record) continue;
    if (const std::optional<FileCopy> copy = parse_copy(*record))
      remember_replaced(database, name, fingerprint(std::string(copy->content)));
    database.erase_record(kKind, name);
  }
  for (const auto& [name, content] : folder.staged()) {
    const std::string in_place = fingerprint_in_place(folder, name);
    database.write_record(kKind, name, cat(kHeader, in_place, "\n", content));
    remember_replaced(database, name, in_place);
  }
}

void drop_file_copies(const WorldFolder& folder, Database& database) {
  for (const std::string& name : database.record_keys(kKind))
    if (!folder.staged().contains(name)) database.erase_record(kKind, name);
}

std::vector<FileSetAside> restage_file_copies(WorldFolder& folder, Database& database) {
  std::vector<FileSetAside> set_aside;
  for (const std::string& name : database.record_keys(kKind)) {
    const auto damaged = [&] {
      return StorageError(cat(folder.path_of("world.sqlite"), ": the copy of ", name, " is damaged"));
    };
    const std::string record = database.read_record(kKind, name).value_or("");
    const std::optional<FileCopy> copy = parse_copy(record);
    if (!copy) throw damaged();

    const std::optional<std::string> in_place = folder.read_in_place(name);
    if (in_place == copy->content) {
      database.erase_record(kKind, name);
      continue;
    }
    // A file that went missing, or that could not be read at the save, was written by nobody since; nor was one that a
    // save replaced, as in a copy of the folder whose files were taken before its database.
    const std::vector<std::string> replaced = replaced_files(database, name);
    const std::string seen = fingerprint(in_place);
    const bool was_replaced = seen == copy->replaces || std::ranges::count(replaced, seen) > 0;
    if (!in_place || copy->replaces == kUnreadable || was_replaced) {
      if (folder.stage(name, copy->content)) throw damaged();  // a name that leads outside the folder
      continue;
    }
    // Once the database has let go of the oldest of the files that its saves replaced, this may be one of them.
    const bool forgot_some = replaced.size() >= kReplacedKept;
    const FileSetAside found{.name = name, .newer = !forgot_some};
    const bool staged = found.newer
                            ? !folder.stage(kept_aside(name), copy->content)
                            : !folder.stage(kept_as_found(name), *in_place) && !folder.stage(name, copy->content);
    if (!staged) throw damaged();
    if (found.newer) database.erase_record(kKind, name);
    set_aside.push_back(found);
  }
  return set_aside;
}

}  // namespace hollowdeep
