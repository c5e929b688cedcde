/*
 * Records achievements and tells players about them. The constructor puts `award` into a slot of
 * Default, through which other code calls it. An award goes into `got` first; then, if the player
 * is online, an ordinary one is announced to all after a short delay, while one of type "help"
 * opens a form at once. The reader of that form is held at full HP, and `reading_help_` remembers
 * it until the reader answers a form or leaves.
 */
#include "mods/zufeats/zufeats.h"

#include "mods/default/forms/pieces.h"
#include "mods/default/forms/summon.h"
#include "mods/default/player/language.h"
#include "mods/default/player/player_loop.h"
#include "mods/zufeats/registry.h"
#include "mods/zufeats/toast.h"

namespace hollowdeep::zufeats {
namespace {

constexpr std::string_view kHelpForm = "wikki_help_form";
constexpr double kAnnouncementDelay = 0.5;

Form help_form(const Default& d, PlayerName reader, const Achievement& tutorial) {
  const Rect text_area{0.3, 0.8, 10.6, speaks_russian(d, reader) ? 9.0 : 4.0};
  return Frame(11, 5.5, true)
      .form()
      .append(wikki_portrait(11))
      .label({0, 0}, text_for(d, reader, tutorial.title), "#ffcc00")
      .read_only_text(text_area, "wikki_help", text_for(d, reader, tutorial.description), 16, "#ffffff")
      .button_exit({4, 4.8, 3, 1}, "confirm", text_for(d, reader, {.en = "Proceed", .ru = "Продолжить"}));
}

void announce_soon(Default& d, const Player& winner, const Achievement& achievement) {
  // Name and id are copied because the winner may leave within the delay. The message to all still
  // goes out then, and only the toast is dropped.
  d.engine.after(kAnnouncementDelay, [&d, name = winner.name(), id = winner.id(), achievement] {
    tell_all(d, {.en = cat(name, " got achievement: \"", achievement.title.en, "\""),
                 .ru = cat(name, " открыл(а) новое достижение: \"", achievement.title.ru, "\"")});
    if (Player* player = d.engine.objects.player(id)) show_toast(d, *player, achievement);
  });
}

}  // namespace

Zufeats::Zufeats(Engine& engine, Default& default_) : default_(default_) {
  // The slot keeps `this`, so the object must stay in place for as long as anything can award.
  default_.services.award = std::bind_front(&Zufeats::award, this);
  register_triggers(default_);
  register_reader_hooks();
  register_catalogue(default_);
  register_tutorials(default_);
  engine.log.print("[OK] zufeats loaded");
}

void Zufeats::award(PlayerName name, const Achievement& achievement) {
  // Written before the lookup, so that an absent player keeps the achievement too. A repeated
  // award is announced again, since nothing here looks into `got` first.
  default_.got[name][std::string(achievement.name)] = {};
  Player* player = default_.engine.objects.player(name.view());
  if (!player) return;
  if (achievement.type != "help") return announce_soon(default_, *player, achievement);

  hold_at_full_hp(default_, *player, true);
  reading_help_.set(name);
  player->show_form(kHelpForm, help_form(default_, name, achievement));
  default_.services.changeXP(name, Skill::builder, 0);  // the new skill gets its button
}

// sort_inv ends the protection of a reader who answers. It must also end when no answer can come: the reader has left,
// or answers another screen, which has therefore covered this one.
void Zufeats::register_reader_hooks() {
  const auto stop_reading = [this](Player& player) {
    // Only a marked reader is released, so protection given for another reason outlasts a leave or
    // an answer.
    if (reading_help_.has(player)) hold_at_full_hp(default_, player, false);
    reading_help_.erase(player);
  };
  Hooks& hooks = default_.engine.hooks;
  hooks.leave.add(stop_reading);
  hooks.form.add([stop_reading](Player& player, std::string_view, const Fields&) {
    stop_reading(player);
    return false;
  });
}

}  // namespace hollowdeep::zufeats
