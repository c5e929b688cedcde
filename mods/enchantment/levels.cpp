/*
 * Turns skill experience and carried ectoplasm into one level, and takes payments from both.
 * Readings and payments reach the balances through the same filter, which drops the running total
 * so that no experience counts twice.
 */
#include "mods/enchantment/levels.h"

namespace hollowdeep::enchantment {
namespace {

constexpr std::string_view kEctoplasm = "ghosts:ectoplasm";

// The balances without the running total.
std::vector<double*> spendable(specialties::Specialties& skills, PlayerName player) {
  std::vector<double*> found;
  if (specialties::Balances* balances = skills.players.find(player))
    for (auto& [key, balance] : *balances)
      if (!contains(lower_case(key), "total")) found.push_back(&balance);
  return found;
}

// From the first slot on. Returns how much is still owed.
int take_ectoplasm(Inventory& inventory, int owed) {
  for (int slot = 1; slot <= inventory.size("main") && owed > 0; ++slot) {
    ItemStack stack = inventory.get("main", slot);
    if (stack.name != kEctoplasm) continue;
    owed -= stack.take(owed).count;
    // The stack is a local copy, so the slot must be written back.
    inventory.set("main", slot, stack);
  }
  return owed;
}

}  // namespace

int get_gb_count(const Player& player) {
  int count = 0;
  for (const ItemStack& stack : player.inventory.slots("main"))
    if (contains(stack.name, kEctoplasm)) count += stack.count;
  return count;
}

double get_sp_count(specialties::Specialties& skills, PlayerName player) {
  double sum = 0;
  for (const double* balance : spendable(skills, player)) sum += *balance;
  return sum;
}

PlayerLevel get_player_level(specialties::Specialties& skills, const Player& player) {
  // Only full hundreds count: 250 ectoplasm is 2 levels, and 500 experience adds about 1.5, giving
  // level 3 and 50 percent.
  const int from_ectoplasm = get_gb_count(player) / glm;
  const double value = std::max(0.0, get_sp_count(skills, player) / lm + from_ectoplasm);
  return {.level = to_int(value), .percent = to_int((value - std::floor(value)) * 100)};
}

void grab_payment(specialties::Specialties& skills, Player& player, int levels) {
  // With 150 ectoplasm for 3 levels, 150 stay owed, so 1 level, or 333 experience, falls to the
  // skills.
  if (const int unpaid_levels = take_ectoplasm(player.inventory, levels * glm) / glm; unpaid_levels > 0) {
    const double left = get_sp_count(skills, player) - unpaid_levels * lm;
    const std::vector<double*> balances = spendable(skills, player);
    // Of 1000 experience 667 is left, and four balances get 166 each.
    for (double* balance : balances) *balance = std::floor(left / double(balances.size()));
  }
  skills.changeXP(player, Skill::builder, 0);  // redraws the bar and the skill buttons
}

}  // namespace hollowdeep::enchantment
