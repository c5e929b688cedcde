#pragma once

#include "mods/ampforge/ampforge.h"

namespace hollowdeep::ampforge {

// The reactor, its parts and the privilege `nuclear`.
void register_reactor(Ampforge& a);

void register_reactor_parts(Engine& engine);

// How a nuclear blast clears the land. The setting "use_old_ampforge_blasts" chooses the slower way.
enum class Clearing { at_once, node_by_node };

// Clears a diamond of radius 20, sets off the other reactors in it, and kills whatever is as near.
void nuclear_blast(Engine& engine, NodePos centre, Clearing clearing);

}  // namespace hollowdeep::ampforge
