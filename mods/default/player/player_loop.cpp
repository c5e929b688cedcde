/*
 * Runs the game's main step: it advances the shared clocks, saves statuses when due, lets the
 * night skip, and then gives each connected player a turn. A turn restores held HP, refreshes
 * armour effects about once a second, and then handles the language dialog, fall damage and
 * animation. The chat commands and hold_at_full_hp only change stored state, which other code and
 * later turns act on.
 */
#include "mods/default/player/player_loop.h"

#include "mods/default/forms/language_dialog.h"
#include "mods/default/functions/numbers.h"
#include "mods/default/player/animation.h"
#include "mods/default/player/fall_damage.h"
#include "mods/default/player/physics.h"
#include "mods/default/player/sleep.h"
#include "mods/default/state/save_file.h"

namespace hollowdeep {
namespace {

constexpr double kArmourTickPeriod = 1;
constexpr int kLavawardRefill = 2;

class PlayerLoop {
 public:
  // The lava nodes are looked up once here, not at every refill.
  explicit PlayerLoop(Default& d) : d_(d), lava_(d.engine.items.nodes({"group:lava"})) {}

  void operator()(double seconds) const {
    advance(d_.global_timer, seconds);
    if (period_passed(d_.savedata_timer, seconds, d_.savedata_delta)) save_statuses(d_);
    // Worked out once per step, before the loop, so that the same tick serves all players; asking
    // the timer per player would let only the first one see it pass.
    const bool armour_tick = period_passed(d_.armour_buffs_counter, seconds, kArmourTickPeriod);
    skip_night(d_, seconds);
    for (Player* player : d_.engine.objects.players()) take_turn(*player, seconds, armour_tick);
  }

 private:
  void take_turn(Player& player, double seconds, bool armour_tick) const {
    d_.event_nodes.ensure(player);
    // The table is applied anew every step, so an entry that is set or cleared there takes effect
    // by the player's next turn.
    player.hold_hp(d_.immortal.has(player));
    if (player.hp_held()) player.set_hp(Player::kMaxHp, {.cause = "immortal"});
    advance(d_.gtimer[player], seconds);
    if (armour_tick) {
      refill_lavaward(player);
      apply_armour_speed(player);
    }
    offer_language_dialog(d_, player);
    // Has to run before anything in this step updates `jumped` and `oldpos`, since it reads them
    // as the previous step left them.
    apply_fall_damage(d_, player);
    animate(d_, player);
  }

  // Adds two points per armour tick while the ward is below its initial value, so an empty ward of
  // 10 is full after five ticks. Lava within one node of the player stops the refill. The map is
  // searched last, only for those who need it.
  void refill_lavaward(const Player& player) const {
    int* ward = d_.buffs.lavaward.find(player);
    if (!ward || *ward >= d_.buffs.lavaward_initial.get(player)) return;
    if (d_.engine.map.find_in(Area::around(node_at(player.pos()), 1), lava_).empty()) *ward += kLavawardRefill;
  }

  // Multiplies the stored speed, so it must happen once per request: 1 with a buff of 1.2 gives
  // 1.2, and a second pass would give 1.44. `ph_override_t` marks the buff as applied, and while
  // it is set a new request waits in `ph_needto_update`.
  void apply_armour_speed(Player& player) const {
    if (!d_.ph_needto_update.has(player) || d_.ph_override_t.has(player)) return;
    ph_override(d_, player, {.speed = d_.player_physics[player].speed * d_.buffs.speed.get(player, 1)});
    d_.ph_override_t.set(player);
    d_.ph_needto_update.erase(player);
  }

  Default& d_;
  NodeSet lava_;
};

void show_hud(Player& caller, std::string_view) {
  HudFlags& flags = caller.hud.flags;
  flags.hotbar = flags.healthbar = flags.crosshair = flags.wielditem = true;
}

void toggle_immortal(Default& d, Player& caller, std::string_view param) {
  const std::string_view name = trimmed(param);
  const bool immortal = !d.immortal_testers.has(name);
  d.immortal_testers.set(name, immortal);
  caller.tell(cat(name, immortal ? " теперь бессмертен!" : " теперь может сдохнуть!"));
}

}  // namespace

// Sets the player's own hold as well as the table, so that it counts at once and not only from the
// next turn.
void hold_at_full_hp(Default& d, Player& player, bool held) {
  d.immortal.set(player, held);
  player.hold_hp(held);
}

void register_player_loop(Default& d) { d.engine.hooks.step.add(PlayerLoop(d)); }

void register_player_commands(Default& d) {
  d.engine.commands.add("hud",
                        {.description = "Show the hotbar, health bar, crosshair and hand again", .run = show_hud});
  d.engine.commands.add("immortal",
                        {.params = "<name>",
                         .description = "Turn a player's fall damage off or on",
                         .privileges = {"server"},
                         .run = [&d](Player& caller, std::string_view name) { toggle_immortal(d, caller, name); }});
}

}  // namespace hollowdeep
