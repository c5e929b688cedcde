/*
 * Offers creative players an inventory screen with pages of endless items and a trash slot. The
 * constructor creates the trash, adds the join and form hooks and defers build_supply, which fills
 * the list that the pages show. Turning a page reads the present start from the player's form,
 * shifts it and writes a new form.
 */
#include "mods/creative/creative.h"

#include "engine/client/form_reader.h"
#include "mods/default/forms/inventory_screens.h"

namespace hollowdeep::creative {
namespace {

constexpr int kPageSize = 28;

bool is_listed(const ItemDef& item) {
  return !item.groups["not_in_creative_inventory"] && !contains(item.name, "enchantment:") && !item.description.empty();
}

// The page is kept nowhere but in the screen itself.
int shown_start(const Player& player) {
  // Slots in a form count from 1 and starts from 0, so a page whose first slot is 29 starts at 28.
  for (const FormContents::Slots& slots : read_form(player.inventory_form).slots)
    if (slots.location.name == "creative") return slots.first - 1;
  return 0;
}

}  // namespace

Creative::Creative(Engine& engine, Default& default_) : default_(default_) {
  const InventoryRules trash{
      .allow_put = [this](const SlotChange& put) { return enabled() ? put.stack.count : 0; },
      .on_put = [](const SlotChange& put) { put.inventory.clear(put.list); },
  };
  engine.detached.create("creative_trash", trash).set_size("main", 1);
  // Deferred, so that items registered after this constructor returns can be listed too. Until it
  // has run, creative_inventory_size is 0.
  engine.after(0, [this] { build_supply(); });

  engine.hooks.join.add([this](Player& player) {
    if (!enabled()) return;
    set_creative_formspec(player, 0);
    player.inventory.set_width("craft", 3);
    player.inventory.set_size("craft", 9);
    player.inventory.set_size("main", kMainSize);
  });
  engine.hooks.form.add([this](Player& player, std::string_view, const Fields& fields) {
    if (enabled()) turn_page(player, fields);
    return false;
  });
  engine.log.print("[OK] Creative (deprecated) loaded");
}

void Creative::set_creative_formspec(Player& player, int start) const {
  // Rounds up: 60 items give (60 + 27) / 28 = 3 pages, the last of them with 4 items.
  const int pages = (creative_inventory_size + kPageSize - 1) / kPageSize;
  player.inventory_form = get_creative_fs(default_, player, start, start / kPageSize + 1, pages).text();
}

void Creative::build_supply() {
  std::vector<ItemStack> supply;
  for (const ItemDef* item : default_.engine.items.all())
    if (is_listed(*item)) supply.emplace_back(item->name, 99);
  std::ranges::sort(supply, {}, &ItemStack::name);
  creative_inventory_size = int(supply.size());

  const InventoryRules rules{
      .allow_put = [](const SlotChange&) { return 0; },
      .allow_take = [this](const SlotChange&) { return enabled() ? InventoryRules::kEndless : 0; },
      .allow_move = [](const SlotMove&) { return 0; },
  };
  default_.engine.detached.create("creative", rules).set_slots("main", std::move(supply));
}

// Any submission comes this way, and so brings the creative screen back after another unit has replaced it.
void Creative::turn_page(Player& player, const Fields& fields) const {
  int start = shown_start(player) + kPageSize * (fields.contains("creative_next") - fields.contains("creative_prev"));
  // Both ends hold still. With 60 items, going back from 0 gives -28 and returns to 0, and going
  // on from 56 gives 84 and returns to 56.
  if (start < 0) start += kPageSize;
  if (start >= creative_inventory_size) start -= kPageSize;
  // An empty supply arrives here with -28 and falls back to 0.
  set_creative_formspec(player, start >= 0 && start < creative_inventory_size ? start : 0);
}

}  // namespace hollowdeep::creative
