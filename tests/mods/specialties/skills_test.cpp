/*
 * Drives the skills of one player, ann, through a simulated server: gains, the saved file, the
 * shop and timed privileges. Unlocks are written straight into the record held by the default
 * unit, and a gain or purchase counts once its skill is unlocked there. Balances are read back
 * from the unit, while ann_XP in the world folder changes only when a save is due, so tests let
 * time pass or end the session before they read it.
 */
#include <filesystem>

#include "mods/specialties/specialties.h"
#include "tests/support/test_world.h"

namespace hollowdeep::specialties {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

class Skills : public testing::Test {
 protected:
  Specialties& unit() { return world.unit<Specialties>(); }
  double balance(Skill skill) { return unit().players.balance("ann", skill); }
  // Stores a default value under the skill's name plus _spec, for example miner_spec. The shop and
  // the gains treat a skill as locked until this entry exists.
  void unlock(Skill skill) { world.default_().got["ann"][cat(skill_name(skill), "_spec")] = {}; }
  void unlock_all() {
    std::ranges::for_each(kSkills, [this](Skill skill) { unlock(skill); });
  }
  std::string file() { return read_file(world.path_of("ann_XP")).value_or("missing"); }
  bool may(std::string_view privilege) { return world.engine().access.has("ann", privilege); }
  // Opens the shop afresh, presses the button of the page and then the one of the purchase, so the
  // second submit is always made from the right page.
  void buy(std::string page, std::string field) {
    ann.say("/spec");
    ann.submit({{page, ""}});
    ann.submit({{field, ""}});
  }

  TestWorld world{{.on_disk = true}};
  TestPlayer ann = world.join("ann");
};

TEST_F(Skills, GainsAreScaledByHowManyAreUnlocked) {
  EXPECT_FALSE(unit().changeXP("ann", Skill::miner, 1));
  EXPECT_FALSE(unit().changeXP("stranger", Skill::miner, 1));
  EXPECT_THAT(ann->inventory_form, Not(HasSubstr("Miner")));

  // The expected 7.5 fits a factor of six skills over the number unlocked: 1 * 6 / 1 with the
  // miner alone, then 0.5 * 6 / 2 once the digger is open as well.
  unlock(Skill::miner);
  EXPECT_TRUE(unit().changeXP("ann", Skill::miner, 1));
  unlock(Skill::digger);
  unit().changeXP("ann", Skill::miner, 0.5);
  EXPECT_THAT(ann->inventory_form, HasSubstr("button[-4,1.95;4,1;;Miner: 7.5]button[-4,2.9;4,1;;Digger: 0]"));

  world.default_().lang["ann"] = "ru";
  // A gain of 0 moves no balance, but it has the form drawn again, now in the language set above.
  unit().changeXP("ann", Skill::hunter, 0);
  EXPECT_THAT(ann->inventory_form, HasSubstr("Шахтёр: 7.5"));
}

TEST_F(Skills, AFellerEarnsForTheTrunkAboveAndDigsAsItsSourceDoes) {
  unlock_all();
  // Four trunks stand from y 0 to 3 and the lowest is dug. The balance of 3 matches the three
  // above it, at the factor of 1 that holds with all six skills unlocked.
  world.fill({{1, 0, 0}, {1, 3, 0}}, "default:tree");
  ann.wield("specialties:axe_wood_feller");
  ann.dig({1, 0, 0});
  ann.go_to({1, -0.5, 0});
  world.step(3);
  EXPECT_EQ(ann.count("default:tree"), 1);
  EXPECT_EQ(balance(Skill::lumberjack), 3);
}

TEST_F(Skills, AreSavedWithTheWorldAtLeavingAndAtShutdown) {
  EXPECT_THAT(file(), HasSubstr("miner 0\n"));
  unlock_all();
  // A third has no exact decimal form, so this pins the saved precision to 14 digits.
  unit().changeXP("ann", Skill::miner, 1.0 / 3);
  world.step(10);
  EXPECT_EQ(file(),
            "builder 0\ndigger 0\nfarmer 0\nhunter 0\nlumberjack 0\nminer 0.33333333333333\n"
            "total_xp 0.33333333333333\n");

  unit().changeXP("ann", Skill::digger, 2);
  ann.leave();
  world.step();  // whose save puts the file in place
  EXPECT_THAT(file(), HasSubstr("digger 2\n"));

  world.join("ann");
  unit().changeXP("ann", Skill::digger, 5);
  world.restart();
  world.join("ann");
  // The 2 was saved on leaving and the 5 on shutdown, so a loss at either point would show here.
  EXPECT_EQ(balance(Skill::digger), 7);
}

TEST_F(Skills, AFileKeepsForeignKeysAndLosesWhatIsNoNumber) {
  // The world is stopped first, since a running one would save ann's balances over the text
  // written next.
  world.stop();
  ASSERT_FALSE(write_file(world.path_of("ann_XP"), "miner nan\ndigger inf\nfarmer\n\n  \nhunter   4\njuggler 2.5\n"));
  world.start();
  world.join("ann").leave();
  world.step();
  // The keys with a bad value or none are gone, not reset to 0, while builder and lumberjack,
  // which the text did not name, start at 0. The total stays 0 although hunter holds 4, so it is
  // not summed from the balances.
  EXPECT_EQ(file(), "builder 0\nhunter 4\njuggler 2.5\nlumberjack 0\ntotal_xp 0\n");
}

// Root reads any file, so a folder stands where the file should.
TEST_F(Skills, AFileThatCannotBeReadKeepsThePlayerOutAndIsLeftAlone) {
  ann.leave();
  world.step();
  const std::string path = world.path_of("ann_XP");
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);

  EXPECT_THAT([&] { world.join("ann"); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(path), HasSubstr("Is a directory"))));
  world.join("bob");
  // Long enough for a periodic save, which must not put anything in the folder's place.
  world.step(11);
  EXPECT_FALSE(world.engine().objects.player("ann"));
  EXPECT_TRUE(std::filesystem::is_directory(path) && std::filesystem::is_empty(path));
}

TEST_F(Skills, ANameCannotLeadOutOfTheWorldFolder) {
  for (const char* name : {"../eve", "a/b", "/tmp/eve"}) {
    // Asks the server directly, because its result can be tested for a refused player.
    EXPECT_FALSE(world.game().server.join(name).player) << name;
    EXPECT_FALSE(unit().changeXP(name, Skill::miner, 1)) << name;
  }
  world.step(10);
  EXPECT_FALSE(std::filesystem::exists(world.path_of("../eve_XP")));
}

TEST_F(Skills, TheShopReworksToolsOnCredit) {
  struct Case {
    std::string page, slot, field;
    ItemStack before, after;
    int price;
  };
  // Healing takes 16384 off the wear and stops at none: 20000 becomes 3616, and 5 becomes 0. It
  // keeps the stack's trailing data, whereas the bronze upgrade drops both wear and data. A price
  // of 0 marks a refusal, where tool and balance must stay as they were.
  const Case cases[] = {
      {"miner", "pick", "healpick", "zutools:pick_iron 1 20000 x", "zutools:pick_iron 1 3616 x", 100},
      {"miner", "pick", "healpick", "enchantment:pick_iron 1 5", "enchantment:pick_iron", 100},
      {"miner", "pick", "healpick", "zutools:pick_iron", "zutools:pick_iron", 0},
      {"miner", "pick", "healpick", "zutools:axe_iron 1 5", "zutools:axe_iron 1 5", 0},
      {"miner", "pick", "upgradepick", "zutools:pick_bronze 1 900 x", "zutools:pick_diamond", 200},
      {"miner", "pick", "upgradepick", "zutools:pick_mythril", "zutools:pick_mythril", 0},
      {"miner", "pick", "superheatpick", "zutools:pick_wood 1 9", "specialties:pick_wood_superheat", 500},
      {"miner", "pick", "superheatpick", "specialties:pick_wood_superheat", "specialties:pick_wood_superheat", 0},
      {"lumberjack", "axe", "felleraxe", "zutools:axe_wood", "specialties:axe_wood_feller", 750},
      {"lumberjack", "axe", "felleraxe", "specialties:axe_wood_superheat", "specialties:axe_wood_superheat", 0},
      {"lumberjack", "axe", "upgradeaxe", "specialties:axe_wood_feller", "specialties:axe_stone_feller", 200},
      {"digger", "shovel", "upgradeshovel", {}, {}, 0},
      {"farmer", "hoe", "upgradehoe", "farming:hoe_diamond", "farming:hoe_diamond", 0},
      {"farmer", "hoe", "greenthumb", "farming:hoe_iron", "specialties:hoe_iron_greenthumb", 500},
  };
  unlock_all();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field + " " + c.before.to_string());
    const Skill skill = skill_named(c.page).value();
    // Taken before the purchase, as the cases share one world and debts add up: the miner stands
    // at -100 after the first row and -200 after the second.
    const double left = balance(skill) - c.price;
    ann->inventory.set(c.slot, 1, c.before);
    buy(c.page, c.field);
    EXPECT_EQ(ann->inventory.get(c.slot, 1), c.after);
    EXPECT_EQ(balance(skill), left);
    EXPECT_THAT(ann.screen().text, HasSubstr(cat("XP: ", left, "]")));
  }
}

// Credit is given freely, so an empty balance would not stop these purchases; the missing unlock
// has to.
TEST_F(Skills, ALockedSkillBuysNothing) {
  ann->inventory.set("pick", 1, "zutools:pick_wood");
  buy("miner", "upgradepick");
  buy("builder", "grantfast");
  buy("builder", "grantfly");
  EXPECT_EQ(ann->inventory.get("pick", 1).name, "zutools:pick_wood");
  EXPECT_FALSE(may("fast") || may("fly"));
}

TEST_F(Skills, BoughtFlightEndsAfterTheLatestPurchaseOrWithTheRun) {
  unlock_all();
  buy("builder", "grantfly");
  world.step(50);
  buy("builder", "grantfly");
  // Flight lasts 80 seconds from the latest purchase. Had the first one's end still counted, it
  // would have come 30 seconds into this wait.
  world.step(79.9);
  EXPECT_TRUE(may("fly"));
  world.step();
  EXPECT_FALSE(may("fly"));

  buy("builder", "grantfly");
  buy("builder", "grantfast");
  // Three flights and one fast make up the sum, all of it on credit.
  EXPECT_EQ(balance(Skill::builder), -3000);
  world.restart();
  EXPECT_FALSE(may("fly"));
  EXPECT_TRUE(may("fast"));
}

TEST_F(Skills, GrantedFlightOutlastsAPurchase) {
  unlock_all();
  ann.grant("fly");
  buy("builder", "grantfly");
  // Goes past the 80 seconds at which a purchase ends, which must not take away a privilege that
  // was granted.
  world.step(81);
  EXPECT_TRUE(may("fly"));
}

TEST_F(Skills, TheGardenerTillsThenHarvestsAndSowsAgain) {
  constexpr NodePos kSoil{5, -1, 0};
  world.set(kSoil, "default:dirt");
  ann.wield("specialties:hoe_wood_greenthumb");
  ann.use(Pointed::at_node(kSoil));
  EXPECT_EQ(world.node(kSoil), "farming:soil");

  world.set(kSoil.above(), "farming:wheat_plant");
  ann.use(Pointed::at_node(kSoil));
  ann.use(Pointed::at_node(kSoil));
  EXPECT_EQ(world.node(kSoil.above()), "farming:wheat_plant_1");
  EXPECT_THAT(world.dropped_items(), ElementsAre(StartsWith("farming:wheat")));
  // Three uses were made but two are charged, and a single item was dropped. The division comes
  // first, so the wear of one use is rounded down before it is doubled.
  EXPECT_EQ(ann->wielded().wear, 2 * (kMaxWear / 60));
}

}  // namespace
}  // namespace hollowdeep::specialties
