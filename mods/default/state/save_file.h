#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

inline constexpr std::string_view kSaveFile = "save_file.skrit";

void save_statuses(const Default& d);
// A file that is missing or damaged leaves the tables as they are; a damaged one is kept beside it, as ".bad". One
// that is there but cannot be read throws StorageError.
void load_statuses(Default& d);

void register_shutdown_save(Default& d);

}  // namespace hollowdeep
