/*
 * Describes eight farm animals, four grown and four young, and registers them. Each function fills
 * in a MobKind and leaves the rest at its defaults, which makes all of them friendly. The settings
 * that they share are added as they are registered. The young ones set child, the seconds until
 * they grow up.
 */
#include "mods/rodi/colours.h"
#include "mods/rodi/content.h"

namespace hollowdeep::rodi {
namespace {

// Frame ranges that most of the models share. The sheep has its own, and the cow stands still on
// frame 0.
constexpr Vec2 kStand{0, 20}, kWalk{30, 60}, kFlutter{70, 100};
// Reaches only 0.2 below the position, where the boxes of the grown cow and pig reach 1 below.
constexpr Box kCalfBox{{-0.47, -0.2, -0.5}, {0.47, 0.8, 0.49}};

// The white wool in the drops is what a mob without a colour would leave. drop_loot puts in the
// wool of the mob's colour, so a violet sheep drops purple wool. Shearing gives from none to
// three.
MobKind sheep() {
  return {
      .hp_max = 8,
      .drops = {{"zuwool:white_wool", 1, 0, 1}},
      .mesh = "rodi_sheep.x",
      .textures = {"mobs_sheep.png"},
      .animation = {15, 25, Vec2{0, 80}, Vec2{81, 100}},
      .colouring = true,
      .colour = kWhite,
      .collisionbox = {{-0.47, 0, -0.5}, {0.47, 1, 0.49}},
      .walk_velocity = 0.7,
      .run_velocity = 1.5,
      .view_range = 5,
      .lava_damage = 5,
      .attractor = "farming:wheat",
      .produce = "wool",
      .produce_num = 3,
      .produce_item = "zutools:shears",
      .can_produce = true,
      .produce_cooldown = 85,
      .textures_produced = {"mobs_sheep_produced.png"},
      .mesh_produced = "rodi_sheep_produced.x",
  };
}

// Has no attractor, so it follows nobody: act_friendly looks for bait only when the kind names
// one. Its wool drop goes by its colour, as the sheep's does.
MobKind lamb() {
  return {
      .hp_max = 4,
      .drops = {{"zuwool:white_wool", 1, 0, 1}},
      .mesh = "a_lamb.b3d",
      .textures = {"mobs_sheep.png"},
      .visual_size = {5, 5},
      .animation = {25, 35, kStand, kWalk},
      .colouring = true,
      .colour = kWhite,
      .collisionbox = {{-0.37, 0, -0.37}, {0.37, 0.9, 0.37}},
      .walk_velocity = 0.8,
      .run_velocity = 1.6,
      .lava_damage = 5,
      .child = 800,
  };
}

// The third frame range is for running. The other animals here leave it empty and go on showing
// the frames they had. A produce_num below 0 means one milk at a time.
MobKind cow() {
  return {
      .hp_max = 10,
      .drops = {{"default:leather", 1, 0, 2}, {"default:beef_raw", 1, 1, 3}},
      .mesh = "rodi_cow.b3d",
      .textures = std::vector<std::string>(10, "mobs_cow.png"),
      .animation = {20, 30, Vec2{0, 0}, kWalk, kWalk},
      .collisionbox = {{-0.47, -1, -0.5}, {0.47, 0.3, 0.5}},
      .walk_velocity = 0.5,
      .run_velocity = 1.5,
      .swim_depth = 0.3,
      .view_range = 5,
      .lava_damage = 4,
      .attractor = "farming:wheat",
      .produce = "default:milk",
      .produce_num = -1,
      .produce_item = "zubucket:bucket",
      .produce_replace = true,
      .can_produce = true,
      .produce_cooldown = 85,
  };
}

// The whole box lies below the position, from 1 to 0.49 under it, so the position is above the
// pig's back.
MobKind pig() {
  return {
      .hp_max = 8,
      .drops = {{"farming:carrot", 2, 0, 1}, {"default:porkchop_raw", 1, 1, 3}},
      .mesh = "a_pig.b3d",
      .textures = std::vector<std::string>(7, "mobs_pig.png"),
      .animation = {40, 50, kStand, kWalk},
      .collisionbox = {{-0.47, -1, -0.55}, {0.47, -0.49, 0.49}},
      .walk_velocity = 1,
      .run_velocity = 1.5,
      .swim_depth = 0.6,
      .view_range = 5,
      .lava_damage = 4,
      .attractor = "farming:carrot",
  };
}

// Needs no tool for its eggs: auto_produce is on and produce_item stays empty. The cooldown is the
// default 300, against 85 for sheep and cow. Naming the animation fields lets jump be set while
// run and punch, which come before it, stay empty.
MobKind chicken() {
  return {
      .hp_max = 6,
      .drops = {{"default:chicken_raw", 1, 1, 3}},
      .mesh = "a_chicken.b3d",
      .textures = {"mobs_chicken.png"},
      .animation = {.speed_normal = 40, .speed_run = 50, .stand = kStand, .walk = kWalk, .jump = kFlutter},
      .collisionbox = {{-0.3, -1, -0.3}, {0.3, -0.6, 0.3}},
      .walk_velocity = 0.8,
      .run_velocity = 2,
      .swim_depth = 0.7,
      .view_range = 5,
      .lava_damage = 5,
      .attractor = "farming:seed_wheat",
      .produce = "default:egg",
      .produce_num = -1,
      .auto_produce = true,
      .can_produce = true,
  };
}

// A young animal in spite of its name, as child is set. It leaves at most one piece of beef, and
// only on one roll in two.
MobKind cattle() {
  return {
      .hp_max = 4,
      .drops = {{"default:beef_raw", 2, 0, 1}},
      .mesh = "a_cattle.b3d",
      .textures = {"mobs_cattle.png"},
      .visual_size = {5, 5},
      .animation = {25, 40, kStand, kWalk},
      .collisionbox = kCalfBox,
      .walk_velocity = 0.8,
      .run_velocity = 1.5,
      .view_range = 8,
      .lava_damage = 4,
      .child = 800,
      .attractor = "farming:wheat",
  };
}

// Its one drop has a chance of 1 but a count of 0 to 1, so killing it earns a hunter 1 experience
// with or without a porkchop.
MobKind piglet() {
  return {
      .hp_max = 4,
      .drops = {{"default:porkchop_raw", 1, 0, 1}},
      .mesh = "a_piglet.b3d",
      .textures = {"mobs_pig.png"},
      .visual_size = {5, 5},
      .animation = {25, 40, kStand, kWalk},
      .collisionbox = kCalfBox,
      .walk_velocity = 1,
      .run_velocity = 1.7,
      .view_range = 8,
      .lava_damage = 5,
      .child = 800,
      .attractor = "farming:carrot",
  };
}

// Grows up in 400 seconds, half the time that the other young take.
MobKind chick() {
  return {
      .hp_max = 3,
      .drops = {{"default:chicken_raw", 1, 0, 1}},
      .mesh = "a_chick.b3d",
      .textures = {"mobs_chicken.png"},
      .visual_size = {3.5, 3},
      .animation = {.speed_normal = 30, .speed_run = 40, .stand = kStand, .walk = kWalk, .jump = kFlutter},
      .collisionbox = {{-0.3, -0.2, -0.3}, {0.3, 0.2, 0.3}},
      .walk_velocity = 0.6,
      .run_velocity = 1,
      .view_range = 5,
      .lava_damage = 4,
      .child = 400,
      .attractor = "farming:seed_wheat",
  };
}

}  // namespace

void register_farm_animals(Rodi& rodi) {
  const auto add = [&](std::string_view name, MobKind kind) {
    // Without this, visual would stay at the default "cube".
    kind.visual = "mesh";
    kind.makes_footstep_sound = true;
    rodi.register_mob(name, std::move(kind));
  };
  // These have to be registered before register_eggs runs, or they get no eggs.
  add("rodi:sheep", sheep());
  add("rodi:lamb", lamb());
  add("rodi:cow", cow());
  add("rodi:pig", pig());
  add("rodi:chicken", chicken());
  add("rodi:cattle", cattle());
  add("rodi:piglet", piglet());
  add("rodi:chick", chick());
}

}  // namespace hollowdeep::rodi
