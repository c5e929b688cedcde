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

}  // namespace

std::string kept_aside(std::string_view name) { return cat(name, ".saved"); }

void carry_staged_files(WorldFolder& folder, Database& database) {
  for (const std::string& name : folder.take_settled()) database.erase_record(kKind, name);
  for (const auto& [name, content] : folder.staged())
    database.write_record(kKind, name, cat(kHeader, fingerprint_in_place(folder, name), "\n", content));
}

std::vector<std::string> restage_file_copies(WorldFolder& folder, Database& database) {
  std::vector<std::string> newer;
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
    // A file that went missing, or that could not be read at the save, was written by nobody since.
    const bool is_newer = in_place && copy->replaces != kUnreadable && fingerprint(in_place) != copy->replaces;
    if (folder.stage(is_newer ? kept_aside(name) : name, copy->content))  // a name that leads outside the folder
      throw damaged();
    if (is_newer) {
      database.erase_record(kKind, name);
      newer.push_back(name);
    }
  }
  return newer;
}

}  // namespace hollowdeep
