#pragma once

#include "engine/base/text.h"

// A line for each home: "x y z bookmark user". An older line has no bookmark.
namespace hollowdeep::sethome {

inline constexpr std::string_view kDefaultBookmark = "-";

using Homes = NameMap<NameMap<Vec3>>;  // by user, then by bookmark

// Adds what it can read. False when it had to skip a line or stop early.
bool read_homes(std::string_view text, Homes& homes);
std::string write_homes(const Homes& homes);

}  // namespace hollowdeep::sethome
