#pragma once

#include "mods/rodi/mob.h"

// The sections of a mob's step, which step.cpp puts in order. A chance in any of them is a chance in each step.
namespace hollowdeep::rodi {

// hostile.cpp
void act_hostile(Mob& mob, double seconds);
// Sets off for the node `lookahead` places along a path to the goal, or gives the chase up when there is none.
void head_for(Mob& mob, Vec3 goal, int max_jump, int max_drop, std::size_t lookahead);
void give_up_chase(Mob& mob);

// attacks.cpp
void ranged_attack(Mob& mob);
void melee_attack(Mob& mob);
// With its sound: a projectile of the mob's, at rest where the mob is. Null when none was made.
Projectile* draw_arrow(Mob& mob);
// The velocity of a shot that is lobbed along `way`, which is about `range` long.
Vec3 lobbed(Vec3 way, double range);

// friendly.cpp
void act_friendly(Mob& mob);
bool is_bait(const Mob& mob, const ItemStack& stack);

// breeding.cpp
void make_horny(Mob& mob);
void run_breeding(Mob& mob);
void grow_up(Mob& mob, double seconds);

// produce.cpp
void run_produce_clock(Mob& mob, double seconds);
void produce(Mob& mob, Player* receiver);

// damage.cpp
void natural_damage(Mob& mob);
void check_fall(Mob& mob);

// moving_light.cpp
void move_light(Mob& mob);

}  // namespace hollowdeep::rodi
