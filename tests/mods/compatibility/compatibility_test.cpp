/*
 * Checks that ids no longer in use lead to the items that took their place. The first test
 * resolves old ids through the item registry; the second saves a node and a tool under old ids,
 * restarts without their definitions and looks at what was loaded.
 */
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep::compatibility {
namespace {

TEST(Compatibility, OldIdsEndAtTodaysItems) {
  const std::pair<const char*, const char*> cases[] = {
      {"SteelPick", "zutools:pick_iron"},
      {"MesePick", "zutools:pick_uys"},
      {"default:shears", "zutools:shears"},
      {"lumenwild:dirt", "default:dirt"},
      {"mapgen_lava_source", "default:liquid_lava_source"},
      {"default:mese_block", "default:uys"},
      {"ampforge:stone_with_tin", "default:stone_with_tin"},
      {"bucket_ignis", "zubucket:ignis_water"},
      {"flowers:flower_rose", "flowers:red"},
      {"junglesapling", "default:saplings_jungle"},
      {"sign_wall", "default:sign_wall"},
      {"enchantment:table", "default:enchantment_table"},
      {"enchantment:enchantment_table", "default:enchantment_table"},
  };
  TestWorld world;
  for (const auto& [old_id, item] : cases) EXPECT_EQ(world.engine().items.resolve(old_id), item);
  // The alias table holds another target than the SteelPick row above, so code that reads only
  // this table ends at a different item than resolve does.
  EXPECT_EQ(world.default_().registered_aliases["SteelPick"], "default:pick_steel");
}

TEST(Compatibility, AnOlderWorldLoadsWithTodaysItems) {
  // The start hook captures this flag by reference, so clearing it before the restart leaves the
  // old ids unregistered in the second run.
  bool older = true;
  TestWorld world({.on_disk = true, .before_start = [&](Game& game) {
                     if (!older) return;
                     game.engine.items.register_node("default:stone_with_iron", {});
                     game.engine.items.register_tool("SteelPick", {});
                   }});
  world.set({3, 0, 0}, "default:stone_with_iron");
  world.join("ann").wield("SteelPick 1 500");
  ASSERT_EQ(world.node({3, 0, 0}), "default:stone_with_iron");

  older = false;
  world.restart();
  EXPECT_EQ(world.node({3, 0, 0}), "default:iron");
  EXPECT_EQ(world.join("ann")->wielded(), "zutools:pick_iron 1 500");
}

}  // namespace
}  // namespace hollowdeep::compatibility
