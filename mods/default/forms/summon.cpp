/*
 * Runs the summon screen on a detached inventory made for each player. create_summon_inventory
 * sets up the slots and their rules, and summon_formspec draws them. Each put or take renews a
 * copy in the player's own inventory, and a changed handle redraws the screen. The refill button
 * turns ectoplasm into mana, and return_summon_items empties the slots when the player goes. The
 * copy must match the slots after each change, since it is what the next create_summon_inventory
 * hands out.
 */
#include "mods/default/forms/summon.h"

#include "mods/default/forms/pieces.h"
#include "mods/default/player/inventory_names.h"
#include "mods/default/player/language.h"

namespace hollowdeep {
namespace {

// Both the size of the gem list and the number of places drawn for it.
constexpr int kGemSlots = 5;
constexpr int kMostPerPut = 99;
constexpr std::string_view kEctoList = "summon_ecto", kFleshList = "summon_flesh", kHandleList = "summon_stick",
                           kGemList = "summon_em";
constexpr std::string_view kRefillButton = "wikki_summon_ecto_btn";

// One row of the screen: a slot with its label, and the button beside it.
struct Offering {
  std::string_view list;
  Text label;
  std::string_view button;
  Text caption;
};

constexpr Offering kOfferings[] = {
    {kEctoList, {"Ectoplasm", "Эктоплазма"}, kRefillButton, {"Refill Wikki", "Покормить Викки"}},
    {kFleshList, {"Flesh", "Плоть"}, "wikki_summon_flesh_btn", {"Make a Gem", "Создать Камень"}},
    {kHandleList, {"Handle", "Рукоять"}, "wikki_summon_stick_btn", {"Incrust", "Инкрустировать"}},
};

int tier(const Items& items, const ItemStack& stack, std::string_view group) {
  return stack.empty() ? 0 : items.group(stack.name, group);
}

// Returns how many items a put may place, where 0 refuses it. Handles and gems go in one at a
// time, so a slot's tier is that of a single item.
int admitted(const Items& items, std::string_view list, const ItemStack& stack) {
  if (list == kEctoList) return stack.name == "ghosts:ectoplasm" ? kMostPerPut : 0;
  if (list == kFleshList) return get_flesh_tier(items, stack) > 0 ? kMostPerPut : 0;
  if (list == kHandleList) return get_stick_tier(items, stack) > 0 ? 1 : 0;
  return get_gem_tier(items, stack) > 0 ? 1 : 0;
}

// Flattens the lists into one, empty slots included: three single slots and five gem slots make
// eight. Which slot a stack came from is lost, as give_back_copy needs only the stacks.
void keep_copy(Player& player, const Inventory& slots) {
  std::vector<ItemStack> stacks;
  for (const Inventory::List& list : slots.lists()) stacks.insert(stacks.end(), list.slots.begin(), list.slots.end());
  if (std::ranges::all_of(stacks, [](const ItemStack& stack) { return stack.empty(); }))
    return player.inventory.erase_list(kSummonCopyList);
  player.inventory.set_size(kSummonCopyList, int(stacks.size()));
  player.inventory.set_slots(kSummonCopyList, std::move(stacks));
}

void give_back_copy(Default& d, Player& player) {
  for (const ItemStack& stack : player.inventory.slots(kSummonCopyList))
    if (!stack.empty()) d.engine.give_or_drop(player, stack);
  // Erased once handed out, or the next call would give the same items again.
  player.inventory.erase_list(kSummonCopyList);
}

// The callbacks hold references to `d` and its items, so both must outlive the inventory that gets
// these rules.
InventoryRules summon_rules(const Default& d) {
  const Items& items = d.engine.items;
  InventoryRules rules;
  // Moves between the slots are refused, as they would not pass the check in allow_put.
  rules.allow_move = [](const SlotMove&) { return 0; };
  rules.allow_put = [&items](const SlotChange& put) { return admitted(items, put.list, put.stack); };
  rules.on_put = [&d, &items](const SlotChange& put) {
    keep_copy(put.player, put.inventory);
    if (put.list == kHandleList) show_summon_screen(d, put.player, get_stick_tier(items, put.stack));
  };
  rules.on_take = [&d](const SlotChange& take) {
    keep_copy(take.player, take.inventory);
    // The slot held a single handle, so taking it leaves tier 0 and closes the gem places.
    if (take.list == kHandleList) show_summon_screen(d, take.player, 0);
  };
  return rules;
}

Frame summon_frame() {
  Frame frame(9, 8.5, true);
  // These replace what the constructor derived: for a height of 8.5 it gives sides of 10 and
  // bottom corners at 8.665.
  frame.edge_thickness = 0.24;
  frame.side_length = 10.24;
  frame.top_corner = {0.25, 0.24};
  frame.bottom_corner = {0.24, 0.24};
  frame.bottom_corners_y = 8.695;
  return frame;
}

}  // namespace

int get_stick_tier(const Items& items, const ItemStack& stack) { return tier(items, stack, "derzhalo"); }
int get_gem_tier(const Items& items, const ItemStack& stack) { return tier(items, stack, "gem"); }
int get_flesh_tier(const Items& items, const ItemStack& stack) { return tier(items, stack, "flesh"); }

Form wikki_portrait(double screen_width) {
  // On a screen 9 wide the picture runs from x 7 to 11; noclip lets it show beyond the edge.
  return Form().image_button({screen_width - 2, -2, 4, 7}, "summons_wikki.png", "vikki_image", "",
                             Form::ButtonLook{.noclip = true, .border = false});
}

Form summon_formspec(const Default& d, PlayerName player, int handle_tier) {
  const std::string slots = detached_inventory(summon_inventory_name(player));
  const double button_width = speaks_russian(d, player) ? 3.7 : 3.5;
  Form form = summon_frame().form();

  double y = 0;
  for (const Offering& offering : kOfferings) {
    form.label({0, y}, text_for(d, player, offering.label))
        .list(slots, offering.list, {2.5, y})
        .button({3.5, y, button_width, 1}, offering.button, text_for(d, player, offering.caption));
    ++y;
  }
  for (int gem = 0; gem < kGemSlots; ++gem) {
    const Rect place{0.5 + gem, 3};
    // With a handle of tier 2, places 0 and 1 show gem slots 0 and 1, and places 2 to 4 show a
    // dead "X" button.
    if (gem < handle_tier)
      form.list(slots, kGemList, place, gem);
    else
      form.button(place, "", "X");
  }
  const std::string mana = text_for(d, player, {.en = "Wikki's mana: ", .ru = "Мана Викки: "});
  return form.label({4.5, 3.9}, cat(mana, d.wikki_mana.get(player), " "))
      .append(wikki_portrait())
      .append(player_lists({0, 4.5}));
}

void show_summon_screen(const Default& d, Player& player, int handle_tier) {
  // sort_inv reads the name up to the first "_", and "wikki" leads it to answer_summon_screen.
  player.show_form(cat("wikki_", player.name()), summon_formspec(d, player, handle_tier));
}

void answer_summon_screen(Default& d, const Submission& submission) {
  Inventory* slots = d.engine.detached.find(summon_inventory_name(submission.player));
  if (!slots || !submission.has(kRefillButton)) return;

  // Each ectoplasm is worth one mana, so a stack of 40 adds 40. Clearing the list right after
  // makes a second run of the same submission add nothing.
  d.wikki_mana[submission.player] += slots->get(kEctoList, 1).count;
  slots->clear(kEctoList);
  // Without this the copy would still hold the spent ectoplasm and give it back later.
  keep_copy(submission.player, *slots);
  show_summon_screen(d, submission.player, get_stick_tier(d.engine.items, slots->get(kHandleList, 1)));
}

void create_summon_inventory(Default& d, Player& player) {
  // Must come before the new slots are used, because the first put overwrites the copy.
  give_back_copy(d, player);
  Inventory& slots = d.engine.detached.create(summon_inventory_name(player), summon_rules(d));
  for (const Offering& offering : kOfferings) slots.set_size(offering.list, 1);
  slots.set_size(kGemList, kGemSlots);
}

void return_summon_items(Default& d, Player& player) {
  Inventory* slots = d.engine.detached.find(summon_inventory_name(player));
  if (!slots) return;
  for (const Inventory::List& list : slots->lists()) {
    for (const ItemStack& stack : list.slots)
      if (!stack.empty()) d.engine.give_or_drop(player, stack);
    slots->clear(list.name);
  }
  // The real items have just been returned, so a copy left behind would duplicate them at the next
  // create_summon_inventory.
  player.inventory.erase_list(kSummonCopyList);
}

}  // namespace hollowdeep
