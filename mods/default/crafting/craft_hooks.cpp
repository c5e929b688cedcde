#include "engine/server/engine.h"
#include "mods/default/crafting/crafting.h"

namespace hollowdeep {
namespace {

constexpr int kDoughBatch = 10;

// What is left of two tools adds up. Each counts as a little short of new, so the result is hardly ever quite new.
int repaired_wear(int first, int second) {
  constexpr int kLife = 65532;
  const int left = (kLife - first) + (kLife - second);
  return left > kMaxWear ? 1 : std::min(kMaxWear - left, kMaxWear);
}

// Two tools of one id, alone in the grid, make one. Their boons and charge are lost.
void repair_tool(const Items& items, ItemStack& output, std::span<const ItemStack> grid) {
  std::vector<const ItemStack*> stacks;
  for (const ItemStack& stack : grid)
    if (!stack.empty()) stacks.push_back(&stack);
  if (stacks.size() != 2 || stacks[0]->name != stacks[1]->name) return;

  const ItemDef* def = items.find(stacks[0]->name);
  if (def && def->type == ItemType::tool)
    output = ItemStack(def->name, 1, repaired_wear(stacks[0]->wear, stacks[1]->wear));
}

// One bucket of water is enough for a stack of exactly ten flour.
bool is_whole_batch(const ItemStack& output, std::span<const ItemStack> grid) {
  const auto is_batch = [](const ItemStack& stack) {
    return stack.name == "farming:flour" && stack.count == kDoughBatch;
  };
  return output.name == "farming:dough" && std::ranges::any_of(grid, is_batch);
}

void knead_whole_batch(ItemStack& output, Player&, std::span<const ItemStack> grid) {
  if (is_whole_batch(output, grid)) output.count = kDoughBatch;
}

// The recipe has taken the first of the ten by now.
void use_up_batch(ItemStack& output, Player& player, std::span<const ItemStack> grid) {
  if (is_whole_batch(output, grid)) player.inventory.remove("craft", ItemStack("farming:flour", kDoughBatch - 1));
}

}  // namespace

void register_craft_hooks(Engine& engine) {
  engine.hooks.craft_preview.add([&items = engine.items](ItemStack& output, Player&, std::span<const ItemStack> grid) {
    repair_tool(items, output, grid);
  });
  engine.hooks.craft_preview.add(knead_whole_batch);
  engine.hooks.craft.add(use_up_batch);
}

}  // namespace hollowdeep
