/*
 * Registers Russian names for the parts of circuits and for doors and trapdoors, by description,
 * and for the repeater by id.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

// Trapdoors have rows of their own because Russian uses another noun: "Iron Door" is "Железная
// дверь", but "Iron Door (Trapdoor)" is "Железный люк".
constexpr Row kParts[] = {
    {"greenStone Dust", "Зелёная пыль"},
    {"gStone Ore", "Руда зелёного камня"},
    {"gstone Torch", "Зелёный факел"},
    {"gstone Lamp", "Лампа"},
    {"Lever", "Рычаг"},
    {"Stone button", "Каменная кнопка"},
    {"Wooden button", "Деревянная кнопка"},
    {"Stone Pressure Plate", "Каменная нажимная плита"},
    {"Wooden Pressure Plate", "Деревянная нажимная плита"},
    {"Piston", "Поршень"},
    {"Sticky piston", "Липкий поршень"},
    {"Wooden Door", "Деревянная дверь"},
    {"Iron Door", "Железная дверь"},
    {"Obsidian Door", "Обсидиановая дверь"},
    {"Dungeon Door", "Дверь подземелья"},
    {"Wooden Door (Trapdoor)", "Деревянный люк"},
    {"Iron Door (Trapdoor)", "Железный люк"},
    {"Obsidian Door (Trapdoor)", "Обсидиановый люк"},
    {"Dungeon Door (Trapdoor)", "Люк подземелья"},
};

}  // namespace

void add_circuits_rows(Tables& tables) {
  tables.by_description(kParts);
  // This names a single repeater id; any other form of it would need its own row.
  tables.by_id("gstone:repeater_off_1", "Повторитель");
}

}  // namespace hollowdeep::localization
