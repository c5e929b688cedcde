/*
 * Builds the sound sets from one base in which only the footstep differs; leaves and glass then
 * swap one more sound. Each call returns a fresh set, so a caller may alter its own without
 * touching the others.
 */
#include "mods/default/functions/sounds.h"

namespace hollowdeep {
namespace {

// A change to the place sound here reaches all the sets, but leaves replace the dig sound and
// glass the dug one.
NodeSounds with_footstep(const char* name, double gain) {
  return {
      .footstep = {name, gain}, .dig = {"", 0.5}, .dug = {"default_dug_node", 1}, .place = {"default_place_node", 0.5}};
}

}  // namespace

NodeSounds node_sound_defaults() { return with_footstep("", 0.5); }
NodeSounds node_sound_stone_defaults() { return with_footstep("default_hard_footstep", 0.2); }
NodeSounds node_sound_dirt_defaults() { return with_footstep("default_grass_footstep", 0.4); }
NodeSounds node_sound_gravel_defaults() { return with_footstep("default_gravel_footstep", 0.25); }
NodeSounds node_sound_sand_defaults() { return with_footstep("default_grass_footstep", 0.25); }
NodeSounds node_sound_wood_defaults() { return with_footstep("default_hard_footstep", 0.3); }

NodeSounds node_sound_leaves_defaults() {
  NodeSounds sounds = with_footstep("default_grass_footstep", 0.25);
  sounds.dig = {"default_dig_crumbly", 0.4};
  return sounds;
}

NodeSounds node_sound_glass_defaults() {
  NodeSounds sounds = with_footstep("default_hard_footstep", 0.25);
  sounds.dug = {"default_break_glass", 1};
  return sounds;
}

}  // namespace hollowdeep
