#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace hollowdeep {

struct NameHash {
  using is_transparent = void;

  std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>()(name); }
};

// Hashed, and searchable by string_view. For look-ups only: its order is not the same everywhere.
template <class T>
using NameTable = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace hollowdeep
