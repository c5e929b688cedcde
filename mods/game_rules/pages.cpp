/*
 * Holds the text of the rule book as a constant table, one row for each page, with English before
 * Russian in every pair. The row's key becomes the name of a button, and the same key, sent back
 * by the form, selects the page to show. The two numbers place that button on the contents sheet.
 * Line breaks inside the raw strings are part of the text and decide how tall a sheet becomes, so
 * the two languages of a page may differ in height.
 */
#include "mods/game_rules/pages.h"

namespace hollowdeep::game_rules {
namespace {

// clang-format off
constexpr Page kPages[] = {
    {"trouble1", 0, 0, {"Troubles 1", "Проблемы: 1"}, {"Troubleshooting:", "Решение проблем:"},
     {R"(You can't dig or pick anything up,
and the mobs pay you no heed?

You are a ghost. The reincarnator at the spawn point
can bring you back: type /spawn to get there.)",
      R"(Не получается копать и подбирать вещи,
а мобы вас не замечают?

Вы призрак. Вернуться к жизни поможет реинкарнатор
на точке появления: туда ведёт команда /spawn.)"}},

    {"trouble2", 0, 1, {"Troubles 2", "Проблемы: 2"}, {"Troubleshooting:", "Решение проблем:"},
     {R"(You can't see your items, your hotbar
or even your own hands?

Nothing is lost: they are only hidden.
Type /hud to show them again.

If that doesn't help, leave the game and log in again.)",
      R"(Не видно вещей, панели быстрого доступа
и даже собственных рук?

Ничего не пропало: всё это просто скрыто.
Введите /hud, чтобы вернуть их на экран.

Если не помогло, выйдите из игры и войдите снова.)"}},

    {"useful1", 0, 2, {"Useful Things 1", "Полезно:  1"}, {"Warps:", "Точки возврата:"},
     {R"(With the "home" privilege, keep as many warps as you like.

/sethome mine  remembers where you stand as "mine".
/home mine  takes you back there.
/showhomes  lists your warps.

A warp works only from within 600 nodes of it.
From further away, you are told how much closer to come.)",
      R"(С привилегией "home" можно завести сколько угодно
точек возврата, и у каждой будет своё имя.

/sethome mine  запомнит это место под именем "mine".
/home mine  вернёт вас туда.
/showhomes  покажет список ваших точек.

Точка работает не дальше чем за 600 блоков.
Если вы дальше, игра подскажет,
насколько ближе нужно подойти.)"}},

    {"useful2", 1, 0, {"Useful Things 2", "Полезно:  2"}, {"The spawn point:", "Точка появления:"},
     {R"(Lost? Type /spawn to return to the spawn point.

It works only from within 2000 nodes of it,
and never from the Nether.

From further away, you are told how far you have come.)",
      R"(Заблудились? Введите /spawn, чтобы вернуться к началу.

Команда работает не дальше чем за 2000 блоков
и никогда не работает в Незере.

Если вы дальше, игра скажет, как далеко вы зашли.)"}},

    {"useful3", 1, 1, {"Useful Things 3", "Полезно:  3"}, {"Private messages:", "Личные сообщения:"},
     {R"(To say something to one player alone, type /msg,
then the player's name, then the message:

/msg ann Meet me at the mine.
Nobody else will see it.)",
      R"(Чтобы написать только одному игроку, введите /msg,
затем его имя, затем сообщение:

/msg ann Встретимся у шахты.
Больше его никто не увидит.)"}},

    {"help1", 1, 2, {"Getting help", "Новичку"}, {"First steps:", "Первые шаги:"},
     {R"(Look for the house near the spawn point.
In it stands a chest with a starter supply:
apples, planks, sticks and logs.

Every player has a supply of their own,
so take all of it: you rob nobody.

It is given only once,
and the chest will not fill again.

Do not keep your things in that chest.
Whatever you put in there will disappear.

Make a workbench first, and then some tools.)",
      R"(Поищите дом рядом с точкой появления.
В нём стоит сундук с начальным запасом:
яблоки, доски, палки и брёвна.

У каждого игрока запас свой,
так что берите всё: вы никого не обделите.

Запас выдаётся один раз,
и сундук больше не наполнится.

Не храните в этом сундуке свои вещи.
Всё, что туда положено, исчезнет.

Первым делом сделайте верстак, а потом инструменты.)"}},

    {"reincarnator1", 2, 0, {"Reincarnator", "Реинкарнатор"}, {"Reincarnators:", "Реинкарнаторы:"},
     {R"(A reincarnator brings a ghost back to life.
There is one near the spawn point, and it is protected:
nobody may dig or build close to it.

It stands in a structure of diamond:
a 5x5 base with four 2x1 pillars.

You may build your own, of any material.
The rarer the material, the better it works.

Its screen shows two percentages.

Completeness is your chance to reincarnate.

Effectiveness is the share of every stack
that you get back when you do.)",
      R"(Реинкарнатор возвращает призрака к жизни.
Один стоит у точки появления, и он защищён:
рядом с ним нельзя ни копать, ни строить.

Его окружает постройка из алмаза:
основание 5x5 и четыре столба 2x1.

Можно построить и свой, из любого материала.
Чем реже материал, тем лучше он работает.

На его экране показаны два числа в процентах.

Завершённость - это шанс вернуться к жизни.

Эффективность - это доля каждой стопки вещей,
которую вы при этом получите обратно.)"}},

    {"bugs1", 2, 1, {"Bug repports", "Ошибки игры"}, {"Errors in the game:", "Ошибки в игре:"},
     {R"(Found an error in the game? Describe it in the chat.

The logs are read from time to time,
so your report will be found.)",
      R"(Нашли ошибку в игре? Опишите её в чате.

Журналы время от времени читают,
так что ваше сообщение найдут.)"}},

    {"rules1", 2, 2, {"Server Rules", "Поведение: 1"}, {"How to behave:", "Правила поведения:"},
     {R"(Do not dig around the spawn point.
Do not punch other players without their consent.
Do not dig what other players have built.

Everything that you do is recorded.
Whoever breaks these rules will be banned.)",
      R"(Не копайте вокруг точки появления.
Не бейте других игроков без их согласия.
Не ломайте чужие постройки.

Все действия записываются.
Нарушители будут забанены.)"}},

    {"ghost1", 0, 3, {"Being a ghost 1", "Призраки: 1"}, {"Ghostly blocks:", "Призрачные блоки:"},
     {R"(Every node that you dug has left a ghostly block.
As a ghost you can see them:
right-click where you dug to collect them.

They make reincarnators and ectoplasm,
and they charge a reincarnator.

One ectoplasm is worth 33 experience points.
Ectoplasm is used at the enchanting table,
so keep it for your next life.)",
      R"(На месте каждого выкопанного блока остался призрачный.
Призрак их видит: щёлкайте правой кнопкой там,
где копали, чтобы собрать их.

Из них делают реинкарнаторы и эктоплазму,
и ими же заряжают реинкарнатор.

Одна эктоплазма стоит 33 очка опыта.
Она нужна для стола зачарований,
так что приберегите её для следующей жизни.)"}},

    {"ghost2", 1, 3, {"Being a ghost 2", "Призраки: 2"}, {"The way back:", "Путь назад:"},
     {R"(While you are a ghost, there is a counter
at the bottom right of your screen.

It shows how many ghostly blocks you still need
before you can reincarnate.

You need 10 % of the number of blocks
that you dug in your last life.
The more you dug, the longer the way back.)",
      R"(Пока вы призрак, в правом нижнем углу
экрана виден счётчик.

Он показывает, сколько призрачных блоков
ещё нужно для реинкарнации.

Нужно 10 % от числа блоков,
выкопанных в прошлой жизни.
Чем больше вы копали, тем дольше путь назад.)"}},
};
// clang-format on

}  // namespace

// Gives a view of the table without a copy; the table has static storage, so the view and its
// strings stay valid. Both the contents sheet and the button handler loop over it, so a new row is
// enough for a new page. Its key must be unique and not "rules", which the back button uses, and
// its pair of numbers must be free. "trouble1" has five lines of body, and title and underline
// make seven, for a height of 3.7. Figures in the texts, such as 600 or 2000 nodes, are plain
// words: change them by hand in both languages.
std::span<const Page> pages() { return kPages; }

}  // namespace hollowdeep::game_rules
