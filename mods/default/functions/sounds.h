/*
 * Hands out sound sets by value for node definitions, each of which the caller may adjust.
 */
#pragma once

#include "engine/content/node_def.h"

namespace hollowdeep {

NodeSounds node_sound_defaults();
NodeSounds node_sound_stone_defaults();
NodeSounds node_sound_dirt_defaults();
NodeSounds node_sound_gravel_defaults();
NodeSounds node_sound_sand_defaults();
NodeSounds node_sound_wood_defaults();
NodeSounds node_sound_leaves_defaults();
NodeSounds node_sound_glass_defaults();

}  // namespace hollowdeep
