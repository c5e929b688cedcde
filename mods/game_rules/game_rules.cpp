/*
 * Shows the rule book as a contents sheet with one button for each page, and gives the book to
 * players who lack it. Using the book opens the contents; a form hook then matches the pressed
 * button with a page key, or with the name of the back button, and shows the next sheet after a
 * short delay. The texts are picked for each reader's language.
 */
#include "mods/game_rules/game_rules.h"

#include "engine/base/letters.h"
#include "mods/default/crafting/item_rows.h"
#include "mods/default/forms/pieces.h"
#include "mods/default/functions/numbers.h"
#include "mods/default/player/language.h"
#include "mods/game_rules/pages.h"

namespace hollowdeep::game_rules {
namespace {

constexpr ItemRow kBook{"game_rules:rules", "The Sacred Book of Game Rules & Mechanics", "items_books_game_rules.png"};
constexpr double kLineHeight = 0.5, kRoomForButtons = 5;
constexpr double kGiftPeriod = 10, kPageTurn = 0.1;

// The height follows the number of lines. Seven lines without buttons give 3.5 + 0.2 = 3.7, and
// eight give 4.0.
Form sheet(const std::string& text, double extra_height) {
  const auto lines = std::ranges::count(text, '\n') + 1;
  const double height = double(lines) * kLineHeight + extra_height;
  Frame frame(9, lines <= 7 && extra_height == 0 ? height + 0.2 : height);
  frame.colour = "#827050";
  return frame.form().read_only_text({0.5, 0, 9, height + 2}, "help_text", text + "\n", 13, "#ffffff");
}

void show_contents(const Default& default_, Player& reader) {
  Form form = sheet(text_for(default_, reader, kHeader), kRoomForButtons);
  for (const Page& page : pages())
    form.button({page.column * 3.0, page.row + 1.5, 3, 1}, page.key, text_for(default_, reader, page.button));
  reader.show_form("rules", form);
}

void show_page(const Default& default_, const Page& page, Player& reader) {
  const std::string title = text_for(default_, reader, page.title);
  // Counts letters and not bytes, since a Cyrillic letter takes two bytes in UTF-8 and the line
  // would come out twice as long.
  const std::string underline(letter_count(title), '-');
  const std::string text = cat(title, '\n', underline, '\n', text_for(default_, reader, page.body));
  reader.show_form("rules",
                   sheet(text, 0).button({7, 0, 2, 1}, "rules", text_for(default_, reader, {"Back", "Назад"})));
}

// Sees the fields of whatever form is sent, as the form's name is not checked, so page keys must
// not clash with fields elsewhere. The page is copied into the delayed call.
bool turn_page(const Default& default_, Player& reader, std::string_view, const Fields& fields) {
  Engine& engine = default_.engine;
  if (fields.contains("rules")) engine.after(kPageTurn, reader, std::bind_front(show_contents, std::cref(default_)));
  for (const Page& page : pages())
    if (fields.contains(page.key))
      engine.after(kPageTurn, reader, std::bind_front(show_page, std::cref(default_), page));
  return false;
}

// The flag is set only if the whole book fitted. A player with a full inventory is tried again at
// the next period, 10 seconds later.
void hand_out_books(Default& default_) {
  for (Player* player : default_.engine.objects.players())
    if (!default_.got_a_bible.has(*player) && player->inventory.add("main", kBook.id).empty())
      default_.got_a_bible.set(*player);
}

}  // namespace

GameRules::GameRules(Engine& engine, Default& default_) {
  ItemDef book = item_from(kBook);
  book.on_use = [&default_](ItemStack&, Player& reader, const Pointed&) { show_contents(default_, reader); };
  register_item(engine, book);

  engine.hooks.form.add(std::bind_front(turn_page, std::cref(default_)));
  // The clock lives inside the lambda, which is why it is mutable: it adds up time from step to
  // step.
  engine.hooks.step.add([&default_, clock = 0.0](double seconds) mutable {
    if (period_passed(clock, seconds, kGiftPeriod)) hand_out_books(default_);
  });
}

}  // namespace hollowdeep::game_rules
