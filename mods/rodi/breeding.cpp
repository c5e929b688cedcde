/*
 * Takes mobs from courtship to birth and their young to adulthood. make_horny starts the
 * courtship; run_breeding then counts it down in each step and looks for a partner, and a delayed
 * call brings the birth. The young follow their mother until grow_up replaces them with an adult.
 * The link between partners is kept twice, as an object id to walk to and as a mob number to
 * recognise each other.
 */
#include "mods/default/functions/numbers.h"
#include "mods/rodi/behaviour.h"
#include "mods/rodi/rodi.h"

namespace hollowdeep::rodi {
namespace {

constexpr double kPregnancySeconds = 7;

struct Family {
  std::string_view parent, child;
};

constexpr Family kFamilies[] = {
    {"rodi:sheep", "rodi:lamb"},
    {"rodi:cow", "rodi:cattle"},
    {"rodi:chicken", "rodi:chick"},
    {"rodi:pig", "rodi:piglet"},
};

// Spawns, where the mob is, the other generation of the family in which it is the `own` one.
Mob* spawn_relative(Mob& mob, std::string_view Family::*own, std::string_view Family::*other) {
  // Searches the column that `own` names and spawns from the other: a sheep looked up as parent
  // gives a lamb. A mob in no family gives null.
  const auto family = std::ranges::find(kFamilies, std::string_view(mob.name()), own);
  return family == std::end(kFamilies) ? nullptr : mob.rodi.spawn_mob(mob.pos(), family->*other);
}

void end_courtship(Mob& mob) {
  mob.horny = mob.follow = false;
  mob.lover.reset();
}

void give_birth(Mob& mother, ObjectId father) {
  Mob* young = spawn_relative(mother, &Family::parent, &Family::child);
  if (!young) return;
  young->has_mother = true;
  young->mother = mother.id();

  // The father is looked up by id only now, since he may have vanished during the seven seconds.
  if (Mob* partner = as<Mob>(mother.engine.objects.find(father))) end_courtship(*partner);
  end_courtship(mother);
  mother.target = {};
}

// A partner is of the same kind, is not the mob itself, is in courtship, and is either free or
// already bound to this mob.
bool would_pair(const Mob& mob, const Mob& other) {
  return other.name() == mob.name() && other.number != mob.number && other.horny &&
         (!other.lover || other.lover == mob.number);
}

void seek_partner(Mob& mob) {
  for (Object* object : mob.engine.objects.within(mob.pos(), mob.kind.lover_dist_max)) {
    Mob* partner = as<Mob>(object);
    if (!partner || !would_pair(mob, *partner)) continue;

    mob.follow = true;
    mob.target = Target::linked(partner->id());
    // Both lovers are set at once. run_breeding seeks only without a lover, so the partner does
    // not start a second pregnancy.
    mob.lover = partner->number;
    partner->target = Target::linked(mob.id());
    partner->lover = mob.number;
    mob.engine.after(kPregnancySeconds, mob, [father = partner->id()](Mob& mother) { give_birth(mother, father); });
    return;
  }
}

void show_hearts(Mob& mob) {
  constexpr Vec3 kSpread{0.3, 0.3, 0.3};
  mob.engine.effects.add_spawner(
      {.texture = "huds_heart_a.png",
       .amount = 10,
       .seconds = 1,
       .min = {.texture = {},
               .pos = mob.pos() - kSpread,
               .velocity = {-1, 1, -1},
               .acceleration = {-1, 0.5, -1},
               .size = 0.5},
       .max = {
           .texture = {}, .pos = mob.pos() + kSpread, .velocity = {1, 2, 1}, .acceleration = {1, 2, 1}, .size = 3}});
}

}  // namespace

void make_horny(Mob& mob) {
  // A mob already in courtship is left alone, so its timer is not set back.
  if (std::exchange(mob.horny, true)) return;
  // A mob made by other means than spawn_mob has no id yet, and one is needed to tell a partner from itself.
  if (mob.number == 0) mob.number = mob.rodi.next_mob_id();
  mob.hornytimer = 0;
  show_hearts(mob);
}

void run_breeding(Mob& mob) {
  if (!mob.horny) return;
  if (mob.hornytimer >= mob.kind.horny_timer_max) {
    mob.hornytimer = 0;
    mob.horny = false;
    return;
  }
  // Counts steps, not seconds, so horny_timer_max is a number of steps.
  ++mob.hornytimer;
  if (!mob.lover) seek_partner(mob);
}

void grow_up(Mob& mob, double seconds) {
  // Only a mob that was born ages here; one without a mother stays as it is.
  if (mob.child <= 0 || !mob.has_mother) return;
  if (mob.mother) mob.target = Target::linked(mob.mother);
  advance(mob.child, -seconds);
  if (mob.child > 0) return;

  Mob* adult = spawn_relative(mob, &Family::child, &Family::parent);
  if (!adult) return;
  // The adult takes over number, colour and yaw, so that it passes for the same animal. The child
  // is removed last, because these are read from it.
  adult->number = mob.number;
  adult->colour = mob.colour;
  adult->set_yaw(mob.yaw());
  mob.remove();
}

}  // namespace hollowdeep::rodi
