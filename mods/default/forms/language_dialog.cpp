/*
 * Settles which language each player reads, kept in d.lang. The server's setting fills the entry
 * or, when there is none, erases it. While the entry is missing, offer_language_dialog waits for
 * the player's timer to pass five seconds and opens the dialog, whose answer writes d.lang. The
 * lang_shown mark stops a second offer, but the /lang command opens the dialog regardless of it.
 */
#include "mods/default/forms/language_dialog.h"

#include "mods/default/forms/pieces.h"

namespace hollowdeep {
namespace {

constexpr double kSecondsBeforeOffer = 5;

void show_language_dialog(Player& player) {
  Form form(11, 4);
  form.append(screen_colours())
      .label({0, 0.5}, "Choose your language:")
      .label({0, 1}, "  (use /lang to call")
      .label({0, 1.5}, "  this dialog again)")
      .label({5.5, 0.5}, "      Выбери язык:")
      .label({5.5, 1}, "(чтобы вызвать это окно")
      .label({5.5, 1.5}, "снова, используй /lang)");
  for (int row = 0; row < 8; ++row) form.label({5, row * 0.5}, "|");
  form.button_exit({1, 3, 3, 1}, "lang_us", "ENG").button_exit({6.8, 3, 3, 1}, "lang_ru", "RUS");
  player.show_form(kLanguageForm, form);
}

}  // namespace

void register_language_command(Default& d) {
  d.engine.commands.add("lang", {.description = "Choose your language",
                                 .run = [](Player& caller, std::string_view) { show_language_dialog(caller); }});
}

void take_server_language(Default& d, const Player& player) {
  const std::optional<std::string> setting = d.engine.settings.get("language");
  if (!setting) return d.lang.erase(player);

  // A setting that is present but empty counts as English, so the player gets an entry and no
  // offer.
  const std::string& code = d.lang[player] = setting->empty() ? "en" : *setting;
  if (code == "en") d.engine.log.print("Default language set to English");
  if (code == "ru") d.engine.log.print("В качестве языка по умолчанию выбран русский");
}

void offer_language_dialog(Default& d, Player& player) {
  if (d.lang.has(player) || d.lang_shown.has(player) || d.gtimer.get(player) <= kSecondsBeforeOffer) return;
  // Marked before any answer arrives, so a dialog left unanswered is not offered again.
  d.lang_shown.set(player);
  show_language_dialog(player);
}

void answer_language_dialog(Default& d, const Submission& submission) {
  // A submission without the Russian button stores English, even if it holds neither button.
  d.lang[submission.player] = submission.has("lang_ru") ? "ru" : "en";
  d.lang_shown.set(submission.player);
}

}  // namespace hollowdeep
