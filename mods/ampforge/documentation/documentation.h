#pragma once

#include "mods/ampforge/ampforge.h"

namespace hollowdeep::ampforge {

// Writes "crafts.txt" and a file for each category of item into `folder`. One that cannot be written is skipped.
void write_documentation(const Ampforge& a, const std::string& folder);

// Every recipe that makes one of this unit's items, and every row of the machines' tables.
std::string crafts_text(const Ampforge& a);

// This unit's items, in the order they were registered.
std::vector<const ItemDef*> own_items(const Items& items);

}  // namespace hollowdeep::ampforge
