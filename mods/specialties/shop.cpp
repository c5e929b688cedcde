/*
 * Sells repairs, better grades and specials for tools, and two privileges for builders, all for
 * skill experience. The constructor fills the pages once; after that they are only read. A pressed
 * button reaches answer(), which finds the offer by its field and calls its buy function. Tool
 * offers go through rework(), builder offers straight to pay(), and both end in
 * Specialties::changeXP() with a negative amount. The offers keep references to rows of the static
 * skills table, so they stay valid for the whole run.
 */
#include "mods/specialties/shop.h"

#include "mods/default/forms/pieces.h"
#include "mods/specialties/special_tools.h"

namespace hollowdeep::specialties {
namespace {

constexpr int kRepairPrice = 100, kUpgradePrice = 200, kFastPrice = 600, kFlyPrice = 800;
constexpr int healAmount = 16384;
constexpr double kFlySeconds = 80;

std::string priced(int price, std::string_view goods) { return cat("(", price, ")", goods); }

// An unworn tool gives an empty stack, which rework() takes as nothing to sell, so it costs
// nothing. Otherwise 16384 comes off: wear 20000 falls to 3616.
ItemStack repaired(ItemStack tool) {
  if (tool.wear == 0) return {};
  tool.add_wear(-healAmount);
  return tool;
}

}  // namespace

// The order of the members in the class matters: engine_ is set from default_ and must be there
// before upgradeTree_ reads its items. The tree is made before the special tools exist, which
// works because it looks up plain tools only and derives the special ids.
Shop::Shop(Default& default_, Specialties& specialties)
    : default_(default_), specialties_(specialties), upgradeTree_(make_upgrade_tree(engine_.items)) {
  register_special_tools(default_);
  // The hunter has no tool and is not the builder, so five of the six rows get a page.
  for (const SkillRow& row : skills) {
    if (!row.tool.empty()) pages_.push_back({row, tool_offers(row)});
    if (row.skill == Skill::builder) pages_.push_back({row, builder_offers()});
  }

  engine_.commands.add("spec", {.description = "Show a list of available professions",
                                .run = [this](Player& caller, std::string_view) { show(caller); }});
  engine_.hooks.form.add([this](Player& player, std::string_view, const Fields& fields) {
    answer(player, fields);
    return false;
  });
}

std::vector<Shop::Offer> Shop::tool_offers(const SkillRow& row) {
  const auto repair = [this, &row](Player& player) { return rework(player, row, kRepairPrice, repaired); };
  const auto upgrade = [this, &row](Player& player) {
    return rework(player, row, kUpgradePrice, [&](const ItemStack& tool) {
      // A tool without a next grade gives an empty stack and is not charged. Only the name is
      // handed on, so the new tool does not take over the old one's wear.
      const std::string* better = find_in(upgradeTree_, tool.name);
      return better ? ItemStack(*better, 1) : ItemStack();
    });
  };
  // answer() searches the pages by field alone, so a field such as "healpick" must be unique
  // across all of them.
  std::vector<Offer> offers{
      {cat("heal", row.tool), priced(kRepairPrice, "Fix"), repair},
      {cat("upgrade", row.tool), row.skill == Skill::miner ? "(200Upgrade" : priced(kUpgradePrice, "Upgrade"), upgrade},
  };

  for (const Special& special : row.specials) {
    const auto add_special = [this, &row, &special](Player& player) {
      if (contains(player.inventory.get(row.tool, 1).name, cat("_", special.name))) return false;
      return rework(player, row, special.price,
                    [&](const ItemStack& tool) { return ItemStack(special_id(tool.name, special), 1); });
    };
    offers.push_back({std::string(special.field), priced(special.price, special.description), add_special});
  }
  return offers;
}

std::vector<Shop::Offer> Shop::builder_offers() {
  // Payment comes first: while the builder skill is locked, pay() returns false and no privilege
  // is given.
  const auto buy_fast = [this](Player& player) {
    if (!pay(player, Skill::builder, kFastPrice)) return false;
    engine_.access.grant(player.name(), "fast");
    return true;
  };
  const auto buy_fly = [this](Player& player) {
    if (!pay(player, Skill::builder, kFlyPrice)) return false;
    lend_fly(player);
    return true;
  };
  return {{"grantfast", priced(kFastPrice, "Speedup!"), buy_fast},
          {"grantfly", priced(kFlyPrice, cat("Fly(", kFlySeconds, "s)")), buy_fly}};
}

void Shop::show(Player& player, const Page* page) const {
  Form form(9, 8);
  int tabs = 0;
  for (const Page& tab : pages_) form.button({2, 0.65 * tabs++, 2, 0.5}, skill_name(tab.row.skill), tab.row.title.en);
  form.append(player_lists({0, 3.5}, 3.5)).button_exit({0, 0, 0.75, 0.5}, "close", "X");

  if (page) {
    form.label({4, 0}, cat("XP: ", specialties_.players.balance(player, page->row.skill)));
    int buttons = 0;
    for (const Offer& offer : page->offers) form.button({4.5, 1 + 0.6 * buttons++, 3, 0.8}, offer.field, offer.caption);
    // This is the same list that rework() reads, so the player puts the tool here before pressing
    // a button.
    if (!page->row.tool.empty()) form.list(kOwnInventory, page->row.tool, {5.5, 0});
  }
  player.show_form("specialties:spec", form);
}

// The fields count on any screen, so that another one can link to the shop.
void Shop::answer(Player& player, const Fields& fields) const {
  if (fields.contains("specialties")) return show(player);
  for (const Page& page : pages_) {
    if (fields.contains(skill_name(page.row.skill))) return show(player, &page);
    for (const Offer& offer : page.offers) {
      // The first matching offer ends the search, so one answer buys at most one thing.
      if (!fields.contains(offer.field)) continue;
      if (offer.buy(player)) show(player, &page);
      return;
    }
  }
}

// False means that the skill is locked or the player has no record, not that the balance is too
// low. changeXP() scales the price: with three of six skills unlocked, 100 takes 200.
bool Shop::pay(Player& player, Skill skill, int price) { return specialties_.changeXP(player, skill, -price); }

bool Shop::rework(Player& player, const SkillRow& row, int price, const std::function<ItemStack(ItemStack)>& improve) {
  const ItemStack tool = player.inventory.get(row.tool, 1);
  // The colon ties the word to the start of the item's own name, as in "zutools:pick_wood".
  if (!contains(tool.name, cat(":", row.tool))) return false;

  // A tool with two specials, for one, does not exist.
  const ItemStack result = improve(tool);
  // pay() stands last, so nothing is charged unless a registered result is ready for the slot. A
  // second special would give an id like "specialties:axe_wood_superheat_feller", which fails the
  // lookup.
  if (!result.empty() && engine_.items.find(result.name) && pay(player, row.skill, price))
    player.inventory.set(row.tool, 1, result);
  // Also true when nothing was sold, so the page is shown again with the unchanged balance.
  return true;
}

// A loan neither outlives the run nor takes away what an administrator granted.
void Shop::lend_fly(const Player& player) {
  engine_.access.lend(player.name(), "fly");
  ++running_fly_loans_[player];
  // Each purchase starts its own timer, and only the last one to run out ends the loan: bought at
  // 0 and at 50 seconds, flying ends at 130. The name is copied because the Player may be gone by
  // then.
  engine_.after(kFlySeconds, [this, name = player.name()] {
    if (--running_fly_loans_[name] == 0) engine_.access.end_loan(name, "fly");
  });
}

}  // namespace hollowdeep::specialties
