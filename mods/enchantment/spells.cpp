/*
 * Makes up the two lines of nonsense shown on an offer, from one of two word lists chosen by the
 * reader's language. The words come from the engine's shared random source, so each spell moves
 * that source on.
 */
#include "mods/enchantment/spells.h"

#include "mods/default/player/language.h"

namespace hollowdeep::enchantment {
namespace {

constexpr std::string_view words[] = {
    "ain",      "young",    "sprites",  "unatas",  "kafuzi",  "cropi",  "yaicy",     "damen",  "curen",     "dimen",
    "shineish", "wata",     "gas",      "terra",   "oilus",   "cod",    "wot",       "thir",   "per",       "offput",
    "sniff",    "lessened", "strat",    "longing", "pressur", "miggle", "createn",   "anuet",  "chrispene", "secrait",
    "lgpl",     "freedom",  "areal",    "on",      "backing", "outers", "circle",    "node",   "miss",      "misty",
    "boxy",     "psycho",   "strength", "begg",    "paying",  "holys",  "simpliest", "fleshy", "humani",    "kindofth",
    "monts",    "alienoid", "unlive",   "olden",   "letus"};

// Must hold as many words as the list above, 55 now. With equal sizes generate_spell can bind one
// reference to either array; with unequal ones both would decay to pointers and lose their length.
constexpr std::string_view words_rus[] = {
    "айн",       "ломод",    "спрайтус", "юнатус",  "кафузи", "кропи",  "июйси",    "дамен", "кюрэн",    "димэн",
    "блестич",   "оада",     "гас",      "терра",   "маслус", "код",    "вот",      "фир",   "пер",      "внеклад",
    "хлюп",      "деменцен", "страт",    "долген",  "давит",  "миггл",  "вогранен", "анует", "криспене", "секрайт",
    "дпзд",      "свобода",  "место",    "вкл",     "спином", "внешки", "круг",     "узел",  "мимо",     "дымно",
    "квадратно", "псюхо",    "сила",     "просить", "плата",  "свято",  "просто",   "мясо",  "чело",     "типато",
    "мсяцы",     "ксеном",   "нежить",   "старче",  "годус"};

}  // namespace

Spell generate_spell(Default& d, PlayerName reader) {
  Random& random = d.engine.random;
  const auto& vocabulary = speaks_russian(d, reader) ? words_rus : words;
  const auto line_of = [&](int length) {
    std::string line;
    // A word may come up twice, and each line ends in a space.
    for (int word = 0; word < length; ++word) line += cat(random.pick(vocabulary), " ");
    return line;
  };
  return {line_of(2), line_of(random.between(1, 2))};
}

}  // namespace hollowdeep::enchantment
