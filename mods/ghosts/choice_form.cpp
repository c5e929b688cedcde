/*
 * Builds the form that tells a dead player about the two ways on. The wording lies in a constant
 * table with both languages side by side; the builder picks the text for the given player and sets
 * each entry down as a label at its own position. The caller supplies the field names of the
 * buttons, so one layout serves both the real choice and a preview whose buttons decide nothing.
 * No state is changed here.
 */
#include "mods/ghosts/choice_form.h"

#include "mods/default/forms/pieces.h"
#include "mods/default/player/language.h"

namespace hollowdeep::ghosts {
namespace {

constexpr std::string_view kWhite = "#ffffff", kGreen = "#00cc00", kRed = "#cc0000", kYellow = "#cccc00",
                           kOrange = "#cc7700";

// An entry has a single colour, so a line on the screen that changes colour takes two entries: at
// height 4.2 the white part starts at 0.75 and the orange part carries on at 7.2.
struct Line {
  Vec2 at;
  std::string_view colour;
  Text text;
};

constexpr Line kAnnouncement[] = {
    {{6, 0.2}, kWhite, {"There are two pieces of news for you.", "Для тебя есть две новости."}},
    {{0.25, 0.7}, kGreen, {"The good one:", "Хорошая:"}},
    {{0.75, 1.2}, kWhite, {"all your items are safe.", "все твои вещи в целости и сохранности."}},
    {{0.25, 1.7}, kRed, {"The bad one:", "Плохая:"}},
    {{0.75, 2.2}, kWhite, {"you are still dead.", "ты всё ещё мёртв."}},
    {{0.25, 2.7}, kYellow, {"Now you have a choice:", "Теперь у тебя есть выбор:"}},
    {{0.25, 3.2},
     kWhite,
     {"1. Reincarnate now. Your items will drop where you died,",
      "1. Воскреснуть сейчас. Вещи выпадут там, где ты погиб,"}},
    {{0.75, 3.7}, kWhite, {"even into lava or among hostile mobs.", "даже в лаву или посреди враждебных мобов."}},
    {{0.75, 4.2},
     kWhite,
     {"Press \"Reincarnation\" to take this option, but there is",
      "Для этого нажми \"Реинкарнация\", но учти: тут есть"}},
    {{7.2, 4.2}, kOrange, {"a further catch.", "ещё один подвох."}},
    {{0.25, 4.7},
     kWhite,
     {"2. Have a reincarnator give your items back.", "2. Вернуть свои вещи с помощью реинкарнатора."}},
    {{0.75, 5.2},
     kWhite,
     {"Become a ghost, collect ghostly blocks and find a reincarnator.",
      "Стань призраком, собери призрачные блоки и найди реинкарнатор."}},
    {{0.75, 5.7}, kWhite, {"A basic one stands at the spawn.", "Самый простой стоит на спавне."}},
    {{0.25, 6.5},
     kYellow,
     {"* You will see this message again only after your next death.",
      "* Ты снова увидишь это сообщение только после следующей смерти."}},
};

}  // namespace

Form choice_form(const Default& d, PlayerName player, std::string_view ok_field, std::string_view return_field) {
  const auto said = [&](Text text) { return text_for(d, player, text); };

  Form form = Frame(13.5, 8).form();
  form.label({0.25, 0.2}, said({.en = "Welcome to the GHOSTS realm!", .ru = "Приветствуем в ином мире!"}));
  // Positions are absolute, so an added entry must find its own height above the buttons at 7.2;
  // the last one stands at 6.5.
  for (const Line& line : kAnnouncement) form.label(line.at, said(line.text), line.colour);
  // The buttons meet at 10, and the second ends at 13.2, within the frame's width of 13.5.
  return form.button_exit({7.5, 7.2, 2.5, 1}, ok_field, said({.en = "Ok", .ru = "Ясненько"}))
      .button_exit({10, 7.2, 3.2, 1}, return_field, said({.en = "Reincarnation", .ru = "Реинкарнация"}));
}

}  // namespace hollowdeep::ghosts
