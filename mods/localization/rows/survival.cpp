/*
 * Names armour and a few other items in Russian. Armour names are composed: add_survival_rows
 * joins each material with four pieces, picks the form of the adjective that the noun calls for,
 * and files the result by id. The items in kNames go by description.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

// The adjective agrees with the piece: шлем is masculine, броня feminine, поножи and сапоги plural.
struct ArmourMaterial {
  // `id` is the tail of an item id, as in "zuarmour:helmet_ice". The other three are complete
  // adjectives, capitalised because they open the name.
  std::string_view id, masculine, feminine, plural;
};

constexpr ArmourMaterial kMaterials[] = {
    {"admin", "Админский", "Админская", "Админские"},
    {"banana", "Банановый", "Банановая", "Банановые"},
    {"boreal", "Таёжный", "Таёжная", "Таёжные"},
    {"bronze", "Бронзовый", "Бронзовая", "Бронзовые"},
    {"cactus", "Кактусовый", "Кактусовая", "Кактусовые"},
    {"desert", "Пустынный", "Пустынная", "Пустынные"},
    {"diamond", "Алмазный", "Алмазная", "Алмазные"},
    {"glowing", "Светящийся", "Светящаяся", "Светящиеся"},
    {"gold", "Золотой", "Золотая", "Золотые"},
    {"healing", "Целебный", "Целебная", "Целебные"},
    {"ice", "Ледяной", "Ледяная", "Ледяные"},
    {"iron", "Железный", "Железная", "Железные"},
    {"junglewood", "Джунглевый", "Джунглевая", "Джунглевые"},
    {"leather", "Кожаный", "Кожаная", "Кожаные"},
    {"magic", "Волшебный", "Волшебная", "Волшебные"},
    {"mail", "Кольчужный", "Кольчужная", "Кольчужные"},
    {"mud", "Грязевой", "Грязевая", "Грязевые"},
    {"mythril", "Мифриловый", "Мифриловая", "Мифриловые"},
    {"rainbow", "Радужный", "Радужная", "Радужные"},
    {"rubber", "Резиновый", "Резиновая", "Резиновые"},
    {"silver", "Серебряный", "Серебряная", "Серебряные"},
    {"spore", "Споровый", "Споровая", "Споровые"},
    {"stone", "Каменный", "Каменная", "Каменные"},
    {"tropic", "Тропический", "Тропическая", "Тропические"},
    {"wooden", "Деревянный", "Деревянная", "Деревянные"},
};

constexpr Row kNames[] = {
    {"Strange ApPlE", "Странное ЯбЛоКо"},
    {"Cake", "Торт"},
    {"Jetpack", "Реактивный ранец"},
    {"Fishing Pole", "Удочка"},
};

}  // namespace

void add_survival_rows(Tables& tables) {
  // 25 materials with four pieces each make 100 ids. For "ice" they run from
  // "zuarmour:helmet_ice", "Ледяной Шлем", to "zuarmour:boots_ice", "Ледяные Сапоги". A material
  // added to the table gets all four rows, so it needs all three forms filled in.
  for (const ArmourMaterial& material : kMaterials) {
    tables.by_id(cat("zuarmour:helmet_", material.id), cat(material.masculine, " Шлем"));
    tables.by_id(cat("zuarmour:armour_", material.id), cat(material.feminine, " Броня"));
    tables.by_id(cat("zuarmour:leggings_", material.id), cat(material.plural, " Поножи"));
    tables.by_id(cat("zuarmour:boots_", material.id), cat(material.plural, " Сапоги"));
  }
  tables.by_description(kNames);
}

}  // namespace hollowdeep::localization
