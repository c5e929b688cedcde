#pragma once

#include "engine/base/text.h"

namespace hollowdeep {

// How the name of a colour or a material is written in ids, groups and image names: "Dark Green" is "dark_green".
inline std::string id_key(std::string_view name) { return replace_all(lower_case(name), " ", "_"); }

}  // namespace hollowdeep
