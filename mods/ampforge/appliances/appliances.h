#pragma once

#include "mods/ampforge/ampforge.h"

// The machines that follow a cycle of their own.
namespace hollowdeep::ampforge {

// It burns fuel and takes no energy, though cables join it.
void register_iron_furnace(Ampforge& a);

// With the medpack.
void register_hospital(Ampforge& a);

// With its pipes.
void register_miner(Ampforge& a);

}  // namespace hollowdeep::ampforge
