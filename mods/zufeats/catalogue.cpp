/*
 * Declares a catalogue of achievements as constant tables, one table per trigger, and turns them
 * into Achievement records. register_catalogue pairs each table with its trigger name, and
 * register_rows decides from that trigger whether looks_for means a node, a form or an item. Rows
 * refer to one another by name through after, which forms chains such as workbench, wooden
 * pickaxe, stone pickaxe, iron pickaxe. Nothing here resolves those names, so a renamed row must
 * also be renamed in the after lists that mention it.
 */
#include "engine/base/short_list.h"
#include "mods/zufeats/registry.h"

namespace hollowdeep::zufeats {
namespace {

// One line of a table. Rows are aggregates filled by position, so a field can be left out only
// together with all that follow it: a row that needs after must write count even when it is 1, and
// the event rows write {} for looks_for to get there. Reordering the fields would change the
// meaning of the tables.
struct Row {
  // Serves as the key in `ras` and as the text other rows put in after, so it must be unique
  // within its trigger; a second row of the same name would replace the first.
  std::string_view name;
  Text title;
  std::string_view icon;
  // For crafted and smelted items a part is enough, so a short text catches more: "bucket" in the
  // craft table also matches an id such as "bucket:water". A form has to match in full.
  std::optional<std::string_view> looks_for{};  // part of a node's or an item's id, or a form's whole name
  // For crafts and smelts it is measured against a counter kept per player and exact item id,
  // which grows by one for each craft or take, whatever the size of the stack.
  int count = 1;
  // Four places are just enough for the upgrade rows, which name three tools and the previous
  // stage. A list of fixed capacity keeps Row usable in constexpr tables, where a std::vector
  // could not hold its elements.
  ShortList<std::string_view, 4> after{};  // achievements and event flags
  ShortList<std::string_view, 2> tools{};
};

constexpr Row kScreens[] = {
    {"check_inv", {"Inventory, huh?", "Проверить карманы"}, "items_books_game_rules.png", ""},
};

// Sand and dirt come in two stages: the first asks for 10, the second for 150 with a shovel or
// spade and names the first in after. Rows that stop at looks_for take the default count of 1 and
// name no earlier step, as dig_gold does, while dig_some_coal lists the wooden pickaxe. The rows
// only describe the goal; the dig handler runs this trigger.
constexpr Row kDigs[] = {
    {"dig_some_sand",
     {"Let the sandbox be!", "Да будут пасочки!"},
     "[inventorycube{blocks_sand.png{blocks_sand.png{blocks_sand.png",
     "sand",
     10},
    {"dig_some_dirt",
     {"Worm-like", "Словно червь"},
     "[inventorycube{blocks_dirts_common.png{blocks_dirts_common.png{blocks_dirts_common.png",
     "dirt",
     10},
    {"dig_some_clay",
     {"Sculptor newbie", "Начинающий скульптор"},
     "[inventorycube{blocks_clay.png{blocks_clay.png{blocks_clay.png",
     "clay",
     10},
    {"get_some_wood",
     {"Tree-hater", "Деревоненавистник"},
     "[inventorycube{blocks_trees_common_top.png{blocks_trees_common.png{blocks_trees_common.png",
     "tree",
     10},
    {"dig_some_sand2",
     {"Sandster cakes!", "Больше пасочек!!!"},
     "[inventorycube{blocks_sand.png{blocks_sand.png{blocks_sand.png^textures_2.png",
     "sand",
     150,
     {"dig_some_sand"},
     {"shovel", "spade"}},
    {"dig_some_dirt2",
     {"Worms have no spade", "У червей лопаты нет"},
     "[inventorycube{blocks_dirts_common.png{blocks_dirts_common.png{blocks_dirts_common.png^textures_2.png",
     "dirt",
     150,
     {"dig_some_dirt"},
     {"shovel", "spade"}},
    {"dig_some_clay2",
     {"Clayniac!", "Больше глины!"},
     "[inventorycube{blocks_clay.png{blocks_clay.png{blocks_clay.png^textures_2.png",
     "clay"},
    {"dig_some_coal",
     {"Da fuel!", "Топливо!"},
     "[inventorycube{blocks_stones_common.png{blocks_stones_common.png&textures_mineral_coal.png{blocks_stones_common."
     "png&textures_mineral_coal.png",
     "coal",
     1,
     {"craft_a_wooden_pickaxe"}},
    {"dig_some_cobble",
     {"Cobble! (stones, duh...)", "Коббл! (камни, блин)"},
     "[inventorycube{blocks_cobbles_stone.png{blocks_cobbles_stone.png{blocks_cobbles_stone.png",
     "cobble"},
    {"dig_iron",
     {"Steel is \"cool\"", "Железо - это \"жесть\"!"},
     "[inventorycube{blocks_stones_common.png{blocks_stones_common.png&textures_mineral_iron.png{blocks_stones_common."
     "png&textures_mineral_iron.png",
     "iron"},
    {"dig_gold", {"Personal goldmine", "Личный прииск"}, "items_nuggets_gold.png", "gold"},
    {"dig_tin", {"Where's my 30 bucks?", "Где мои 30 баксов?"}, "items_lumps_tin.png", "tin"},
    {"dig_copper", {"Something red as well", "Не всё то железо..."}, "items_lumps_copper.png", "copper"},
    {"dig_byus", {"Alien fossil", "Внеземные ископаемые"}, "items_crystals_yus.png", "uys"},
    {"dig_diamond", {"Yours precious!", "Твоя прелесть!"}, "items_crystals_diamond.png", "diamond"},
    {"dig_mythril", {"Elfian ore", "Эльфийкий камень"}, "items_lumps_mythril.png", "mythril"},
    {"dig_obsidian",
     {"To dig undigable", "Добыть недобываемое"},
     "[inventorycube{blocks_obsidian.png{blocks_obsidian.png{blocks_obsidian.png",
     "obsidian"},
    {"dig_silver", {"Silver!", "Серебро!"}, "items_lumps_silver.png", "silver"},
};

// The last two name no item, so no craft earns them.
constexpr Row kCrafts[] = {
    {"make_a_furnace",
     {"Hot topic", "Горячая тема"},
     "[inventorycube{blocks_furnace_top.png{blocks_furnaces_stone_fronts_off.png{blocks_furnaces_stone_side.png",
     "furnace",
     1,
     {"craft_a_workbench"}},
    {"craft_a_workbench",
     {"An upgrade pending", "Грядёт апгрейд"},
     "[inventorycube{blocks_workbench_top.png{blocks_workbench.png{blocks_workbench.png",
     "default:workbench"},
    {"craft_a_wooden_sword",
     {"Seek a war path", "Тропа войны найдена"},
     "tools_swords_wood.png",
     "sword_wood",
     1,
     {"craft_a_workbench"}},
    {"craft_a_wooden_shovel",
     {"Excavation time!", "Грядут раскопки!"},
     "tools_shovels_wood.png",
     "shovel_wood",
     1,
     {"craft_a_workbench"}},
    {"craft_a_wooden_pickaxe",
     {"\"Pick-pick\" down!", "\"Кир-кир\" вниз!"},
     "tools_picks_wood.png",
     "pick_wood",
     1,
     {"craft_a_workbench"}},
    {"craft_a_stone_sword",
     {"Stone blade", "Каменный тесак"},
     "tools_swords_stone.png",
     "sword_stone",
     1,
     {"craft_a_wooden_sword"}},
    {"craft_a_stone_shovel",
     {"Stone VS Stone", "Клин клином!"},
     "tools_shovels_stone.png",
     "shovel_stone",
     1,
     {"craft_a_wooden_shovel"}},
    {"craft_a_stone_pickaxe",
     {"Stone \"Pick-pick\"", "Каменная \"Кир-кир\""},
     "tools_picks_stone.png",
     "pick_stone",
     1,
     {"craft_a_wooden_pickaxe"}},
    {"craft_an_iron_sword",
     {"A Knight's choise", "Оружие рыцаря"},
     "tools_swords_iron.png",
     "sword_iron",
     1,
     {"craft_a_stone_sword"}},
    {"craft_an_iron_shovel",
     {"Grandpa's choice", "А я дедущку любил"},
     "tools_shovels_iron.png",
     "shovel_iron",
     1,
     {"craft_a_stone_shovel"}},
    {"craft_an_iron_pickaxe",
     {"Convict's choice", "Лучший друг катожника"},
     "tools_picks_iron.png",
     "pick_iron",
     1,
     {"craft_a_stone_pickaxe"}},
    {"craft_an_bronze_sword",
     {"Red Warriror", "Красный Воин"},
     "tools_swords_bronze.png",
     "sword_bronze",
     1,
     {"craft_an_iron_sword"}},
    {"craft_an_bronze_shovel",
     {"Red Digger", "Красный Копатель"},
     "tools_shovels_bronze.png",
     "shovel_bronze",
     1,
     {"craft_an_iron_shovel"}},
    {"craft_an_bronze_pickaxe",
     {"Red Miner", "Красный Шахтёр"},
     "tools_picks_bronze.png",
     "pick_bronze",
     1,
     {"craft_an_iron_pickaxe"}},
    {"craft_an_byus_sword",
     {"Alien Exterminator", "Пришельминатор"},
     "tools_swords_uys.png",
     "sword_uys",
     1,
     {"craft_an_bronze_sword"}},
    {"craft_an_byus_shovel",
     {"Useless tool", "Бесполезный инструмент"},
     "tools_shovels_uys.png",
     "shovel_uys",
     1,
     {"craft_an_bronze_shovel"}},
    {"craft_an_byus_pickaxe",
     {"Just dig it", "Продолжай копать"},
     "tools_picks_uys.png",
     "pick_uys",
     1,
     {"craft_an_bronze_pickaxe"}},
    {"craft_an_diamond_sword",
     {"Alien Exterminator", "Пришельминатор"},
     "tools_swords_diamond.png",
     "sword_diamond",
     1,
     {"craft_an_byus_sword"}},
    {"craft_an_diamond_shovel",
     {"Useless tool", "Бесполезный инструмент"},
     "tools_shovels_diamond.png",
     "shovel_diamond",
     1,
     {"craft_an_byus_shovel"}},
    {"craft_an_diamond_pickaxe",
     {"Just dig it", "Продолжай копать"},
     "tools_picks_diamond.png",
     "pick_diamond",
     1,
     {"craft_an_byus_pickaxe"}},
    {"bucket",
     {"Zombie's headgear", "Шлем для зомби"},
     "items_buckets_empty.png",
     "bucket",
     1,
     {"dig_iron", "craft_a_workbench"}},
    {"craft_a_hoe", {"THE farmer", "Фермер"}, "tools_hoes_wooden.png"},
    {"full_stack_of_wood", {"Winter preparations", "Запасы на зиму..."}, "blocks_woods_common.png", {}, 99},
};

// Each row lists two earlier achievements, the furnace and the digging of its own ore, so
// smelt_iron names dig_iron and make_a_furnace, which itself names craft_a_workbench. The trigger
// runs when a player takes the result from a furnace, with one count per take: lifting out 20
// ingots at once counts as 1.
constexpr Row kSmelts[] = {
    {"smelt_iron",
     {"Smelt the iron!", "Куй железо пока горячо!"},
     "items_ingots_iron.png",
     "default:iron_ingot",
     1,
     {"make_a_furnace", "dig_iron"}},
    {"smelt_gold",
     {"9999! Or is it?", "9999! Или нет?"},
     "items_ingots_gold.png",
     "gold_ingot",
     1,
     {"make_a_furnace", "dig_gold"}},
    {"smelt_tin",
     {"Soldier material", "Стойкий оловянный"},
     "items_ingots_tin.png",
     "tin_ingot",
     1,
     {"make_a_furnace", "dig_tin"}},
    {"smelt_copper",
     {"A piece of copper", "Медная болванка"},
     "items_ingots_copper.png",
     "copper_ingot",
     1,
     {"make_a_furnace", "dig_copper"}},
    {"smelt_silver",
     {"Expensive!", "Драгметалл!"},
     "items_ingots_silver.png",
     "silver_ingot",
     1,
     {"make_a_furnace", "dig_silver"}},
    {"smelt_mythril",
     {"Elfian secret", "Эльфийская тайна"},
     "items_ingots_mythril.png",
     "mythril_ingot",
     1,
     {"make_a_furnace", "dig_mythril"}},
};

// Buckets pour without placing, so these wait for an item that does.
constexpr Row kPlacements[] = {
    {"water", {"Bring me *the* water!", "Воды мне! Воды!"}, "items_buckets_water.png", "bucket:water", 1, {"bucket"}},
    {"lava", {"Lavish!..", "Шикарно!.."}, "items_buckets_lava.png", "zubucket:lava", 1, {"bucket"}},
};

// These rows watch for other achievements or event flags instead of an item, so looks_for stays
// {}. The tool sets form a ladder: basic_tool_set names the workbench and three wooden tools,
// upgrade1 names three stone tools and basic_tool_set, and so on up to upgrade5 for diamond.
// count_events tests them on every step, so with a count of 1 a row is awarded on the first step
// in which it is within reach. The last three rest on flags, such as set_time, that are not names
// of rows here.
constexpr Row kEvents[] = {
    {"basic_tool_set",
     {"Full House", "Базовый Набор"},
     "tools_swords_wood.png^tools_picks_wood.png^tools_shovels_wood.png^[transformFX",
     {},
     1,
     {"craft_a_wooden_pickaxe", "craft_a_wooden_shovel", "craft_a_wooden_sword", "craft_a_workbench"}},
    {"upgrade1",
     {"Stone age", "Каменный век"},
     "[inventorycube{blocks_stones_common.png{blocks_stones_common.png&[lowpart:50:blocks_trees_common.png{blocks_"
     "stones_common.png&[lowpart:50:blocks_trees_common.png",
     {},
     1,
     {"craft_a_stone_pickaxe", "craft_a_stone_shovel", "craft_a_stone_sword", "basic_tool_set"}},
    {"upgrade2",
     {"Iron Age", "Железный Век"},
     "[inventorycube{default_iron_block.png{default_iron_block.png&[lowpart:50:blocks_stones_common.png{default_iron_"
     "block.png&[lowpart:50:blocks_stones_common.png",
     {},
     1,
     {"craft_an_iron_pickaxe", "craft_an_iron_shovel", "craft_an_iron_sword", "upgrade1"}},
    {"upgrade3",
     {"Bronze age", "Бронзовый век"},
     "[inventorycube{blocks_bronze.png{blocks_bronze.png&[lowpart:50:blocks_iron.png{blocks_bronze.png&[lowpart:50:"
     "blocks_iron.png",
     {},
     1,
     {"craft_an_bronze_pickaxe", "craft_an_bronze_shovel", "craft_an_bronze_sword", "upgrade2"}},
    {"upgrade4",
     {"Pulsewire(\?\?\?) age", "Пульсвайровый(\?\?\?) век"},
     "[inventorycube{blocks_buys.png{blocks_buys.png&[lowpart:50:default_bronze_block.png{blocks_buys.png&[lowpart:50:"
     "default_bronze_block.png",
     {},
     1,
     {"craft_an_byus_pickaxe", "craft_an_byus_shovel", "craft_an_byus_sword", "upgrade3"}},
    {"upgrade5",
     {"Precious tools", "Прелесть в дело!"},
     "[inventorycube{blocks_diamond.png{blocks_diamond.png&[lowpart:50:blocks_buys.png{blocks_diamond.png&[lowpart:50:"
     "blocks_buys.png",
     {},
     1,
     {"craft_an_diamond_pickaxe", "craft_an_diamond_shovel", "craft_an_diamond_sword", "upgrade4"}},
    {"award_isghost1",
     {"You are the poltergeist", "Полтергейст - это ты!"},
     "huds_ectoplasm_a.png",
     {},
     1,
     {"became_ghost"}},
    {"suicide1", {"Frustration", "Безысходность"}, "huds_Gut.png", {}, 1, {"kill_oneself"}},
    {"time_devourer", {"Time Devourer", "Пожиратель времени"}, "icons_timer.png", {}, 1, {"set_time"}},
};

// Nothing raises the triggers of these three tables.
constexpr Row kAttacks[] = {
    {"kill_hostile", {"Kill da mob!", "Смерть мобам!"}, "huds_Casualty.png"},
    {"kill_passive", {"Butcher", "Мясник"}, "items_food_porkchops_raw.png"},
};

constexpr Row kMeals[] = {
    {"get_meat", {"Carnivorous...", "Мясо убиенных..."}, "items_food_beef_cooked.png"},
};

constexpr Row kFinds[] = {
    {"get_bones", {"Dead to the bone", "Костьми лечь"}, "items_white_bone.png"},
    {"get_hide", {"Hide-and-kill", "Шкурный интерес"}, "items_leather.png"},
};

// Files each row under one trigger. An achievement with two triggers, such as farmer_spec, cannot
// be written as a row and is built as a full Achievement among the tutorials.
void register_rows(Default& d, std::string_view trigger, std::span<const Row> rows) {
  for (const Row& row : rows) {
    Achievement achievement{.name = row.name,
                            .title = row.title,
                            .trigger = {trigger},
                            .tool = {row.tools.begin(), row.tools.end()},
                            .count = row.count,
                            .requires_ = {row.after.begin(), row.after.end()},
                            .icon = row.icon};
    if (trigger == "dig" || trigger == "place") {
      // value() throws std::bad_optional_access if looks_for is unset, so every dig and place row
      // has to give one, even where the other tables may leave it out.
      achievement.node = {row.looks_for.value()};
    } else if (trigger == "closefs") {
      achievement.form = row.looks_for;
    } else {
      // Unset stays unset: the event rows carry no item, and count_item passes over achievements
      // without one.
      achievement.item = row.looks_for;
    }
    register_achievement(d, achievement);
  }
}

}  // namespace

// The trigger names must match those given to run_trigger or looked up in `ras`; a misspelt one
// would file its table where nothing looks. The order of rows and calls is free as far as after
// goes, because the names are stored and not looked up here: make_a_furnace stands before the
// craft_a_workbench it names.
void register_catalogue(Default& d) {
  register_rows(d, "closefs", kScreens);
  register_rows(d, "dig", kDigs);
  register_rows(d, "craft", kCrafts);
  register_rows(d, "furnace", kSmelts);
  register_rows(d, "place", kPlacements);
  register_rows(d, "event", kEvents);
  register_rows(d, "attack", kAttacks);
  register_rows(d, "eat", kMeals);
  register_rows(d, "pick", kFinds);
}

}  // namespace hollowdeep::zufeats
