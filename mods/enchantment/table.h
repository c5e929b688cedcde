#pragma once

#include "mods/specialties/specialties.h"

namespace hollowdeep::enchantment {

// Replaces the bare node that the base unit registered for the tool set to rate.
void register_table(Default& d, specialties::Specialties& skills);

// The bookshelves that raise a table's offers: up to 15 of those exactly two nodes away.
int shelves_near(const Map& map, NodePos table);

}  // namespace hollowdeep::enchantment
