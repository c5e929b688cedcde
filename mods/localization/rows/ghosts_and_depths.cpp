/*
 * Gives Russian names to a handful of blocks and dusts, from ectoplasm to magnesium, in a single
 * by_description call, so a name holds for whichever item carries that description, whatever its
 * id.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

constexpr Row kNames[] = {
    {"Ectoplasm", "Эктоплазма"},
    {"Ghostly Block Generic", "Призрачный блок"},
    {"Reincarnator", "Реинкарнатор"},
    {"Fake bedrock", "Ложная коренная порода"},
    {"Nether Portal", "Портал в преисподнюю"},
    {"Netherrack", "Адский камень"},
    {"Nethersand", "Адский песок"},
    {"Nether Brick", "Адский кирпич"},
    {"Nether Dirt", "Адская земля"},
    {"Magnesium", "Магний"},
    {"Magnesium Dust", "Магниевая пыль"},
};

}  // namespace

void add_ghosts_and_depths_rows(Tables& tables) { tables.by_description(kNames); }

}  // namespace hollowdeep::localization
