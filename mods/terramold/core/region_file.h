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
// Nothing unless every entry is sound.
std::optional<Entries> load_schematic(std::string_view text);
std::optional<Entries> read_entries(const notation::Value& list);

struct SavedRegion {
  std::string text;
  Count entries = 0;
};
SavedRegion serialize(Map& map, const Area& region);  // without the air

// The box that the entries would fill; nothing when there are none.
std::optional<Area> allocate_with_nodes(NodePos origin, const Entries& entries);
Count place_entries(Map& map, NodePos origin, const Entries& entries);

// Whether the name is of a file that lies in the folder "schems" itself.
bool check_filename(std::string_view name);
inline std::string in_schems(std::string_view name, std::string_view ending = {}) {
  return cat("schems/", name, ending);
}

}  // namespace hollowdeep::terramold
