/*
 * Converts homes to lines of text and back. Reading stops at a line without three leading numbers,
 * but keeps the homes found before it.
 */
#include "mods/sethome/homes_file.h"

namespace hollowdeep::sethome {

bool read_homes(std::string_view text, Homes& homes) {
  bool whole = true;
  for (const std::string& line : split(text, '\n')) {
    const auto words = split(trimmed(line), ' ');
    if (words.empty()) continue;
    Vec3 pos;
    for (const int axis : {0, 1, 2}) {
      const auto number = axis < int(words.size()) ? parse_number(words[axis]) : std::nullopt;
      if (!number) return false;
      pos[axis] = *number;
    }
    // "1 2 3 ann" is stored for ann under "-", and "1 2 3 mine ann" under "mine". Other lengths
    // and places off the map are skipped, and reading goes on.
    if ((words.size() == 4 || words.size() == 5) && within_map(node_at(pos)))
      homes[words.back()][std::string(words.size() == 5 ? words[3] : kDefaultBookmark)] = pos;
    else
      whole = false;
  }
  return whole;
}

std::string write_homes(const Homes& homes) {
  std::string text;
  for (const auto& [user, bookmarks] : homes)
    for (const auto& [bookmark, pos] : bookmarks)
      text += cat(pos.x, ' ', pos.y, ' ', pos.z, ' ', bookmark, ' ', user, '\n');
  return text;
}

}  // namespace hollowdeep::sethome
