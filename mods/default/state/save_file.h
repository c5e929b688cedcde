#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

inline constexpr std::string_view kSaveFile = "save_file.skrit";

void save_statuses(const Default& d);
// A file that is missing or damaged leaves the tables as they are; a damaged one is kept beside it, as ".bad". One
// that is there but cannot be read throws StorageError.
void load_statuses(Default& d);

// Every save of the world, the shutdown's included, carries the file as it stands then, each player's ghost store
// brought up to date first, so that the file and the map's database always hold the same moment.
void register_saving(Default& d);

}  // namespace hollowdeep
