/*
 * Registers six achievements that carry a longer note for the player, one for each trade. Each is
 * written out as a full Achievement, since it has a description and may have two triggers, which
 * the catalogue's rows do not offer. register_tutorial adds the type and count that all six share,
 * then files the result with register_achievement. Requirements are given by name, so renaming a
 * catalogue row that is mentioned here would break the link.
 */
#include "mods/zufeats/registry.h"

namespace hollowdeep::zufeats {
namespace {

// The icon of four tutorials: digger, miner, lumberjack and builder. As it contains
// "inventorycube", the toast draws it at scale 0.7 and not 1.5.
constexpr std::string_view kDirtCube = "[inventorycube{blocks_dirt.png{blocks_dirt.png{blocks_dirt.png";

// Adjacent literals join into one string, so each line but the last needs its own line break;
// without it two lines would run together. The leading spaces of the last line are part of the
// text and set the closing remark to the right. The other notes are laid out the same way.
constexpr Text kDiggerNote{.ru =
                               "Ну вот, другое дело!\n"
                               "С этой минуты каждый блок, который ты\n"
                               "выкопаешь лопатой, приносит тебе опыт.\n"
                               "Заработать его можно и по-другому,\n"
                               "но совсем не копать всё равно не выйдет.\n"
                               "          Так что не жалей лопату! ;)"};

constexpr Text kMinerNote{.ru =
                              "Скажу по секрету: лопатой\n"
                              "ничего путного не выкопаешь.\n"
                              "Всё ценное спрятано в камне, поэтому\n"
                              "в этом мире твой лучший друг - кирка.\n"
                              "Береги её и спускайся поглубже.\n"
                              "          Ступай, добудь золота! ;)"};

constexpr Text kLumberjackNote{.en =
                                   "Timber! Look at you go!\n"
                                   "Felling trees brings a little experience,\n"
                                   "a little profit, and more building\n"
                                   "material than you can carry.\n"
                                   "See? You can earn experience\n"
                                   "          above the ground as well ;)",
                               .ru =
                                   "Поберегись! Вот это размах!\n"
                                   "Рубка деревьев даёт немного опыта,\n"
                                   "немного прибыли и столько\n"
                                   "стройматериала, что не унести.\n"
                                   "Видишь? Опыт можно заработать\n"
                                   "          и не спускаясь под землю ;)"};

constexpr Text kBuilderNote{.en =
                                "So you like putting things together?\n"
                                "Building is a fine trade, and a simple one:\n"
                                "just place blocks wherever you please,\n"
                                "and each of them gives you experience.\n"
                                "Every palace has to start somewhere.\n"
                                "          Build a dirt hut of your own! ;)",
                            .ru =
                                "Значит, тебе нравится созидать?\n"
                                "Стройка - дело славное и нехитрое:\n"
                                "просто ставь блоки, где захочешь,\n"
                                "и каждый из них принесёт тебе опыт.\n"
                                "Любой дворец с чего-то начинается.\n"
                                "          Построй себе хижину из земли! ;)"};

constexpr Text kFarmerNote{.en =
                               "You have chosen a peaceful path.\n"
                               "Farming earns little experience,\n"
                               "but it asks you to take no risks:\n"
                               "no carrot has ever bitten back.\n"
                               "And when the heroes come home hungry,\n"
                               "          a farmer always has food to sell ;)",
                           .ru =
                               "Ты выбрал мирный путь.\n"
                               "Опыта грядки приносят немного,\n"
                               "зато и рисковать не придётся:\n"
                               "морковка ещё никого не укусила.\n"
                               "А когда герои вернутся голодными,\n"
                               "          у фермера найдётся еда на продажу ;)"};

constexpr Text kHunterNote{.en =
                               "The path of the warrior, is it?\n"
                               "That is a dangerous choice for a beginner.\n"
                               "But mobs leave more loot behind\n"
                               "than any stone or tree does,\n"
                               "and they give more experience too.\n"
                               "          Show me what you can do! ;)",
                           .ru =
                               "Значит, путь воина?\n"
                               "Для новичка это опасный выбор.\n"
                               "Зато с мобов падает больше добычи,\n"
                               "чем с любого камня или дерева,\n"
                               "да и опыта за них дают больше.\n"
                               "          Покажи, на что ты способен! ;)"};

// Takes the achievement by value, so it can fill in the shared fields on its own copy. A type or
// count set by the caller is overwritten.
void register_tutorial(Default& d, Achievement tutorial) {
  tutorial.type = "help";
  // What makes up the ten depends on the trigger. For placing it is ten of the same node id; for
  // events it is ten steps within reach.
  tutorial.count = 10;
  register_achievement(d, tutorial);
}

}  // namespace

void register_tutorials(Default& d) {
  // Names craft_a_wooden_shovel, which in the catalogue names craft_a_workbench, so this is the
  // third link of a chain.
  register_tutorial(d, {.name = "digger_spec",
                        .title = {"A Spade really helps, isn't it?", "Копать лопатой куда приятней!"},
                        .description = kDiggerNote,
                        .trigger = {"dig"},
                        .node = {""},
                        .tool = {"shovel", "spade"},
                        .requires_ = {"craft_a_wooden_shovel"},
                        .icon = kDirtCube});
  register_tutorial(d, {.name = "miner_spec",
                        .title = {"Yeah! Get to the bottom!", "Да! Докопайся до сути вещей!"},
                        .description = kMinerNote,
                        .trigger = {"dig"},
                        .node = {""},
                        .tool = {"pickaxe", "pick_axe", "pick"},
                        .requires_ = {"craft_a_wooden_pickaxe"},
                        .icon = kDirtCube});
  // Shares the "tree" text and the count of 10 with get_some_wood in the catalogue, but also names
  // a tool and an earlier achievement, so the two can be earned at different times.
  register_tutorial(d, {.name = "lumberjack_spec",
                        .title = {"You're my little lumberjack!", "Дровосек ты мой!"},
                        .description = kLumberjackNote,
                        .trigger = {"dig"},
                        .node = {"tree"},
                        .tool = {"axe"},
                        .requires_ = {"craft_a_wooden_pickaxe"},
                        .icon = kDirtCube});
  // No tool and no requirement are set, so no other achievement has to come first. count_placement
  // counts by node id: nine dirt and nine sand leave 9 and 9, and the tenth of either makes its
  // count 10.
  register_tutorial(d, {.name = "builder_spec",
                        .title = {"Up! Or is in \"down\"?", "Вира! Или, может, \"майна\"?"},
                        .description = kBuilderNote,
                        .trigger = {"place"},
                        .node = {""},
                        .icon = kDirtCube});
  // Two triggers put one copy under "dig" and another under "place". When placing, it is enough
  // that the stack's name contains one of the two node texts.
  register_tutorial(d, {.name = "farmer_spec",
                        .title = {"Wow, you wanna be a farmer!", "О, да ты решил заняться фермерством!"},
                        .description = kFarmerNote,
                        .trigger = {"dig", "place"},
                        .node = {"farming", "sapling"},
                        .icon = "blocks_saplings_common.png"});
  // The count of 10 does not mean ten mobs. As an event this is polled by count_events, which adds
  // one for each step in which the achievement is within reach, so it is awarded on the tenth such
  // step. kill_a_mob is not a catalogue row, unlike the requirements of the tutorials above.
  register_tutorial(d, {.name = "hunter_spec",
                        .title = {"So you're really a brave one!", "Так ты и вправду бессташный!"},
                        .description = kHunterNote,
                        .trigger = {"event"},
                        .requires_ = {"kill_a_mob"},
                        .icon = "tools_swords_iron.png"});
}

}  // namespace hollowdeep::zufeats
