/*
 * Registers Russian names by id for summoning eggs and elemental gems, combining short word
 * tables. Eight kinds give 8 names, and six elements give 4 each, so 32 in all.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

// Kinds and elements are in the genitive.
constexpr Row kKinds[] = {
    {"sheep", "овцы"},           {"cow", "коровы"},       {"pig", "свиньи"},   {"chicken", "курицы"},
    {"wormhole", "червоточины"}, {"skeleton", "скелета"}, {"zombie", "зомби"}, {"efreet", "ифрита"},
};

constexpr Row kElements[] = {
    {"water", "воды"}, {"earth", "земли"}, {"moon", "луны"},
    {"wind", "ветра"}, {"fire", "огня"},   {"entropy", "энтропии"},
};

// The adjectives are masculine to agree with "самоцвет".
constexpr Row kGrades[] = {{"common", "Обычный"}, {"rare", "Редкий"}, {"legendary", "Легендарный"}};

}  // namespace

void add_creatures_rows(Tables& tables) {
  for (const Row& kind : kKinds) tables.by_id(cat("rodi:", kind.key), cat("Яйцо призыва ", kind.russian));
  // For "water" this names "rodi:water_elemental" and three gems, among them
  // "rodi:water_gem_rare", "Редкий самоцвет воды".
  for (const Row& element : kElements) {
    tables.by_id(cat("rodi:", element.key, "_elemental"), cat("Яйцо призыва элементаля ", element.russian));
    for (const Row& grade : kGrades)
      tables.by_id(cat("rodi:", element.key, "_gem_", grade.key), cat(grade.russian, " самоцвет ", element.russian));
  }
}

}  // namespace hollowdeep::localization
