/*
 * Tests the nodes that are set up through a screen and then act by themselves: teleport pads,
 * beacons, spawners, event nodes and the captive Wikki. Ann places and configures a node, which
 * makes her its curator, while bob plays everyone else. Punching switches pads and beacons on and
 * off, time is then stepped, and the effect is read from positions, waypoints, entities or
 * metadata. The Wikki tests at the end build terrain around the origin and check where the rescuer
 * is put and that she comes to no harm.
 */
#include "mods/default/default.h"
#include "mods/default/forms/node_screen.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

// Two air nodes on the ground, far enough apart for a pad at one to lead visibly to the other.
constexpr NodePos kSpot{3, 0, 0}, kOther{-9, 0, 4};

class SpecialNodes : public Test {
 protected:
  // Runs through the whole setup as ann: place the node on the ground, open its screen, submit the
  // fields.
  void set_up(const char* node, NodePos pos, const Fields& fields) {
    ann.place(node, pos.below());
    ann.rightclick(pos);
    ann.submit(fields);
  }
  // The name has to be submitted first; the punch then switches the named beacon on.
  void light_beacon(NodePos pos, const char* name) {
    set_up("default:beacon_off", pos, {{"proceed", ""}, {"warp_name", name}});
    ann.punch(pos);
  }
  // Her HUD starts empty after joining, so waypoints seen later were added anew.
  void rejoin() {
    ann.leave();
    world.join("ann");
  }
  // Reads the names from the HUD itself and not from the stored table, so it shows what the player
  // really sees.
  std::vector<std::string> waypoints() const {
    std::vector<std::string> names;
    for (const auto& [id, element] : ann->hud.elements())
      if (element.kind == HudElement::Kind::waypoint) names.push_back(element.name);
    return names;
  }

  TestWorld world{{.on_disk = true}};
  TestPlayer ann = world.join("ann"), bob = world.join("bob");
};

TEST_F(SpecialNodes, APadCarriesWhoeverStaysOnItOnceItsCuratorHasSwitchedItOn) {
  ann.place("default:teleport", kOther.below());
  set_up("default:teleport", kSpot, {{"proceed", ""}});
  // Bob is not the curator: his punch doesn't switch the pad on, and his click opens no screen.
  bob.punch(kSpot);
  bob.rightclick(kSpot);
  EXPECT_EQ(bob.screen().name, "");
  bob.go_to(kSpot);
  // Longer than a switched-on pad needs, which proves that the pad is still off.
  world.step(3);
  EXPECT_EQ(node_at(bob->pos()), kSpot);

  ann.punch(kSpot);
  // The pad carries him somewhere between 1.5 and 2.5 seconds after it is switched on; moving him
  // at once would be a mistake too.
  world.step(1.5);
  EXPECT_EQ(node_at(bob->pos()), kSpot);
  world.step(1);
  EXPECT_EQ(node_at(bob->pos()), kOther);
}

TEST_F(SpecialNodes, APadHoldsItsBlockWhileItIsOnAndIsForgottenWhenDug) {
  ann.place("default:teleport", kSpot.below());
  ann.punch(kSpot);
  world.restart();
  // Nobody has joined since the restart, so only the pad can be keeping its block active.
  world.step();
  EXPECT_TRUE(world.map().is_active(kSpot));

  world.join("ann").punch(kSpot);  // off; the dig's own punch switches it on again
  ann.dig(kSpot);
  ann.leave();
  world.step();
  // With the pad gone and no player near, nothing may hold the block any longer.
  world.unload();
  EXPECT_FALSE(world.map().is_active(kSpot));
  EXPECT_THAT(world.default_().teleport_pads["ann"], IsEmpty());
}

TEST_F(SpecialNodes, APadTakesOnlyOwnPadsAsTargetsAndAnyTextAsItsName) {
  const std::string name = "a,b];button[0,0;1,1;x;y";
  bob.place("default:teleport", kOther.below());
  set_up("default:teleport", kSpot, {{"proceed", ""}, {"teleport_pad_name", name}});
  EXPECT_EQ(world.default_().teleport_pads["ann"].at(0).i, name);

  ann.rightclick(kSpot);
  // One button means that the button written into the pad's name has stayed plain text.
  EXPECT_THAT(read_form(ann.screen().text).buttons, SizeIs(1));
  // Names bob's pad, which ann's screen doesn't offer. The target stays at the pad's own position.
  ann.submit({{"proceed", ""}, {"teleports", "(-9 0 4): "}});
  EXPECT_EQ(world.meta(kSpot).get("teleports_to"), "(3,0,0)");
}

TEST_F(SpecialNodes, ABeaconsWaypointSurvivesARestartAndItsNameIsTaken) {
  light_beacon(kSpot, "home");
  EXPECT_THAT(waypoints(), ElementsAre("home"));
  set_up("default:beacon_off", kOther, {{"proceed", ""}, {"warp_name", "home"}});
  world.step();
  // The second beacon gets an error screen in place of the name, and its infotext stays empty.
  EXPECT_EQ(ann.screen().name, "name_in_use");
  EXPECT_EQ(world.meta(kOther).get("infotext"), "");

  world.restart();
  world.join("ann");
  // The waypoint is not there at the moment of joining but is put back within this time.
  world.step(5);
  EXPECT_THAT(waypoints(), ElementsAre("home"));
  ann.punch(kSpot);
  EXPECT_THAT(waypoints(), IsEmpty());
}

// Whatever a player types is held to what its use needs, and a longer text is refused where it comes in, not kept.
TEST_F(SpecialNodes, TextsLongerThanTheirUseAreRefusedWithAWord) {
  // For each limit there is one text that just fits and one that is a single letter too long.
  const std::string name(64, 'n'), longer_name(65, 'n'), field(4096, 'f'), longer_field(4097, 'f');
  set_up("default:beacon_off", kSpot, {{"proceed", ""}, {"warp_name", longer_name}});
  EXPECT_EQ(world.meta(kSpot).get("infotext"), "");
  EXPECT_THAT(ann.take_chat(), Contains(HasSubstr("a name may have at most 64 letters")));
  // The general limit for fields is applied before the one for names, so just one message comes,
  // about the field.
  ann.forge(node_form_name("beacon", kSpot), {{"warp_name", std::string(1 << 20, 'A')}});
  EXPECT_EQ(world.meta(kSpot).get("infotext"), "");
  EXPECT_THAT(ann.take_chat(), ElementsAre(HasSubstr("a field may have at most 4096 letters")));
  set_up("default:beacon_off", kSpot, {{"proceed", ""}, {"warp_name", name}});
  EXPECT_EQ(world.meta(kSpot).get("infotext"), name);

  ann.place("default:sign_wall", kOther.below());
  ann.rightclick(kOther);
  ann.submit({{"text", field}});
  ann.rightclick(kOther);
  ann.submit({{"text", longer_field}});
  EXPECT_EQ(world.meta(kOther).get("text"), field);
  EXPECT_THAT(ann.take_chat(), Contains(HasSubstr("a field may have at most 4096 letters")));
  ann.rightclick(kOther);
  // Counting letters by their first bytes would find none here, so the limit must also hold for
  // such bytes. The text saved before stays.
  ann.submit({{"text", std::string(1 << 20, '\x80')}});  // bytes that continue no letter
  EXPECT_EQ(world.meta(kOther).get("text"), field);
  EXPECT_THAT(ann.take_chat(), Contains(HasSubstr("a field may have at most 4096 letters")));

  const std::string line(500, 'c');
  // Without this privilege the command would be refused for another reason than the length of the
  // name.
  ann.grant("home");
  bob.take_chat();
  ann.say(line + "c");
  ann.say(std::string(1 << 20, '\xBF'));
  ann.say("/sethome " + longer_name);
  // Neither the refused lines nor the command reach other players; each gives ann one message.
  EXPECT_THAT(bob.take_chat(), IsEmpty());
  EXPECT_THAT(ann.take_chat(), ElementsAre(HasSubstr("a chat line may have at most 500 letters"),
                                           HasSubstr("a chat line may have at most 500 letters"),
                                           HasSubstr("a home's name may have at most 64 letters")));
  ann.say(line);
  EXPECT_THAT(bob.take_chat(), ElementsAre("<ann> " + line));
}

// A mob's kind and a player's name are names too.
TEST_F(SpecialNodes, EveryScreenThatKeepsANameRefusesOneLongerThan64) {
  // Lists for each screen the field for the name, the button that submits it and the metadata key
  // where it ends up.
  const struct {
    const char *node, *field, *button, *key;
    NodePos pos;
  } kScreens[] = {
      {"default:spawner", "mob_name", "proceed", "mob_to_spawn", kSpot},
      {"default:shared_chest", "user", "add", "shared", kOther},
  };
  // The two names use different letters, so an l in the metadata would betray even a shortened
  // piece of the refused one.
  const std::string name(64, 'n'), longer_name(65, 'l');
  for (const auto& screen : kScreens) {
    SCOPED_TRACE(screen.node);
    set_up(screen.node, screen.pos, {{screen.button, ""}, {screen.field, longer_name}});
    EXPECT_THAT(world.meta(screen.pos).get(screen.key), Not(HasSubstr("l")));
    EXPECT_THAT(ann.take_chat(), Contains(HasSubstr("a name may have at most 64 letters")));
    world.step();
    ann.rightclick(screen.pos);
    ann.submit({{screen.button, ""}, {screen.field, name}});
    EXPECT_THAT(world.meta(screen.pos).get(screen.key), HasSubstr(name));
  }
}

TEST_F(SpecialNodes, AnIdFromAnEarlierVisitRemovesNothingAndDoublesNothing) {
  light_beacon(kSpot, "home");
  rejoin();
  const int unrelated = ann->hud.add({.name = "unrelated"});
  // Imitates an id stored during an earlier visit that now belongs to some other element of the
  // new HUD.
  world.default_().warps["ann"]["home"] = unrelated;
  ann.punch(kSpot);
  // The first punch switches the beacon off, the second on again. Removing by the stored id alone
  // would take the unrelated element away.
  ann.punch(kSpot);
  world.step(5);
  EXPECT_TRUE(ann->hud.find(unrelated));
  EXPECT_THAT(waypoints(), ElementsAre("home"));
}

TEST_F(SpecialNodes, AJoinTakesTheNameFromADarkBeaconOnly) {
  light_beacon(kSpot, "dark");
  light_beacon(kOther, "replaced");
  // Bob can darken ann's beacon. That one loses its name when she joins again, and so does the
  // beacon that was replaced by a chest.
  bob.punch(kSpot);
  world.set(kOther, "default:chest");
  rejoin();
  world.step(5);
  EXPECT_THAT(world.default_().warps["ann"], IsEmpty());
  EXPECT_EQ(world.meta(kSpot).get("infotext"), "");
  // The name is forgotten, but the infotext at that position now belongs to the chest and must not
  // be cleared.
  EXPECT_EQ(world.meta(kOther).get("infotext"), "Chest");
}

TEST_F(SpecialNodes, ASpawnerKeepsFiveWeakMobsButOnlyOnADungeonNode) {
  Objects& objects = world.engine().objects;
  struct Dummy : Entity {
    // More than a spawned mob may keep, so that the weakening is visible below.
    Dummy() { set_hp(20); }
  };
  objects.register_entity<Dummy>("rodi:dummy");
  // Stands in for the mob service, so the spawner's requests end up as dummies that can be
  // counted.
  world.default_().services.spawn_mob = [&](Vec3 pos, std::string_view name) { return objects.spawn(name, pos); };
  set_up("default:spawner", kSpot, {{"proceed", ""}, {"mob_name", "dummy"}});
  // Bob is not the curator; if this were accepted, the spawner would be set to another mob.
  bob.forge(node_form_name("spawner", kSpot), {{"proceed", ""}, {"mob_name", "cow"}});
  world.step(20);
  // The ground under the spawner is no dungeon node yet, so nothing may come.
  EXPECT_THAT(world.entities("rodi:dummy"), IsEmpty());

  world.set(kSpot.below(), "default:start_dungeon_floor");
  for (int i = 0; i < 3; ++i) objects.spawn("rodi:dummy", kOther);
  world.step(60);
  // The three dummies spawned by hand count towards the five, so the spawner doesn't add five of
  // its own.
  EXPECT_EQ(world.entities("rodi:dummy").size(), 5u);
  for (const Entity* mob : world.entities("rodi:dummy")) EXPECT_EQ(mob->hp(), 1);
}

TEST_F(SpecialNodes, AnEventNodeShowsItsNoteOnceForEachApproach) {
  set_up("default:event_node_inv", kSpot, {{"confirm", ""}, {"event_message_eng", "Hi, #username#; [run]"}});
  // Puts bob at that distance, waits and returns the text of the note, or nothing if no note was
  // opened. The screen is copied before closing, since closing empties it.
  const auto shown_at = [&](double away) {
    bob.go_to({kSpot.x + away, -0.5, 0});
    world.step(2);
    const OpenForm screen = bob.screen();
    bob.close();
    return screen.name.starts_with("eventtriggered_") ? screen.text : "";
  };
  // The placeholder is replaced by the visitor's name, and the result is escaped because it
  // contains form syntax.
  EXPECT_THAT(shown_at(1), HasSubstr(escape_form_text("Hi, bob; [run]")));
  // Staying at 1 shows nothing new, and going to 3 is not far enough to count as leaving, since
  // the return to 1 stays silent. Only after 5 does the note come again.
  for (const double away : {1, 3, 1, 5}) EXPECT_EQ(shown_at(away), "") << away;
  EXPECT_NE(shown_at(1), "");
}

TEST_F(SpecialNodes, WikkiTakesHerRescuerToTheOriginAndThanksThem) {
  // Raises the surface at the origin to y 8, so she has to arrive at y 10, two nodes above it.
  world.set({0, 8, 0}, "default:stone");
  world.set(kOther, "default:wikki");
  ann.go_to(kOther.above(2));
  EXPECT_THAT(ann->inventory_form, Not(HasSubstr("summon")));
  ann.rightclick(kOther);
  EXPECT_EQ(ann->pos(), (Vec3{0, 10, 0}));
  EXPECT_EQ(ann.screen().name, "wikki_saved");
  EXPECT_THAT(ann->inventory_form, HasSubstr("summon")) << "her thanks point to the new button";

  rejoin();
  EXPECT_THAT(ann->inventory_form, HasSubstr("summon"));
}

// Wherever the surface of the origin's column lies, she is brought two nodes over it and comes down unhurt; where the
// column is open as deep as anyone looks, the drop costs nothing either. Only that drop is forgiven. Where she would
// come to rest hurt there (in lava or fire, on a cactus, at the bottom of a sea), she is brought over the nearest
// column around it where she would not.
TEST(Wikki, BringsHerRescuerUpToTheSurfaceAboveTheOriginUnhurt) {
  // A way to build the ground around the origin and the position expected right after the click,
  // before any falling.
  const struct {
    std::string_view name;
    std::function<void(TestWorld&)> lay;
    Vec3 placed;  // her feet
  } kColumns[] = {
      {"a flat world", [](TestWorld&) {}, {0, 1, 0}},
      {"low land",
       [](TestWorld& world) {
         world.fill({{-2, 0, -2}, {2, 3, 2}}, "default:stone");
       },
       {0, 5, 0}},
      {"a pool she stands in",
       [](TestWorld& world) {
         world.fill({{-3, -1, -3}, {3, -1, 3}}, "default:liquid_water_source");
       },
       {0, 1, 0}},
      {"the sea",
       [](TestWorld& world) {
         // Eight nodes deep and reaching to x -3, so x -4 is the nearest column with dry ground.
         world.fill({{-3, -8, -3}, {3, -1, 3}}, "default:liquid_water_source");
       },
       {-4, 1, 0}},
      {"a lava pool",
       [](TestWorld& world) {
         world.fill({{-2, -3, -2}, {2, -1, 2}}, "default:liquid_lava_source");
       },
       {-3, 1, 0}},
      {"a flame",
       [](TestWorld& world) {
         world.set({0, 0, 0}, "fire:flame_normal");
       },
       {-1, 1, 0}},
      {"a cactus",
       [](TestWorld& world) {
         world.fill({{0, 0, 0}, {0, 1, 0}}, "default:cactus");
       },
       {-1, 1, 0}},
      {"lava all around, and a cliff higher than the search beside it",
       [](TestWorld& world) {
         // The lava ends at x -8 in the west but at x 5 in the east, where the cliff takes the
         // place of its last three columns. That makes x 6 the nearest column that will do.
         world.fill({{-8, -3, -8}, {5, -1, 8}}, "default:liquid_lava_source");
         world.fill({{3, -1, -8}, {5, 25, 8}}, "default:stone");
       },
       {6, 1, 0}},  // neither in the cliff nor on its top, far above the origin's surface
      {"lava all around, and another's sealed tower beside it",
       [](TestWorld& world) {
         world.fill({{-8, -3, -8}, {6, -1, 8}}, "default:liquid_lava_source");
         world.fill({{2, -1, -3}, {6, 25, 3}}, "default:obsidian");
         world.fill({{3, 0, -2}, {5, 24, 2}}, "air");
       },
       {7, 1, 0}},  // neither in its wall nor in it
      {"a tower through the old search",
       [](TestWorld& world) {
         world.fill({{0, 0, 0}, {0, 40, 0}}, "default:stone");
       },
       {0, 42, 0}},
      {"another's sealed room in a tower, over the old search",
       [](TestWorld& world) {
         world.fill({{-3, 0, -3}, {3, 40, 3}}, "default:obsidian");
         world.fill({{-2, 26, -2}, {2, 28, 2}}, "air");
       },
       {0, 42, 0}},  // on the tower, not in the room
      {"a shaft to the bottom of the search",
       [](TestWorld& world) {
         world.fill({{-1, -200, -1}, {1, -1, 1}}, "air");
       },
       {0, 17, 0}},
      // Webs on the floor of a pit deeper than the search: what she falls from the webs on costs nothing.
      {"a pit with webs on its floor",
       [](TestWorld& world) {
         // The topmost webs lie at y -19 and count as the surface, so she arrives at -17.
         world.fill({{-1, -20, -1}, {1, -1, 1}}, "air");
         world.fill({{-1, -20, -1}, {1, -19, 1}}, "default:cobweb");
       },
       {0, -17, 0}},
      // Her drop is measured again from the torch on: down the shaft under it, she would die.
      {"a flame, and beside it a torch over a deep shaft",
       [](TestWorld& world) {
         world.set({0, 0, 0}, "fire:flame_normal");
         world.fill({{-1, -30, 0}, {-1, -1, 0}}, "air");
         // A flame alone sends her to x -1, as above. The shaft rules that column out and the next
         // choice is z -1.
         world.set({-1, -1, 0}, "default:torch");
       },
       {0, 1, -1}},
  };
  for (const auto& column : kColumns) {
    // With 3 points left even a short hard fall would show, while 20 is a player in full health.
    for (const int hp : {20, 3}) {
      // The check that sends players back from the deep would fetch her out of the shaft.
      TestWorld world({.settings = {{"enable_damage", "true"}}, .without = {"exploration"}});
      auto ann = world.join("ann");
      column.lay(world);
      world.set({-9, 0, 4}, "default:wikki");
      ann.go_to({-9, 2, 4});
      ann->set_hp(hp);
      ann.rightclick({-9, 0, 4});
      EXPECT_EQ(ann->pos(), column.placed) << column.name;
      EXPECT_EQ(ann.screen().name, "wikki_saved") << column.name;
      EXPECT_TRUE(world.default_().got_wikki.has("ann")) << column.name;
      world.step(30);

      // After 30 seconds she may still be falling down the deepest shaft, which is what the second
      // condition allows for.
      EXPECT_TRUE(ann->on_ground() || ann->pos().y < 0) << column.name;
      EXPECT_EQ(ann->breath(), Player::kMaxBreath) << column.name;
      EXPECT_GE(ann->hp(), hp) << column.name << ", " << hp;
      // Health grows back with time, so the number alone could hide an injury; the log would still
      // hold it.
      for (const std::string& line : world.log_lines()) EXPECT_THAT(line, Not(HasSubstr("got damaged"))) << column.name;

      // Once she has landed, the forgiveness is used up, and an ordinary fall from y 12 must hurt
      // again.
      ann.go_to({20, 12, 20});
      world.step(3);
      EXPECT_THAT(world.log_lines(), Contains(StartsWith("ann got damaged:"))) << column.name << ", a fall of her own";
    }
  }
}

// Where no ground near the origin lets her come to rest unhurt, she is not rescued: she stays where she is, unhurt, and
// is told why, rather than being set into the lava.
TEST(Wikki, LeavesHerRescuerWhereSheIsWhereNothingNearTheOriginIsSafe) {
  const struct {
    std::string_view name;
    std::function<void(TestWorld&)> lay;
  } kOrigins[] = {
      {"lava all around",
       [](TestWorld& world) {
         world.fill({{-8, -3, -8}, {8, -1, 8}}, "default:liquid_lava_source");
       }},
      {"another's sealed room in a tower, around the old search",  // its floor is what is found first
       [](TestWorld& world) {
         // Solid up to y 45 with a closed room around the origin's column, and nine nodes wide to
         // each side, so no column nearby leads to open ground.
         world.fill({{-9, 0, -9}, {9, 45, 9}}, "default:obsidian");
         world.fill({{-2, 23, -2}, {2, 27, 2}}, "air");
       }},
  };
  for (const auto& origin : kOrigins) {
    TestWorld world({.settings = {{"enable_damage", "true"}}});
    auto ann = world.join("ann");
    origin.lay(world);
    // Stands outside both structures, so that ann can reach her.
    world.set({-12, 0, 4}, "default:wikki");
    ann.go_to({-12, 2, 4});
    const Vec3 before = ann->pos();
    ann.rightclick({-12, 0, 4});
    EXPECT_EQ(ann->pos(), before) << origin.name;
    EXPECT_NE(ann.screen().name, "wikki_saved") << origin.name;
    // A failed rescue must not be recorded, or ann would have the reward without having been
    // moved.
    EXPECT_FALSE(world.default_().got_wikki.has("ann")) << origin.name;
    EXPECT_FALSE(ann->quiet_outcome.empty()) << origin.name;
    world.step(5);
    // The wait gives any harm time to show before her health is compared with the full value.
    EXPECT_EQ(ann->hp(), Player::kMaxHp) << origin.name;
  }
}

}  // namespace
}  // namespace hollowdeep
