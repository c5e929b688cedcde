#include "mods/ghosts/ghosts.h"

#include "mods/default/forms/sort_inv.h"
#include "mods/default/functions/numbers.h"
#include "mods/default/player/fall_damage.h"
#include "mods/default/player/player_loop.h"
#include "mods/ghosts/choice_form.h"
#include "mods/ghosts/commands.h"
#include "mods/ghosts/ectoplasm.h"
#include "mods/ghosts/ghost_life.h"
#include "mods/ghosts/ghost_loop.h"
#include "mods/ghosts/ghost_store.h"
#include "mods/ghosts/ghostly_blocks.h"
#include "mods/ghosts/reincarnator.h"

namespace hollowdeep::ghosts {
namespace {

// A client may still be closing its own death screen, and would miss a single showing.
constexpr double kChoiceShowings[] = {0, 0.2, 0.4};
constexpr double kAutosaveOverdue = 15;

}  // namespace

Ghosts::Ghosts(Engine& engine, Default& default_) : default_(default_) {
  register_ectoplasm(engine);
  register_ghostly_blocks(default_);
  register_reincarnator(default_, choosing_);
  register_commands(default_);

  default_.services.save_ginv = [&default_](PlayerName player) { save_ginv(default_, player); };
  default_.form_branches.reincarnator = [this](const Submission& submission, NodePos pos) {
    if (!second_entry_) answer_reincarnator(this->default_, submission, pos);
  };

  Hooks& hooks = engine.hooks;
  hooks.join.add([this](Player& player) { on_join(player); });
  hooks.leave.add([this](Player& player) { on_leave(player); });
  hooks.death.add([this](Player& player) { on_death(player); });
  hooks.respawn.add([this](Player& player, bool& placed) {
    placed = true;  // where the player died
    on_respawn(player);
  });
  hooks.form.add([this](Player& player, std::string_view form, const Fields& fields) {
    on_fields_receive({player, form, fields});
    return false;
  });
  // After every other unit's, so that a ghost's HP limit has the last word.
  engine.after(0, [&default_] { register_ghost_loop(default_); });

  engine.log.print("[OK] Ghosts (beta) loaded");
}

void Ghosts::on_join(Player& player) {
  default_.upd_physics.erase(player);
  default_.ghosts2.erase(player);
  default_.ghosts3.erase(player);
  default_.bdeathpos.ensure(player, player.pos());
  default_.poses[player] = player.pos();
  create_ghost_store(default_, player);
  default_.engine.after(0, player, [this](Player& joined) {
    if (const int* size = default_.inv_size.find(joined)) joined.inventory.set_size("main", std::max(*size, 1));
  });

  if (default_.isghost.has(player)) {
    end_choice(player);
    resume_ghost_life(default_, player);
    default_.savedata_timer = kAutosaveOverdue;
  } else if (default_.ghosts.has(player)) {
    // Whether the body is still falling from the death is not saved: one who comes back before choosing is taken to
    // be, so that a restart does not let the fall that the death ended kill her again.
    end_fall(default_, player);
    if (!default_.ghosts4.has(player)) offer_choice(player);
  }
}

void Ghosts::on_leave(Player& player) {
  save_ginv(default_, player);
  if (choosing_.has(player)) end_choice(player);
}

void Ghosts::on_death(Player& player) {
  player.nametag_colour.a = 0;
  int& deaths = default_.deaths_count[player];
  if (default_.isghost.has(player)) count_up(deaths);
  default_.bdeathpos[player] = player.pos();
  default_.ghosts.set(player);
}

// One who asked not to be reminded is taken to answer "Ok".
void Ghosts::on_respawn(Player& player) {
  if (!default_.ghosts.has(player)) return;
  if (!default_.ghosts4.has(player)) return offer_choice(player);
  end_choice(player);
  choose_ghost_life(default_, player);
  default_.savedata_timer = kAutosaveOverdue;
}

void Ghosts::on_fields_receive(const Submission& submission) {
  Player& player = submission.player;
  if (submission.has("g_rem")) return default_.ghosts4.set(player);

  const bool escaped = submission.form == kChoiceForm && submission.has("quit") && !submission.has("g_reinc");
  const bool stays = submission.has("g_close") || escaped;
  if (stays || submission.has("g_reinc")) {
    if (!choosing_.has(player)) return;
    end_choice(player);
    // A reincarnator may have brought the player back in the meantime.
    if (!default_.ghosts.has(player)) return;
    (stays ? choose_ghost_life : reincarnate_at_once)(default_, player);
  } else {
    second_entry_ = true;
    default_.engine.log.guard("form hook", [&] { sort_inv(default_, submission); });
    second_entry_ = false;
    // A screen that came up unasked, such as the language dialog, has covered the choice.
    if (choosing_.has(player) && submission.has("quit")) offer_choice(player);
  }
  default_.savedata_timer = kAutosaveOverdue;
}

void Ghosts::offer_choice(Player& player) {
  choosing_.set(player);
  for (const double delay : kChoiceShowings) {
    default_.engine.after(delay, player, [this](Player& dead) {
      if (!choosing_.has(dead)) return;
      hold_at_full_hp(default_, dead, true);
      dead.show_form(kChoiceForm, choice_form(default_, dead, "g_close", "g_reinc"));
    });
  }
}

void Ghosts::end_choice(Player& player) {
  choosing_.erase(player);
  hold_at_full_hp(default_, player, false);
}

}  // namespace hollowdeep::ghosts
