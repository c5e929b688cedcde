#include "engine/objects/entity.h"
#include "tests/engine/server/bare_server.h"

namespace hollowdeep {
namespace {

// A guarded container stands while any one of its lists holds an item, and goes as any other once they are all empty;
// a node that withstands blasts stands whatever it holds. What goes spills, and what stands keeps all that it held.
TEST(Blast, LeavesAGuardedContainerWhileAnyListHoldsAnItemAndAFirmNodeAlways) {
  struct Case {
    const char* node;
    std::vector<std::pair<std::string, ItemStack>> lists;  // an empty stack only makes the list
    bool stands;
  };
  const Case kCases[] = {
      {"t:safe", {{"first", {}}, {"second", "t:stone 3"}}, true},
      {"t:safe", {{"first", {}}, {"second", {}}}, false},
      {"t:safe", {}, false},
      {"t:box", {{"first", "t:stone 3"}}, false},
      {"t:firm", {}, true},
      {"t:firm", {{"first", "t:stone 3"}}, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(cat(c.node, ", ", c.lists.size(), " lists"));
    BareServer bare;
    NodeDef safe, firm;
    safe.inventory.guarded = true;
    firm.withstands_blasts = true;
    bare.add_node("t:safe", safe);
    bare.add_node("t:firm", firm);
    bare.add_node("t:box");
    constexpr NodePos kPos{0, 0, 0};
    bare.engine.map.load(kPos);
    bare.engine.map.set(kPos, c.node);
    int held = 0;
    for (const auto& [list, stack] : c.lists) {
      Inventory& inventory = bare.engine.map.inventory(kPos);
      inventory.set_size(list, 2);
      inventory.add(list, stack);
      held += stack.count;
    }

    EXPECT_EQ(withstands_blast(bare.engine.map, kPos), c.stands);
    bare.engine.actions.blast_node(kPos);
    EXPECT_EQ(bare.engine.map.name(kPos), c.stands ? c.node : "air");
    int spilled = 0;
    for (Entity* entity : bare.engine.objects.entities())
      if (const auto* item = as<ItemEntity>(entity)) spilled += item->item().count;
    EXPECT_EQ(spilled, c.stands ? 0 : held);
    if (c.stands) {
      int kept = 0;
      for (const Inventory::List& list : bare.engine.map.read_meta(kPos).inventory().lists())
        kept += bare.engine.map.read_meta(kPos).inventory().count(list.name, "t:stone");
      EXPECT_EQ(kept, held);
    }
  }
}

}  // namespace
}  // namespace hollowdeep
