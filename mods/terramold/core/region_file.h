#pragma once

#include "mods/terramold/core/region.h"

// Regions as text, to be placed elsewhere or in another world. Five versions are read, always as data.
namespace hollowdeep::terramold {

inline constexpr int LATEST_SERIALIZATION_VERSION = 5;

// A large region holds millions of these, so the fields are laid out without gaps.
struct Entry {
  NodePos offset;
  std::uint8_t param1 = 0, param2 = 0;
  std::string name;
  std::shared_ptr<const notation::Value> meta{};  // a meta table, which like entries may share
};
using Entries = std::vector<Entry>;

struct Header {
  int version;
  std::string_view content;
};

// Files from before version 5 have no header, and are known by their form.
std::optional<Header> read_header(std::string_view text);
// Hands each entry to `visit` as it is read, so that a large file is never held as a list. False, perhaps after
// some entries, unless every entry is sound.
using EntryVisitor = std::function<void(const Entry&)>;
bool read_schematic(std::string_view text, const EntryVisitor& visit);
// Adds the next piece of a text to the end of the given one; false once the text has ended.
using PieceSource = std::function<bool(std::string& text)>;
// The same, for a file that comes in pieces. One of version 4 or 5 is read an entry at a time and never held whole;
// one of an older version is gathered first. `version` is set to the one that read_header() gives, or 0 for none.
bool read_schematic(const PieceSource& source, const EntryVisitor& visit, int& version);
// Nothing unless every entry is sound.
std::optional<Entries> load_schematic(std::string_view text);
std::optional<Entries> read_entries(const notation::Value& list);

struct SavedRegion {
  std::string text;
  Count entries = 0;
};
SavedRegion serialize(Map& map, const Area& region);  // without the air
// The same text, handed to `out` piece by piece as it is made, so that it is never held whole; gives the count.
using TextOut = std::function<void(std::string_view piece)>;
Count serialize(Map& map, const Area& region, const TextOut& out);

// The box that the entries of a file would fill, and how many there are; nothing when the file is not sound.
struct Extent {
  std::optional<Area> box;  // nothing when there are no entries
  Count entries = 0;
};
std::optional<Extent> allocate_with_nodes(NodePos origin, std::string_view text);
std::optional<Extent> allocate_with_nodes(NodePos origin, const PieceSource& source, int& version);
Extent extent_of(NodePos origin, const Entries& entries);
// Places the entries of a file, and nothing unless every entry is sound.
std::optional<Count> place_entries(Map& map, NodePos origin, std::string_view text);

// Whether the name is of a file that lies in the folder "schems" itself.
bool check_filename(std::string_view name);
inline std::string in_schems(std::string_view name, std::string_view ending = {}) {
  return cat("schems/", name, ending);
}

}  // namespace hollowdeep::terramold
