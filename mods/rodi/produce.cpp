/*
 * Handles right-clicks on a mob, and the cycle in which its produce is taken and comes back.
 * Taking it clears `can_produce` and starts a cooldown; the clock or enough food sets it again.
 * Only a mob that has its produce can be bred by feeding or be dyed.
 */
#include "mods/default/functions/numbers.h"
#include "mods/rodi/behaviour.h"
#include "mods/rodi/colours.h"

namespace hollowdeep::rodi {
namespace {

void regain_produce(Mob& mob) {
  mob.can_produce = true;
  mob.produce_timer.reset();
}

void feed(Mob& mob) {
  if (mob.can_produce) return make_horny(mob);
  // With a `food_max` of 8, seven feeds are counted and the eighth brings the produce back.
  if (mob.food < mob.kind.food_max - 1) {
    ++mob.food;
    return;
  }
  mob.food = 0;
  regain_produce(mob);
  show_regrown_coat(mob);
}

// "" for wool of a colour that no wool has.
std::string produce_of(const Mob& mob) {
  if (mob.kind.produce != "wool") return mob.kind.produce;
  const std::string wool = wool_of_colour(mob.colour.value_or(kWhite));
  return mob.engine.items.find(wool) ? wool : "";
}

}  // namespace

void Mob::on_rightclick(Player& clicker) {
  ItemStack held = clicker.wielded();
  if (is_bait(*this, held)) {
    // `held` is a copy, so the bait is used up only when the stack is put back.
    held.take();
    clicker.set_wielded(std::move(held));
    return feed(*this);
  }

  if (held.empty() || !can_produce) return;
  if (held.name == kind.produce_item) return produce(*this, &clicker);
  if (kind.colouring && contains(held.name, "dye")) colour = colour_of_dye(held.name);
}

void run_produce_clock(Mob& mob, double seconds) {
  if (!mob.produce_timer) return;
  advance(*mob.produce_timer, -seconds);
  // Once the cooldown is over, each step has a chance of one in ten, so mobs harvested together
  // recover at different times.
  if (*mob.produce_timer <= 0 && mob.engine.random.chance(0.1)) regain_produce(mob);
}

void produce(Mob& mob, Player* receiver) {
  const MobKind& kind = mob.kind;
  if (!kind.textures_produced.empty() && !kind.mesh_produced.empty()) {
    mob.appearance.textures = kind.textures_produced;
    mob.appearance.mesh = kind.mesh_produced;
  }
  mob.can_produce = false;
  mob.produce_timer = kind.produce_cooldown;

  const std::string item = produce_of(mob);
  // A positive number is an upper limit, and a draw of 0 yields nothing although the produce is
  // already spent. A negative one is not drawn: -3 puts three in the hand, but drops a single item
  // on the ground.
  const int count = kind.produce_num > 0 ? mob.engine.random.between(0, kind.produce_num) : kind.produce_num;
  if (count == 0 || item.empty()) return;
  if (receiver && kind.produce_replace) return receiver->set_wielded({item, std::abs(count)});
  for (int left = std::max(count, 1); left > 0; --left) mob.engine.actions.spawn_item(mob.pos(), {item, 1});
}

}  // namespace hollowdeep::rodi
