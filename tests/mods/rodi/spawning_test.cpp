/*
 * Checks the ways in which a mob enters the world: by egg, by command, through the spawner slot,
 * by a spawn rule and from stored data. The rule tests build a fresh world for each case and
 * change one passing rule, so that a refusal can be put down to that change. The storing tests
 * write mobs out and read them back, or feed in text that no mob would have written.
 */
#include "mods/rodi/gear.h"
#include "mods/rodi/spawn_rules.h"
#include "tests/mods/rodi/mob_world.h"

namespace hollowdeep::rodi {
namespace {

using namespace testing;

TEST(MobSpawning, EggsCommandsAndTheSpawnerSlotHandOutIds) {
  MobWorld world;
  EXPECT_THAT(world.rodi().defs, SizeIs(18));
  EXPECT_THAT(world.rodi().registered_mobs, SizeIs(14));
  EXPECT_EQ(world.engine().items.find("rodi:water_elemental")->description, "Water_elemental spawn egg");

  world.ann.place("rodi:sheep 2", {3, -1, 0});
  EXPECT_EQ(world.first("sheep").pos(), (Vec3{3, 0, 0}));
  world.ann.rightclick(world.first("sheep"));
  EXPECT_EQ(world.ann.count("rodi:sheep"), 1);

  world.ann.say("/mob lamb");
  EXPECT_EQ(world.count("lamb"), 0);
  world.ann.grant("server");
  world.ann.say("/mob dragon");
  world.ann.say("/mob");
  EXPECT_EQ(world.first("zombie").pos(), (Vec3{3, 1.5, 0}));
  // Numbers are handed out in order of appearance: the sheep has 1, the zombie 2 and the pig 3.
  // The refused lamb therefore took no number, and the two commands after it made one mob between
  // them.
  EXPECT_EQ(wearer_key(*world.default_().services.spawn_mob({9, 1, 0}, "rodi:pig")), "rodi_3");

  world.ann.say("/nv 0.5");
  EXPECT_EQ(world.ann->sky.day_night_ratio, 0.5);
  world.ann.say("/nv");
  EXPECT_EQ(world.ann->sky.day_night_ratio, std::nullopt);
}

TEST(MobSpawning, ARuleMakesAMobOnlyWhereEveryTestPasses) {
  const std::tuple<const char*, std::function<void(SpawnRule&)>, bool> cases[] = {
      {"plain", [](SpawnRule&) {}, true},
      {"crowded", [](SpawnRule& rule) { rule.aocnt = 0; }, false},
      {"cramped", [](SpawnRule& rule) { rule.room = 28; }, false},
      {"too bright", [](SpawnRule& rule) { rule.light = 8; }, false},
      {"too dark", [](SpawnRule& rule) { rule.light_min = 16; }, false},
      {"too high", [](SpawnRule& rule) { rule.height = -3; }, false},
      {"by night",
       [](SpawnRule& rule) {
         // The window starts later than it ends, so it runs across midnight, from 0.7 through 0 to
         // 0.3. The clock stands at 0.5, outside it.
         rule.time = {0.7, 0.3};
       },
       false},
      {"underground",
       [](SpawnRule& rule) {
         // This time window and this height each stop the rule in the cases above; with
         // underground set, neither does.
         rule.time = {0.7, 0.3}, rule.height = -3, rule.underground = true;
       },
       true},
      {"refused", [](SpawnRule& rule) { rule.spawn_func = [](NodePos, Node) { return false; }; }, false},
      {"switched off", [](SpawnRule& rule) { rule.name = "rodi:zombie"; }, false},
  };
  for (const auto& [label, change, spawns] : cases) {
    MobWorld world;
    world.engine().clock.set_time_of_day(0.5);
    // A pit of 3 by 3, two deep. With the open layer above it that makes 27 free cells over the
    // obsidian, one short of the 28 in the cramped case.
    world.fill({{9, -2, -1}, {11, -1, 1}}, "air");
    world.set({10, -3, 0}, "default:obsidian");
    SpawnRule rule{"rodi:moon_elemental", {"default:obsidian"}, 27, 15, 5, 1, 1, -2};
    // The last case fails through a setting, not a field: under the name of the zombie the rule
    // falls under zombie_spawn, which MobWorld has set to false.
    change(rule);
    register_spawn(world.rodi(), rule);

    ASSERT_EQ(world.step_until(21, [&] { return !world.entities(rule.name).empty(); }), spawns) << label;
    if (!spawns) continue;
    EXPECT_EQ(world.entities(rule.name)[0]->pos(), (Vec3{10, -1, 0}));
  }
}

TEST(MobSpawning, TheUndeadComeAtNightAndAnimalsByDay) {
  // MobWorld fills in "false" with try_emplace, which leaves a setting that is already there
  // alone, so these two kinds may appear.
  MobWorld world({.settings = {{"zombie_spawn", "true"}, {"skeleton_spawn", "true"}, {"enable_damage", "false"}}});
  world.nightfall();
  world.fill({{-30, -1, -30}, {0, -1, 30}}, "default:prairie_dirt");
  world.step(21);
  EXPECT_GT(world.count("skeleton"), 0);
  EXPECT_GT(world.count("zombie"), 0);
  for (Entity* entity : world.engine().objects.entities()) entity->remove();

  world.engine().clock.set_time_of_day(0.5);
  world.step(20);
  EXPECT_EQ(world.count("skeleton") + world.count("zombie"), 0);
  EXPECT_GT(world.count("sheep") + world.count("cow") + world.count("chicken"), 0);
}

TEST(MobGear, AboutOneSlotInElevenIsFilled) {
  Random random(1);
  const std::vector<std::string> materials{"iron", "mud"};
  NameMap<int> boots;
  // One slot in eleven of 2200 is 200, shared by two materials, so about 100 each. The spread of
  // such a count is near 10, and the bounds allow three times that. The fixed seed makes the
  // outcome repeatable.
  for (int draw = 0; draw < 2200; ++draw) ++boots[pick_rnd_armour(random, materials).boots];
  const auto about_100 = AllOf(Gt(70), Lt(130));
  EXPECT_THAT(boots,
              ElementsAre(Key(""), Pair("zuarmour:boots_iron", about_100), Pair("zuarmour:boots_mud", about_100)));
}

TEST(MobStoring, MobsComeBackAsTheyWereButWaitForNothing) {
  MobWorld world({.on_disk = true});
  world.nightfall();
  randomize(world.spawn("skeleton", 25), {"", "zuarmour:armour_iron", "", ""});
  Mob& sheep = world.spawn("sheep", 3);
  sheep.colour = 0;
  world.step(0.6);
  world.ann.punch(sheep);
  world.step();
  // Copied out, because the reference to the sheep does not outlive the restart.
  const int hp = sheep.hp();
  EXPECT_THAT(sheep.static_data(), Not(HasSubstr("mob_type")));

  world.restart();
  world.join("ann");
  world.step();

  const Mob& restored = world.first("sheep");
  EXPECT_EQ(restored.hp(), hp);
  EXPECT_EQ(restored.number, 2);
  EXPECT_FALSE(restored.busy || restored.fleeing || restored.state == State::run);
  EXPECT_THAT(restored.appearance.textures, ElementsAre(HasSubstr("overlay_0.png")));

  EXPECT_LT(world.first("skeleton").armour_groups["fleshy"], 100);
  // The skeleton was spawned first and so has number 1, which names its inventory.
  const Inventory& gear = *world.engine().detached.find("rodi_1");
  EXPECT_EQ(gear.get("armour", 1).name, "zuarmour:armour_iron");
  EXPECT_EQ(gear.get("main", 1).name, "throwing:bow_wood");
  EXPECT_EQ(world.spawn("pig", 9).number, 1);
}

TEST(MobStoring, OddDataIsSurvivedAndAnExpiredMobIsNotRestored) {
  MobWorld world;
  // A sheep with 0.5 left is not restored unless it is tamed, and one with 1.5 is. Text that
  // cannot be read, or values out of range, still give a sheep.
  const std::pair<const char*, bool> cases[] = {{"junk", true},
                                                {"return {state = 99, mob_type = -4, colour = 1e9, food = 'x'}", true},
                                                {"return {lifetimer = 0.5}", false},
                                                {"return {lifetimer = 0.5, tamed = true}", true},
                                                {"return {lifetimer = 1.5}", true}};
  for (const auto& [data, stays] : cases)
    EXPECT_EQ(world.engine().objects.spawn("rodi:sheep", {5, 0, 0}, data) != nullptr, stays) << data;
  // Lets the sheep made from odd values act, since a bad state or colour might do its harm only
  // then.
  world.step(1);
}

}  // namespace
}  // namespace hollowdeep::rodi
