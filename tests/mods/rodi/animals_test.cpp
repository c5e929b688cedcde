/*
 * Drives single mobs through a small world with one player, ann, who feeds, dyes, shears, milks or
 * punches them, and checks the outcome after the world has been stepped. Movement, breeding,
 * produce and the light of an elemental are covered. Delays are pinned by checking just before and
 * just after they run out, and some fields are set directly to bring a state about sooner. A
 * restart replaces the loaded mobs, so tests that use one look them up again afterwards.
 */
#include "mods/rodi/colours.h"
#include "mods/rodi/movement.h"
#include "tests/mods/rodi/mob_world.h"

namespace hollowdeep::rodi {
namespace {

using namespace testing;

TEST(Animals, WanderOnFlatGroundWithoutHopping) {
  for (const char* kind : {"sheep", "lamb", "cow", "pig", "chicken", "cattle", "piglet", "chick"}) {
    MobWorld world;
    Mob& mob = world.spawn(kind, 4);
    const Vec3 start = mob.pos();
    EXPECT_FALSE(world.step_until(20, [&] { return mob.pos().y > start.y + 0.01; })) << kind;
    EXPECT_NE(mob.pos(), start) << kind;
  }
}

TEST(Animals, FollowBaitUpAStepButNotOverAWallAndKeepFollowing) {
  // Ann stands on the platform's top: height 1 fills only y = 0 and puts her at 0.5, height 2
  // fills y = 0 and 1 and puts her at 1.5. The sheep has arrived once its x is below 1, which
  // takes it onto the platform.
  for (const auto& [height, arrives] : {std::pair{1, true}, {2, false}}) {
    MobWorld world;
    world.fill({{-9, 0, -9}, {1, height - 1, 9}}, "default:stone");
    world.ann.go_to({0, height - 0.5, 0});
    world.ann.wield("farming:wheat");
    Mob& sheep = world.spawn("sheep", 4);
    world.step(1);
    // The bait is put away after the sheep has noticed it, so reaching the low platform also
    // proves that it goes on following an empty hand.
    world.ann.wield({});
    EXPECT_EQ(world.step_until(10, [&] { return sheep.pos().x < 1; }), arrives) << height;
  }
}

TEST(Animals, RunTheWayTheirAttackerLooksAndThenWalkAgain) {
  MobWorld world;
  Mob& cow = world.spawn("cow", 2);
  world.ann.punch(cow);
  // The cow is knocked along +x and upwards in the same call, before any step; z stays 0 because
  // ann looks straight along x.
  EXPECT_EQ(cow.velocity(), (Vec3{3, 3, 0}));
  EXPECT_TRUE(world.default_().statuses[*world.ann].atack);

  world.step(5);
  // Still running 5 after the punch and calm by 12, so the flight must end somewhere between the
  // two.
  EXPECT_EQ(cow.state, State::run);
  EXPECT_GT(cow.pos().x, 6);
  world.step(7);
  EXPECT_THAT(cow.state, AnyOf(State::walk, State::stand));
}

TEST(Animals, StopRunningWhenTheFlightEndsInAJump) {
  MobWorld world;
  Mob& cow = world.spawn("cow", 2);
  cow.state = State::run;
  jump(cow);
  world.step(0.6);
  EXPECT_EQ(cow.state, State::walk);
}

TEST(Animals, BreedAndTheYoungGrowsUpEvenAfterBeingStored) {
  MobWorld world({.on_disk = true});
  Mob &ewe = world.spawn("sheep", 2), &ram = world.spawn("sheep", 4);
  world.ann.wield("farming:wheat 3");
  world.ann.rightclick(ewe);
  world.ann.rightclick(ram);
  EXPECT_EQ(world.ann.count("farming:wheat"), 1);

  // The birth falls between 6.9 and 7.3 after the second feeding; both parents must be released by
  // then, or they could not pair again.
  world.step(6.9);
  EXPECT_EQ(world.count("lamb"), 0);
  world.step(0.4);
  ASSERT_EQ(world.count("lamb"), 1);
  EXPECT_FALSE(ewe.horny || ram.horny || ewe.lover || ram.lover);

  Mob& lamb = world.first("lamb");
  EXPECT_EQ(lamb.mother, ewe.id());
  // After the restart the lamb with a mother becomes the third sheep, while the motherless one
  // stays a lamb although its child value is lower.
  lamb.child = 2;
  lamb.colour = 4;
  world.spawn("lamb", -5).child = 1;  // it has no mother
  world.restart();
  world.join("ann");
  world.step(4);

  ASSERT_EQ(world.count("sheep"), 3);
  EXPECT_EQ(world.count("lamb"), 1);
  // The grown lamb is expected last in the list; its number and colour show that growing up keeps
  // what was stored with the young one.
  const Mob& adult = *as<Mob>(world.entities("rodi:sheep").back());
  EXPECT_EQ(adult.number, 3);
  EXPECT_EQ(adult.colour, 4);
}

// The birth is a delayed call, which is not stored, so a pair stored before it must be free to find each other again.
TEST(Animals, APairStoredBeforeTheBirthCanStillBreed) {
  MobWorld world({.on_disk = true});
  world.fill({{0, 0, -2}, {6, 1, 2}}, "default:stone");  // a pen keeps them within reach of each other
  world.fill({{1, 0, -1}, {5, 1, 1}}, "air");
  // The sheep are looked up on each call because the restart invalidates earlier references. Lambs
  // are a different entity, so two wheat are enough for the two adults even after a birth.
  const auto feed_both = [&] {
    world.ann.wield("farming:wheat 2");
    for (Entity* sheep : world.entities("rodi:sheep")) world.ann.rightclick(*sheep);
  };
  world.spawn("sheep", 2);
  world.spawn("sheep", 4);
  feed_both();
  // Long enough for the pair to meet but well short of the birth, so the restart drops the pending
  // call.
  world.step(1);
  world.restart();
  world.join("ann");

  // Nobody feeds them again before this step, so the first lamb depends on their readiness having
  // been stored.
  world.step(8);
  EXPECT_EQ(world.count("lamb"), 1);
  world.step(30);
  feed_both();
  world.step(8);
  EXPECT_EQ(world.count("lamb"), 2);
}

// Growing up puts a wider adult where the young one stood, maybe into the wall.
TEST(Animals, StayInAPenThatTheyStandHalfIn) {
  MobWorld world;
  world.fill({{-6, 0, -6}, {6, 1, 6}}, "default:stone");
  world.fill({{-5, 0, -5}, {5, 1, 5}}, "air");
  // The pen's open nodes run from -5 to 5 and its wall faces lie at 5.5, so a centre at 5.13
  // leaves only 0.37 to the wall. The spots cover all four sides and two opposite kinds of corner.
  constexpr std::pair<double, double> kSpots[] = {{5.13, 0},     {-5.13, 0}, {0, 5.1},   {0, -5.1}, {5.13, 5.1},
                                                  {-5.13, -5.1}, {5.13, -3}, {-5.13, 3}, {2, 5.1},  {-5.13, 5.1}};
  for (const auto& [x, z] : kSpots) world.spawn("sheep", x, z);
  world.step(180);
  for (const Entity* sheep : world.entities("rodi:sheep")) {
    EXPECT_LT(std::abs(sheep->pos().x), 5.5) << sheep->pos().z;
    EXPECT_LT(std::abs(sheep->pos().z), 5.5) << sheep->pos().x;
  }
}

TEST(Animals, ReadinessToBreedWearsOff) {
  MobWorld world;
  Mob& cow = world.spawn("cow", 2);
  world.ann.wield("farming:wheat");
  world.ann.rightclick(cow);
  world.step(29);
  EXPECT_TRUE(cow.horny);
  world.step(2);
  EXPECT_FALSE(cow.horny);
}

TEST(Produce, ADyedSheepIsShornOnceUntilFedBack) {
  MobWorld world;
  Mob& sheep = world.spawn("sheep", 5);
  world.ann.wield("zuwool:teal_dye");
  world.ann.rightclick(sheep);
  world.step();
  EXPECT_THAT(sheep.appearance.textures,
              ElementsAre("mobs_rodi_sheep.png^textures_colour_overlay_3.png^mobs_rodi_sheep_undyed.png"));

  for (int round = 0; round < 5; ++round) {
    world.ann.wield("zutools:shears");
    world.ann.rightclick(sheep);
    // Counted after the first shearing, so the comparison isolates the second, which must add
    // nothing.
    const std::size_t shorn = world.dropped_items().size();
    world.ann.rightclick(sheep);
    EXPECT_EQ(world.dropped_items().size(), shorn);
    EXPECT_EQ(sheep.appearance.mesh, "rodi_sheep_produced.x");

    world.ann.wield("farming:wheat 8");
    for (int feeding = 0; feeding < 8; ++feeding) {
      // Checked before each of the eight feedings, so seven are not enough and the eighth restores
      // the wool.
      EXPECT_FALSE(sheep.can_produce);
      world.ann.rightclick(sheep);
    }
    EXPECT_EQ(sheep.appearance.mesh, "rodi_sheep.x");
  }
  EXPECT_THAT(world.dropped_items(), AllOf(Not(IsEmpty()), Each("zuwool:teal_wool")));
}

TEST(Produce, DyesComeBackAsTheirOwnWool) {
  for (const char* colour : {"black", "dark_green", "purple", "teal", "yellow"})
    EXPECT_EQ(wool_of_colour(colour_of_dye(cat("zuwool:", colour, "_dye"))), cat("zuwool:", colour, "_wool"));
  // The plain name "purple" is not a known colour here and gives white, although the purple dye
  // above maps to its own wool; an unknown number gives white wool too.
  EXPECT_EQ(colour_by_name("purple"), kWhite);
  EXPECT_EQ(wool_of_colour(99), "zuwool:white_wool");
}

TEST(Produce, MilkReturnsWithTimeAndHensLayByThemselves) {
  MobWorld world;
  Mob& cow = world.spawn("cow", 10);
  world.spawn("chicken", -10);
  // Returns what the hand holds afterwards: milk on success, or the unchanged bucket when the cow
  // has none to give.
  const auto milk = [&] {
    world.ann.wield("zubucket:bucket");
    world.ann.rightclick(cow);
    return world.ann->wielded().name;
  };
  EXPECT_EQ(milk(), "default:milk");
  EXPECT_EQ(milk(), "zubucket:bucket");
  world.step(2);
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:egg"));

  // Shortens the wait for new milk, so that a step of 10 is enough.
  cow.produce_timer = 1;
  world.step(10);
  EXPECT_EQ(milk(), "default:milk");
}

TEST(Produce, AnEmptyHandIsNotBait) {
  MobWorld world;
  Mob& lamb = world.spawn("lamb", 2);
  world.ann.rightclick(lamb);
  world.step(1);
  EXPECT_EQ(lamb.food, 0);
  EXPECT_FALSE(lamb.follow);
}

TEST(Elementals, CarryOneLight) {
  MobWorld world;
  Mob& mob = world.spawn("fire_elemental", 5);
  const auto lights = [&] { return world.map().find_in(Area::around({}, 20), world.rodi().lights); };
  world.step(1.2);
  const NodePos first = node_at(top_point(mob));
  EXPECT_EQ(world.node(first), "rodi:ls_10");

  // A light that the mob did not place sits right above its own. After the move that one must
  // remain, while the mob's old light is gone and a new one stands one node further along x.
  world.set(first.above(), "rodi:ls_3");
  mob.set_pos(mob.pos() + Vec3{1, 0, 0});
  world.step();
  EXPECT_THAT(lights(), UnorderedElementsAre(first.above(), first + NodePos{1, 0, 0}));
}

}  // namespace
}  // namespace hollowdeep::rodi
