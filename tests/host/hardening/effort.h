#pragma once

#include <cstdlib>

#include "engine/base/text.h"

namespace hollowdeep {

// These tests are short by default. An environment variable makes one longer, or gives it another seed.
inline int from_environment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? parse_int(text).value_or(otherwise) : otherwise;
}

inline std::uint64_t first_seed() { return std::uint64_t(from_environment("HOLLOWDEEP_SEED", 1)); }

}  // namespace hollowdeep
