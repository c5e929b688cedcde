/*
 * Checks the enchanting table from the offers it shows to the payment it takes. Players pay with
 * ectoplasm and skill experience, which together make the level on the experience bar. The fixture
 * sets a table at kTable; put() lays an item on it through the real screen, and the tests then
 * submit buttons and read the screen text, the node's metadata and the item left in the slot.
 * Bookshelves near the table raise the offers, and the last test draws boons directly, without a
 * world.
 */
#include "mods/enchantment/table.h"

#include "mods/enchantment/boons.h"
#include "mods/enchantment/levels.h"
#include "tests/support/test_world.h"

namespace hollowdeep::enchantment {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr NodePos kTable{5, 0, 0};

class EnchantingTable : public testing::Test {
 protected:
  // Placing against the node below makes the table land exactly on kTable.
  EnchantingTable() { ann.place("default:enchantment_table", kTable.below()); }

  // A reference into the stored balance, so a test can assign to it. Such a write skips the bar,
  // which is why tests follow it with changeXP of 0 to refresh the display.
  double& miner() { return (*skills.players.find("ann"))["miner"]; }
  ItemStack on_table() { return world.inventory(kTable).get("itm", 1); }
  // Empties the table's slot, then moves the stack from the last pack slot through the opened
  // screen, and returns how many items were accepted. The table takes one at a time: a stack of 5
  // cobble gives 1.
  int put(const ItemStack& stack) {
    world.inventory(kTable).clear("itm");
    ann->inventory.set("main", 36, stack);
    ann.rightclick(kTable);
    return ann.move({"main", 36}, node_slot(kTable, "itm"));
  }
  void carry_ectoplasm(int count) {
    ann->inventory.clear("main");
    // Stacks hold up to 99, so 250 becomes 99, 99 and 52 in slots 2 to 4.
    for (int slot = 2; count > 0; ++slot, count -= 99)
      ann->inventory.set("main", slot, {"ghosts:ectoplasm", std::min(count, 99)});
  }
  std::string bar() {
    const ExperienceHud ids = world.default_().everyhud["ann"].xp;
    return cat(ann->hud.find(ids.t)->text, " ", ann->hud.find(ids.b)->text);
  }

  TestWorld world;
  specialties::Specialties& skills = world.unit<specialties::Specialties>();
  TestPlayer ann = world.join("ann");
};

TEST_F(EnchantingTable, TheLevelComesFromSkillsAndEctoplasmAndIsNeverNegative) {
  carry_ectoplasm(250);
  miner() = 500;
  skills.changeXP("ann", Skill::builder, 0);
  EXPECT_EQ(bar(), "3 huds_xpbar_a.png^[lowpart:50:huds_xpbar_b.png^[transformFY");

  miner() = -1000;
  skills.changeXP("ann", Skill::builder, 0);
  // The negative skill total outweighs 250 ectoplasm, and the level stops at 0. The chat command
  // below still reports the raw -1000.
  EXPECT_THAT(bar(), HasSubstr("0 huds_xpbar_a.png^[lowpart:100:"));
  // Throws away earlier messages, since ElementsAre accepts nothing beyond the two replies.
  ann.take_chat();
  ann.say("/gbxp");
  ann.say("/spxp");
  EXPECT_THAT(ann.take_chat(), ElementsAre("You have 250 of \"ectoplasm\".", "Your specialties total XP is -1000"));
}

TEST_F(EnchantingTable, TakesEctoplasmFirstAndThenEvensOutTheSkills) {
  struct Case {
    int ectoplasm, levels, ectoplasm_left, miner_left;
  };
  // A level costs 100 ectoplasm while there is enough: 5 levels out of 730 leave 230 and the
  // skills alone. With 150 for 3 levels the ectoplasm runs out and miner drops from 1000 to 111.
  for (const Case c : {Case{250, 3, 0, 1000}, Case{730, 5, 230, 1000}, Case{0, 2, 0, 55}, Case{150, 3, 0, 111}}) {
    // Clears the other skills, so that the miner balance alone can cover the rest.
    for (auto& [key, balance] : *skills.players.find("ann")) balance = 0;
    miner() = 1000;
    carry_ectoplasm(c.ectoplasm);
    grab_payment(skills, *ann, c.levels);
    EXPECT_EQ(get_gb_count(*ann), c.ectoplasm_left);
    EXPECT_EQ(miner(), c.miner_left);
  }
}

TEST_F(EnchantingTable, EnchantsForThoseWhoCanPay) {
  put("zutools:pick_iron 1 777");
  EXPECT_THAT(ann.screen().text, Not(HasSubstr("#999911")));
  // Without the means to pay, pressing a button must leave the item as it was.
  ann.submit({{"ench1", ""}});
  EXPECT_EQ(on_table().name, "zutools:pick_iron");

  carry_ectoplasm(900);
  ann.submit({{"refresh", ""}});
  EXPECT_THAT(ann.screen().text, HasSubstr("#999911"));
  // Read before buying, as the offer belongs to the item now on the table.
  const int cost = world.meta(kTable).get_int("lvl3");
  ann.submit({{"ench3", ""}});
  // The second press meets an item that is already enchanted and must not charge again.
  ann.submit({{"ench3", ""}});
  EXPECT_EQ(on_table().name, "enchantment:pick_iron");
  EXPECT_EQ(on_table().wear, 777);
  EXPECT_THAT(parse_boons(on_table().meta), Not(IsEmpty()));
  EXPECT_EQ(get_gb_count(*ann), 900 - 100 * cost);
  EXPECT_THAT(bar(), testing::StartsWith(cat(9 - cost, " ")));
  EXPECT_THAT(ann.screen().text, HasSubstr("#aaaaaa"));
}

TEST_F(EnchantingTable, OffersNothingForWhatHasNoCopy) {
  for (const char* item : {"default:cobble 5", "enchantment:pick_iron", "zutools:pick_uys", "zutools:drill",
                           "specialties:pick_wood_superheat"}) {
    // Lays a different item first, so the screen has to be redrawn for the one under test.
    put("zutools:shears");
    EXPECT_EQ(put(item), 1);
    EXPECT_THAT(ann.screen().text, HasSubstr("#aaaaaa")) << item;
  }
  const auto is_copy = [](const ItemDef* item) { return item->name.starts_with("enchantment:"); };
  EXPECT_EQ(std::ranges::count_if(world.engine().items.all(), is_copy), 37);
}

TEST_F(EnchantingTable, OnlyBookshelvesTwoNodesAwayRaiseTheOffers) {
  world.set(kTable.above(), "default:bookshelf");
  world.set(kTable.above(2), "default:shelf");
  world.set(kTable.above(3), "default:bookshelf");
  // One node and three nodes above are the wrong distance, and the node at two is not a bookshelf.
  EXPECT_EQ(shelves_near(world.map(), kTable), 0);

  // A wall of 1 by 5 by 5 holds 25 bookshelves, of which 15 count.
  world.fill({kTable + NodePos{2, -2, -2}, kTable + NodePos{2, 2, 2}}, "default:bookshelf");
  EXPECT_EQ(shelves_near(world.map(), kTable), 15);
  put("zutools:axe_gold");
  EXPECT_THAT(world.meta(kTable).get_int("lvl3"), testing::AnyOf(30, 31));
}

TEST_F(EnchantingTable, WakesShelvesAndWhenDugLetsThemRestAndDropsItsItem) {
  // "shared" lies two nodes from both tables, the second one standing at z + 4, while "corner" is
  // too close to count.
  const NodePos own = kTable + NodePos{2, 0, 0}, shared = kTable + NodePos{0, 0, 2}, corner = kTable + NodePos{1, 1, 1};
  for (const NodePos shelf : {own, shared, corner}) world.set(shelf, "default:bookshelf");
  world.set(kTable + NodePos{0, 0, 4}, "default:enchantment_table");
  world.step(5);
  EXPECT_TRUE(world.map().timer(own));
  EXPECT_FALSE(world.map().timer(corner));

  put("zutools:shears");
  ann.wield("enchantment:pick_diamond");
  ann.dig(kTable);
  world.step();
  EXPECT_FALSE(world.map().timer(own));
  // The other table is still there, so digging this one must not put their common shelf to rest.
  EXPECT_TRUE(world.map().timer(shared));
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:enchantment_table", "zutools:shears"));
}

TEST(BoonSelection, DrawsDistinctKindsThatThePointsAllow) {
  // The fixed seed makes the 200 draws the same on each run.
  Random random(1);
  for (int draw = 0; draw < 200; ++draw) {
    for (const Boon& boon : select_enchantment(random, 2))
      EXPECT_THAT(boon.key(), testing::AnyOf("Rampart 1", "Casualty 1"));

    const std::vector<Boon> boons = select_enchantment(random, 49);
    EXPECT_GE(boons.size(), 2u);
    // A kind may appear once in a draw, whatever its level.
    for (const Boon& boon : boons) EXPECT_EQ(std::ranges::count(boons, boon.kind, &Boon::kind), 1);
    EXPECT_EQ(parse_boons(format_boons(boons)), boons);
  }
}

}  // namespace
}  // namespace hollowdeep::enchantment
