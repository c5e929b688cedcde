/*
 * Builds a mob from its kind, restores it from saved text and saves it again. The constructor
 * copies the kind's values into the record, and on_activate lays the saved ones over them.
 * static_data does the reverse and leaves out inherited values that still equal the kind's. Target
 * and aggressor are in neither list of saved fields, so a reloaded mob has forgotten whom it
 * chased or fled.
 */
#include "mods/rodi/mob.h"

#include "engine/base/binding.h"
#include "mods/rodi/gear.h"
#include "mods/rodi/movement.h"

namespace hollowdeep::rodi {
namespace {

template <class Enum, class Visitor>
void visit_enum(Visitor& visit, std::string_view name, Enum& value, Enum first, Enum last) {
  // Passes through an int so that the same visit serves saving and loading. A number outside the
  // range, such as 7 for mob_type, leaves the value as it was.
  int number = int(value);
  visit(name, number);
  if (number >= int(first) && number <= int(last)) value = Enum(number);
}

// These are stored only once they differ from the kind's, so that a change to a kind reaches the mobs in old worlds.
struct InheritedFields {
  MobRecord& mob;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    // These keys end up in one table with those of OwnFields, so no key may be in both lists, and
    // a renamed one is no longer found in old saves.
    visit_enum(visit, "mob_type", mob.mob_type, MobType::friendly, MobType::hostile);
    visit("lifetimer", mob.lifetimer);
    visit("hostile_timer", mob.hostile_timer);
    visit("natural_damage_timer", mob.natural_damage_timer);
    visit("tamed", mob.tamed);
    visit("weapon", mob.weapon_item);
    visit("colour", mob.colour);
    visit("can_produce", mob.can_produce);
    visit("child", mob.child);
    visit("follow", mob.follow);
    visit("food", mob.food);
    visit("horny", mob.horny);
    visit("hornytimer", mob.hornytimer);
    visit("mother", mob.has_mother);
  }
};

struct OwnFields {
  MobRecord& mob;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("id", mob.number);
    visit_enum(visit, "state", mob.state, State::stand, State::sit);
    visit("timer", mob.timer);
    visit("shoot_timer", mob.shoot_timer);
    visit("walk_time", mob.walk_time);
    visit("destination", mob.destination);
    visit("old_pos", mob.old_pos);
    visit("armor_items", mob.armor_items);
    visit("drops", mob.drops);
    visit("produce_timer", mob.produce_timer);
  }
};

}  // namespace

MobRecord::MobRecord(const MobKind& kind)
    : mob_type(kind.mob_type),
      lifetimer(kind.lifetimer),
      hostile_timer(kind.hostile_timer),
      natural_damage_timer(kind.natural_damage_timer),
      tamed(kind.tamed),
      weapon_item(kind.weapon),
      colour(kind.colour),
      can_produce(kind.can_produce),
      child(kind.child) {}

Mob::Mob(Rodi& rodi, const MobKind& kind) : MobRecord(kind), rodi(rodi), engine(rodi.engine), kind(kind) {
  set_hp(kind.hp_max);
  set_body({.box = kind.collisionbox, .physical = kind.physical});
  appearance.visual = kind.visual;
  appearance.mesh = kind.mesh;
  appearance.textures = kind.textures;
  appearance.visual_size = kind.visual_size;
  appearance.makes_footstep_sound = kind.makes_footstep_sound;
}

void Mob::on_activate(std::string_view static_data, double) {
  if (const std::optional<notation::Value> saved = notation::deserialize(static_data)) {
    InheritedFields inherited{*this};
    OwnFields own{*this};
    notation::decode(*saved, inherited);
    notation::decode(*saved, own);
  }

  // Tested after decoding, so that the saved timer and taming count. A lifetimer of 0.5 has
  // expired, 40 has not, and -1 never does.
  const bool expired = lifetimer > -1 && lifetimer <= 1 && !tamed;
  if (expired || is_unwanted()) return remove();
  armour_groups = kind.armor;
  after_spawn();
}

std::string Mob::static_data() const {
  // The field lists need a record that they can write to, which a const method does not have, so a
  // copy is visited. fresh holds what a new mob of this kind starts with.
  MobRecord record = *this, fresh(kind);
  const notation::Value now = notation::encode(InheritedFields{record});
  const notation::Value at_first = notation::encode(InheritedFields{fresh});

  notation::Value saved = notation::encode(OwnFields{record});
  // A sheep that is still white, 13, saves no colour, while one dyed cyan saves 3.
  for (const auto& [key, value] : now.table()->fields())
    if (value != at_first[key]) saved.table()->set(key, value);
  return notation::serialize(saved);
}

void Mob::after_spawn() {
  // Runs on activation and again from randomize, so a mob that has just been given armour is
  // dressed by the second call.
  state = State::stand;
  apply_state(*this);
  if (kind.humanoid && armor_items) dress(*this);
}

void Mob::play(const std::string& sound) const {
  if (!sound.empty()) engine.effects.play({.name = sound, .pos = pos()});
}

Object* Mob::find_target() const {
  // A target in the puncher role counts as none, and the object of another may be gone, so callers
  // must expect null.
  return target.role == Target::Role::puncher ? nullptr : engine.objects.find(target.id);
}

// Calmed mobs may stay, as only the hostile type counts. act_hostile asks again in each step, so
// switching the setting on also removes hostile mobs that are already active.
bool Mob::is_unwanted() const { return mob_type == MobType::hostile && engine.settings.is_on("only_peaceful_mobs"); }

}  // namespace hollowdeep::rodi
