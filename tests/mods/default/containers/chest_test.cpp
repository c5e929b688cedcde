/*
 * Covers the chests and the separate lid entities that belong to them: how lids appear, turn and
 * vanish, who may open, fill, lock or dig each kind, and what a restart must not lose. The fixture
 * gives an owner, ann, and a stranger, bob, around one spot. Most tests place a chest as ann, move
 * stacks through the open screen and compare the number moved, where 0 means refused.
 */
#include "mods/default/containers/owned_chests.h"
#include "mods/default/forms/node_screen.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

constexpr NodePos kSpot{3, 0, 0};
constexpr const char* kRefusal = "Don't you try to get other people's stuff!";

class Chest : public Test {
 protected:
  // Places the chest as ann, which makes her its owner, and leaves its screen open for the moves
  // that follow.
  void place(const char* chest) {
    ann.place(chest, kSpot.below());
    ann.rightclick(kSpot);
  }
  // Overwrites slot 5 of the player's main list and returns how many items the chest accepted.
  int put(TestPlayer& player, const ItemStack& stack, int slot = 1) {
    player->inventory.set("main", 5, stack);
    return player.move({"main", 5}, node_slot(kSpot, "main", slot));
  }
  // The step keeps two presses from falling into the same step.
  void press(TestPlayer& player, const Fields& fields) {
    player.submit(fields);
    world.step();
  }
  bool digs(TestPlayer& player) {
    player.dig(kSpot);
    return world.node(kSpot) == "air";
  }
  std::vector<std::string> users() { return shared_chest_users(world.meta(kSpot)); }

  // Declared before the players, since members are built in order of declaration and the players
  // join this world. It is kept on disk so that tests can restart it.
  TestWorld world{{.on_disk = true}};
  TestPlayer ann = world.join("ann"), bob = world.join("bob");
};

TEST_F(Chest, TheLidFacesThePlacerAndGoesWithItsChest) {
  // Yaw and pitch in degrees and the quarter turns of the lid. Yaw 180 gives 3, a lid yaw of three
  // quarters of a circle; looking steeply down changes the result, as yaw 90 gives 2 when level
  // and 3 at -80.
  const std::tuple<double, double, int> kCases[] = {{0, 0, 1},   {180, 0, 3}, {90, 0, 2},
                                                    {270, 0, 0}, {0, -80, 2}, {90, -80, 3}};
  for (const auto& [yaw, pitch, dir] : kCases) {
    ann.look(yaw, pitch);
    place("default:chest");
    ASSERT_THAT(world.entities("default:3dchest"), SizeIs(1));
    EXPECT_DOUBLE_EQ(world.entities("default:3dchest")[0]->yaw(), dir * kPi / 2) << yaw << " " << pitch;
    ann.dig(kSpot);
    // The lid goes away only in a step, and the next round expects to find exactly one.
    world.step();
  }
}

TEST_F(Chest, TheLidSwingsPassesClicksOnAndTakesNoDamage) {
  ann.place("default:chest", kSpot.below());
  const Entity& lid = *world.entities("default:3dchest").at(0);
  ann.rightclick(lid);
  world.step(0.2);
  EXPECT_EQ(ann.screen().name, node_form_name("default:3dchest", kSpot));
  EXPECT_EQ(lid.animation.frames, (Vec2{25, 25}));

  ann.close();
  world.step(0.2);
  EXPECT_EQ(lid.animation.frames, (Vec2{1, 1}));
  EXPECT_THAT(world.sounds(), IsSupersetOf({"chestopen", "chestclosed"}));

  ann.wield("zutools:sword_diamond");
  ann.punch(lid);
  EXPECT_THAT(world.entities("default:3dchest"), SizeIs(1));
}

TEST_F(Chest, TheTimerSuppliesTheRightLidAfterFifteenSeconds) {
  world.set(kSpot, "default:chest_locked");
  world.map().start_timer(kSpot, 1);
  // The chest was set without a player, and this lid is of the kind for plain chests. The timer
  // has to replace it by the locked kind, not yet after 14 seconds but within 18.
  world.engine().objects.spawn("default:3dchest", kSpot);
  world.step(14);
  EXPECT_THAT(world.entities("default:3dchest2"), IsEmpty());
  world.step(4);
  EXPECT_THAT(world.entities("default:3dchest"), IsEmpty());
  EXPECT_THAT(world.entities("default:3dchest2"), SizeIs(1));
}

TEST_F(Chest, AnUnlockedDungeonChestLooksWooden) {
  place("default:chest_dungeon");
  const auto look = [&] { return world.entities("default:3dchest5").at(0)->appearance.textures.at(0); };
  world.step(2);
  EXPECT_EQ(look(), "textures_chests_locked_3d.png");
  // The flag is written straight into the metadata, so the lid has to notice it by itself within
  // two seconds.
  world.meta(kSpot).set_int("unlocked", 1);
  world.step(2);
  EXPECT_EQ(look(), "textures_chests_wooden_3d.png");
}

TEST_F(Chest, OneDugInTheLastStepBeforeShutdownStillSpills) {
  place("default:chest");
  put(ann, "default:cobble 7");
  put(ann, "default:dirt 2", 27);
  EXPECT_THAT(world.log_lines(), Contains("ann moves stuff to chest at (3,0,0)"));

  // No step follows the dig, so the spilling is still due when the world shuts down.
  ann.dig(kSpot);
  world.restart();
  world.keep_active(Area::around(kSpot, 2));
  world.step();
  EXPECT_THAT(world.dropped_items(), UnorderedElementsAre("default:chest", "default:cobble 7", "default:dirt 2"));
}

TEST_F(Chest, ALockedOneServesItsOwnerAlone) {
  place("default:chest_locked");
  EXPECT_FALSE(digs(bob));
  EXPECT_EQ(put(ann, "default:cobble 7"), 7);
  EXPECT_THAT(world.log_lines(), Contains("ann put default:cobble in a chest at (3,0,0)"));
  // Not even the owner can dig it while the cobble is inside; at the end, with the chest emptied,
  // she can.
  EXPECT_FALSE(digs(ann));

  bob.rightclick(kSpot);
  // Bob is refused in all three directions: putting in, taking out and moving within the chest.
  EXPECT_EQ(put(bob, "default:dirt", 2), 0);
  EXPECT_EQ(bob.move(node_slot(kSpot, "main"), {"main", 6}), 0);
  EXPECT_EQ(bob.move(node_slot(kSpot, "main"), node_slot(kSpot, "main", 2)), 0);
  // Drops the messages from the refused moves, so that the count below covers only the press and
  // the closing, which must add no second one.
  bob.take_chat();
  press(bob, {{"open", ""}});
  bob.close();
  EXPECT_THAT(bob.take_chat(), Contains(kRefusal).Times(1));

  // The same button locks and unlocks. After the first press the screen has lost its item list,
  // and the second brings the contents back within reach.
  press(ann, {{"open", ""}});
  EXPECT_THAT(ann.screen().text, AllOf(HasSubstr("Unlock"), Not(HasSubstr("main"))));
  press(ann, {{"open", ""}});
  EXPECT_EQ(ann.move(node_slot(kSpot, "main"), {"main", 6}), 7);
  EXPECT_TRUE(digs(ann));
}

TEST_F(Chest, AStoredCooldownDoesNotDeafenIt) {
  place("default:chest_locked");
  world.meta(kSpot).set_int("cooldown", 1);
  world.restart();
  world.join("ann").rightclick(kSpot);
  press(ann, {{"open", ""}});
  EXPECT_EQ(world.meta(kSpot).get_int("locked"), 1);
  EXPECT_EQ(world.meta(kSpot).get_int("cooldown"), 0);
}

TEST_F(Chest, ASharedOneServesThoseWhomItsOwnerLists) {
  place("default:shared_chest");
  bob.rightclick(kSpot);
  EXPECT_EQ(put(bob, "default:dirt"), 0);

  // The empty name is skipped, and bob's attempts to add or remove have no effect even though he
  // is on the list.
  for (const char* user : {"cy", "", "dee", "bob", "eve"}) press(ann, {{"add", ""}, {"user", user}});
  press(bob, {{"add", ""}, {"user", "mal"}});
  press(bob, {{"rem", ""}});
  EXPECT_THAT(users(), ElementsAre("cy", "dee", "bob", "eve"));
  EXPECT_EQ(put(bob, "default:dirt"), 1);
  EXPECT_FALSE(digs(bob));

  // With no row selected, removing takes the first name. After row 2 of dee, bob and eve is
  // selected, it takes bob.
  press(ann, {{"rem", ""}});
  EXPECT_THAT(users(), ElementsAre("dee", "bob", "eve"));
  press(ann, {{"list", "CHG:2"}});
  press(ann, {{"rem", ""}});
  EXPECT_THAT(users(), ElementsAre("dee", "eve"));
  // Only two names are left, so the third press meets an empty list.
  for (int i = 0; i < 3; ++i) press(ann, {{"rem", ""}});
  EXPECT_THAT(users(), IsEmpty());

  world.inventory(kSpot).clear("main");
  // An empty shared chest can be dug by someone who is not on its list; before, the dirt inside
  // prevented it.
  EXPECT_TRUE(digs(bob));
}

TEST_F(Chest, AWormholeShowsEachPlayerTheirOwnListAndBreaksIntoObsidian) {
  place("default:wormhole_chest");
  ann->inventory.set("main", 5, "default:cobble 7");
  EXPECT_EQ(ann.move({"main", 5}, {"wormhole", 27}), 7);
  world.step(2);
  EXPECT_THAT(world.events, Contains(Field(&Event::name, "particles_wormhole.png")));

  world.set(kSpot, "air");
  EXPECT_THAT(world.dropped_items(), ElementsAre(StartsWith("default:obsidian")));
  // The wormhole list belongs to the player's inventory, so breaking the chest neither spills nor
  // loses its contents.
  EXPECT_EQ(ann->inventory.count("wormhole", "default:cobble"), 7);
}

TEST_F(Chest, AMadeUpFormNameChangesNoOtherNode) {
  world.set(kSpot, "default:cobble");
  // Owner, curator and timer give each of the screens' handlers something to act on, so that one
  // that trusted the form's name without checking the node would show up.
  world.meta(kSpot).set("owner", "ann");
  world.meta(kSpot).set("curator", "ann");
  world.map().start_timer(kSpot, 5);
  const NameMap<std::string> before = world.meta(kSpot).fields();

  const Fields fields{{"open", ""},    {"rem", ""},       {"confirm", ""},    {"event_message_eng", "x"},
                      {"proceed", ""}, {"mob_name", "x"}, {"warp_name", "x"}, {"quit", "true"}};
  for (const char* screen :
       {"default:furnace", "default:3dchest2", "default:3dchest3", "eventnode", "spawner", "beacon"}) {
    ann.forge(node_form_name(screen, kSpot), fields);
    EXPECT_EQ(world.meta(kSpot).fields(), before) << screen;
  }
  EXPECT_TRUE(world.map().timer(kSpot));
}

}  // namespace
}  // namespace hollowdeep
