/*
 * Checks that entities and players outlast unloading, saving, shutdown and being killed, by
 * comparing what comes back with what was there. A test either unloads and reactivates land within
 * one world, or builds one Playground after another on the fixture's folder, each in its own scope
 * so that one is gone before the next opens. Crates are told apart by their labels, which are also
 * the data they store.
 */
#include "engine/storage/database.h"
#include "tests/engine/objects/playground.h"
#include "tests/engine/support/temporary_folder.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A world that goes out of scope without a shutdown is one that was killed.
struct Storing : testing::Test {
  // Works on the stored data directly, between worlds. What `use` writes is committed only if it
  // returns without throwing.
  void with_database(const std::function<void(Database&)>& use) {
    const WorldFolder opened(folder.path());
    Database database(opened);
    use(database);
    database.commit();
  }

  TemporaryFolder folder;
};

TEST_F(Storing, AnEntityComesBackAsItLeft) {
  Playground world;
  Crate& crate = world.crate({1.5, 2, 3}, "tea");
  crate.set_hp(7);
  crate.set_yaw(2);
  crate.set_velocity({0, 0, 1});
  world.crate({}, "smoke").set_kept(false);
  world.server.release_and_unload();
  EXPECT_EQ(world.objects.entity_count(), 0u);
  // A step is 0.1 s, so 25 of them make the 2.5 s that the crate is told it was away.
  world.step(25);

  world.activate();
  ASSERT_THAT(world.labels(), ElementsAre("tea"));
  const Crate& back = *as<Crate>(world.objects.entities()[0]);
  EXPECT_EQ(back.pos(), (Vec3{1.5, 2, 3}));
  EXPECT_EQ(back.velocity(), (Vec3{0, 0, 1}));
  EXPECT_EQ(back.hp(), 7);
  EXPECT_EQ(back.yaw(), 2);
  EXPECT_EQ(back.away, 2.5);
}

TEST_F(Storing, RandomComingsAndGoingsNeitherLoseNorDuplicate) {
  Random random(5);
  const auto anywhere = [&] { return NodePos{random.between(-60, 60), 5, random.between(-20, 20)}; };
  // `saved` holds what the last successful save stored, `alive` what should exist now. A run ends
  // without a shutdown, so the next world must show `saved`, without anything made or removed
  // since.
  std::set<std::string> saved;
  // Counts on through all runs, so a label lost with a killed world is not used again.
  int made = 0;
  for (int run = 0; run < 8; ++run) {
    Playground world(folder.path());
    world.server.keep_active({{-60, 5, -20}, {60, 5, 20}});
    ASSERT_EQ(world.labels(), std::vector(saved.begin(), saved.end()));

    std::set<std::string> alive = saved;
    for (int turn = 0; turn < 120; ++turn) {
      const std::vector<Entity*> entities = world.objects.entities();
      Crate* crate = entities.empty() ? nullptr : as<Crate>(entities[random.between(0, int(entities.size()) - 1)]);
      const int roll = random.between(0, 11);
      // With no entity active to pick, any roll makes a crate, and the branches that need one are
      // skipped.
      if (roll < 3 || !crate) alive.insert(world.crate(anywhere(), std::to_string(++made)).label);
      if (roll >= 3 && roll < 7 && crate) crate->set_pos(anywhere());
      if (roll == 7 && crate) alive.erase(crate->label), crate->remove();
      if (roll == 8) world.server.release_and_unload();
      if (roll == 9 || roll == 10) world.server.keep_active(Area::around(anywhere(), 10));
      world.server.settle();
      if (roll == 11 && world.server.save()) saved = alive;
    }
  }
  // Keeps the test from passing on worlds that hardly stored anything.
  EXPECT_GT(saved.size(), 50u);
}

TEST_F(Storing, AnIdleEntityIsWrittenAgainOnlyOnceSomebodyHasHeldIt) {
  {
    Playground world(folder.path());
    Crate& sign = world.crate({}, "old");
    sign.set_stepping(false);
    world.step(350);
    EXPECT_EQ(sign.times_described, 1);
    // Nothing tells the engine of the new label, so looking the crate up must be enough to have it
    // written again.
    as<Crate>(world.objects.within({}, 1)[0])->label = "new";
    world.step(300);
    world.server.shutdown();
  }
  Playground world(folder.path());
  ASSERT_THAT(world.labels(), ElementsAre("new"));
  // One step, although the crate had idled through 650 of them, or 65 s, before the shutdown.
  EXPECT_EQ(as<Crate>(world.objects.entities()[0])->away, 0.1);
}

TEST_F(Storing, DeletingAnAreaTakesItsEntitiesActiveOrNot) {
  Playground world;
  // The crate at 100 lies beyond the 20 nodes kept active, and the one at -10 outside the area
  // deleted below.
  for (const int x : {0, 100, -10}) world.crate({double(x), 0, 0}, std::to_string(x));
  world.step();
  world.server.save();
  world.engine.map.delete_area({{0, 0, 0}, {100, 0, 0}});
  // Would bring back the crate at 100 if its stored data had outlived the deletion.
  world.server.keep_active({{0, 0, 0}, {100, 0, 0}});
  EXPECT_THAT(world.labels(), ElementsAre("-10"));
}

TEST_F(Storing, EntitiesThatCannotBeRestoredWait) {
  {
    Playground world(folder.path());
    world.objects.register_entity<Crate>("t:rare");
    world.objects.spawn("t:rare", {}, "rare");
    world.crate({}, "poison");
    world.server.shutdown();
  }
  {
    Playground world(folder.path());
    EXPECT_THAT(world.take("error"), ElementsAre(HasSubstr("poisoned")));
    EXPECT_THAT(world.labels(), IsEmpty());
    // Saved at the same place as the two that wait, which it must not replace.
    world.crate({}, "plain");
    world.server.shutdown();
  }
  Playground world(folder.path());
  // The constructor has already tried to restore the land without this type, so it is unloaded and
  // activated once more. The poisoned crate fails both times, hence the two errors.
  world.objects.register_entity<Crate>("t:rare");
  world.server.release_and_unload();
  world.activate();
  EXPECT_THAT(world.labels(), ElementsAre("plain", "rare"));
  EXPECT_EQ(world.take("error").size(), 2u);
}

TEST_F(Storing, DamagedDataIsReportedAndLeftAlone) {
  with_database([](Database& database) {
    database.write_block(Database::Layer::entities, {}, "\1\7junk");
    database.write_record("player", "ann", "\1junk");
  });
  for (const bool first : {true, false}) {
    Playground world(folder.path());
    // Stands in the very block whose data is damaged. The second world must restore it, and
    // neither world may overwrite the damaged bytes.
    if (first) world.crate({}, "newcomer");
    EXPECT_THAT(world.labels(), ElementsAre("newcomer"));
    EXPECT_THAT(world.server.join("ann").refusal, HasSubstr("damaged"));
    world.server.shutdown();
    EXPECT_THAT(world.take("error"), ElementsAre(HasSubstr("block (0,0,0)")));
  }
  with_database([](Database& database) {
    EXPECT_EQ(database.read_block(Database::Layer::entities, {}), "\1\7junk");
    EXPECT_EQ(database.read_record("player", "ann"), "\1junk");
  });
}

TEST_F(Storing, APlayerComesBackAsTheyWere) {
  // Quotes and a line break in the text show whether it is stored unchanged.
  const ItemStack pick("t:pick", 1, 77, "a \"b\"\n");
  {
    Playground world(folder.path());
    Player& ann = world.join("ann");
    ann.set_pos({300.25, 4, -2});
    ann.set_look(1, -0.5);
    ann.set_hp(9);
    ann.set_breath(4);
    ann.set_wield_slot(3);
    ann.inventory.set_size("helmet", 2);
    // Slots count from 1, so this is the last of the two.
    ann.inventory.set("helmet", 2, pick);
    world.server.save();
  }
  Playground world(folder.path());
  const Player& ann = world.join("ann");
  EXPECT_EQ(ann.pos(), (Vec3{300.25, 4, -2}));
  EXPECT_EQ(std::tuple(ann.look_yaw(), ann.look_pitch(), ann.hp(), ann.breath(), ann.wield_slot()),
            std::tuple(1, -0.5, 9, 4, 3));
  EXPECT_EQ(ann.inventory.get("helmet", 2), pick);
  EXPECT_EQ(ann.inventory.width("craft"), 3);
}

}  // namespace
}  // namespace hollowdeep
