/*
 * Drives crates and players through a small world and checks exactly where collision, resting,
 * attachment, searches, steps and punches leave them. Each test builds its own Playground, puts
 * bodies and nodes in it, runs a number of steps and compares positions, mostly for equality. The
 * expected numbers follow from a few sizes: a step is a tenth of a second, the ground's top is at
 * -0.5, and a crate reaches 0.25 from its centre, so one on the ground is at -0.25. A crate from
 * falling_crate() has gravity, one from crate() hangs where it is put.
 */
#include "tests/engine/objects/playground.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The slab's top is at 5, so a crate rests at 5.25. At 400 a single step covers 40 nodes, far past
// slab and ground, so the whole path has to be tested and not just its end.
TEST(Collision, LandsExactlyAtAnySpeed) {
  Playground world;
  world.engine.map.set({0, 5, 0}, "t:slab");
  for (const double speed : {0.0, 7.3, 400.0}) {
    Crate& crate = world.falling_crate({0, 19.37, 0});
    crate.set_velocity({0, -speed, 0});
    world.step(30);
    EXPECT_EQ(crate.pos().y, 5.25) << speed;
    EXPECT_EQ(crate.velocity().y, 0);
    crate.remove();
  }
}

// The empty box makes the body a point, and at 0.5, 0.5 it falls along the edge where four nodes
// meet. It must count as over one of them, though it overlaps none by any width.
TEST(Collision, PointDoesNotSlipThroughASeam) {
  Playground world;
  Crate& point = world.falling_crate({0.5, 2, 0.5});
  point.set_body({.box = {}, .physical = true});
  world.step(20);
  EXPECT_EQ(point.pos().y, -0.5);
}

// The turned box covers the quarter of the node on the far side, from 0.25 to 0.5. A crate that
// comes through the open part therefore stops with its centre exactly on the node's centre;
// unhindered it would go 4.5 and end 2.5 beyond.
TEST(Collision, NodeBoxesTurnWithFacingAndMount) {
  Playground world;
  world.add_node("t:door", Playground::shaped({{{-0.5, -0.5, 0.25}, {0.5, 0.5, 0.5}}}));
  NodeDef plate = Playground::shaped({});
  plate.node_box = {.wallmounted = true, .wall_side = Box{{-0.5, -0.5, -0.5}, {-0.25, 0.5, 0.5}}};
  world.add_node("t:plate", plate);

  const auto expect_stop = [&](std::string_view node, int param2, Vec3 side) {
    const Vec3 centre{0, 8, 0};
    world.engine.map.set({0, 8, 0}, node, param2);
    Crate& crate = world.crate(centre - side * 2);
    crate.set_velocity(side * 3);
    world.step(15);
    EXPECT_EQ(crate.pos(), centre) << node << ' ' << param2;
    crate.remove();
  };
  for (int facing = 0; facing < 24; ++facing) expect_stop("t:door", facing, facedir_to_dir(facing));
  // The plate has a box for its wall side alone, so only the wall mounts are tried.
  for (int mount = 2; mount < 6; ++mount) expect_stop("t:plate", mount, wallmounted_to_dir(mount));
}

// At -1 a crate is wholly under the ground's top, yet falling lifts it to -0.25, while the one
// without motion stays. At -5 it is too deep to be lifted. The leaning one is 0.15 into its wall
// and is moved neither up nor aside.
TEST(Collision, OnlyAMovingBodyIsLiftedOutOfTheFloor) {
  Playground world;
  Crate& still = world.crate({0, -1, 0});
  Crate& moving = world.falling_crate({3, -1, 0});
  Crate& buried = world.falling_crate({6, -5, 0});
  world.engine.map.set({10, 0, 0}, "t:stone");
  Crate& leaning = world.falling_crate({9.4, -0.25, 0});  // a wall beside it is no floor
  world.step(10);
  EXPECT_EQ(still.pos().y, -1);
  EXPECT_EQ(moving.pos().y, -0.25);
  EXPECT_EQ(node_at(buried.pos()).y, -5);
  EXPECT_EQ(leaning.pos(), (Vec3{9.4, -0.25, 0}));
}

// Something that stands where a body already is (a grown animal, a node set at a wall) lets it out by the nearer side.
TEST(Collision, ABodyInANodeGoesNeitherDeeperNorThrough) {
  Playground world;
  world.add_node("t:post", Playground::shaped({{{-0.1, -0.5, -0.1}, {0.1, 0.5, 0.1}}}));
  const struct {
    std::string_view node;
    int thickness;
    double start, speed;
  } cases[] = {
      {"t:stone", 1, 0.4, 3},    // a wall one node thick
      {"t:stone", 2, 0.4, 3},    // and two
      {"t:stone", 1, 0.4, 400},  // at any speed
      {"t:stone", 1, 1.6, -3},   // from the other side
      {"t:post", 1, 1.05, -3},   // wider than a post that it straddles
      {"t:post", 1, 0.75, 3},    // and one that it meets with its front
      {"t:stone", 1, 0.4, -3},   // out is free
      {"t:post", 1, 1.05, 3},    //
  };
  for (const auto& c : cases) {
    world.fill({{1, 0, -3}, {c.thickness, 1, 3}}, c.node);
    Crate& crate = world.falling_crate({c.start, -0.25, 0});
    crate.set_velocity({c.speed, 0, 0});
    world.step(5);
    // The first layer is centred on x = 1, so a body heads out when its speed points away from
    // there. From 0.4 a speed of 3 gives -1.8, inward, and it must not move at all; a speed of -3
    // gives 1.8, and it goes free.
    const bool outward = c.speed * (c.start - 1) > 0;
    const double end = crate.pos().x;
    if (outward) {
      EXPECT_GT(std::abs(end - c.start), 1) << c.node << ' ' << c.start << ' ' << c.speed;
    } else {
      EXPECT_EQ(end, c.start) << c.node << ' ' << c.start << ' ' << c.speed;
    }
    EXPECT_EQ(crate.pos().y, -0.25);
    crate.remove();
    // The world is shared by all the cases, so the wall has to go before the next one is built.
    world.fill({{1, 0, -3}, {c.thickness, 1, 3}}, "air");
  }
}

// The slab is 0.5 high, within the step height of 0.6, so the crate ends on it at 0.25. The stone
// behind rises 1.5 above the slab and stops it at 2.25, its front against the face at 2.5.
TEST(Collision, StepHeightClimbsASlabButNotANode) {
  Playground world;
  world.engine.map.set({2, 0, 0}, "t:slab");
  world.fill({{3, 0, 0}, {3, 1, 0}}, "t:stone");
  Crate& crate = world.falling_crate({0, -0.25, 0});
  crate.set_body({.box = crate.body().box, .physical = true, .step_height = 0.6});
  crate.set_velocity({2, 0, 0});
  world.step(20);
  EXPECT_EQ(crate.pos(), (Vec3{2.25, 0.25, 0}));
}

// Unhindered, each goes 5 in the ten steps. The solid one stops at 1.5, touching the wall's side
// at 1.75; the ghost passes through both to 4. The twin starts inside the wall and still gets away
// to 7, since bodies that already overlap do not hold each other.
TEST(Collision, ObjectsBlockEachOtherUnlessEitherOptsOut) {
  Playground world;
  Crate& wall = world.crate({2, 3, 0});
  Crate& solid = world.crate({0, 3, 0});
  Crate& ghost = world.crate({-1, 3, 0});
  ghost.set_body({.box = ghost.body().box, .physical = true, .collides_with_objects = false});
  Crate& twin = world.crate(wall.pos());
  for (Crate* crate : {&solid, &ghost, &twin}) crate->set_velocity({5, 0, 0});
  world.step(10);
  EXPECT_EQ(solid.pos().x, 1.5);
  EXPECT_EQ(ghost.pos().x, 4);
  EXPECT_EQ(twin.pos().x, 7);
}

// The support is lost in two ways: a node is taken away under the lower crate, then the lower
// crate moves out from under the upper one. Resting bodies must notice both and fall again.
TEST(Resting, EndsWhenTheSupportGoes) {
  Playground world;
  world.engine.map.set({0, 4, 0}, "t:stone");
  Crate& lower = world.falling_crate({0.6, 5, 0});
  Crate& upper = world.falling_crate({0.6, 7, 0});
  for (Crate* crate : {&lower, &upper}) crate->set_stepping(false);
  world.step(20);
  ASSERT_EQ(upper.pos().y, 5.25);

  world.engine.map.set({0, 4, 0}, "air");
  world.step(20);
  EXPECT_EQ(lower.pos().y, -0.25);
  EXPECT_EQ(upper.pos().y, 0.25);

  lower.set_velocity({1, 0, 0});
  world.step(20);
  EXPECT_EQ(upper.pos().y, -0.25);
}

// Order follows creation, not distance: moved right onto the centre, the far crate is still listed
// after the first. The first lies exactly 1 from the centre, so a radius of 1 leaves it out.
TEST(Searches, AreOldestFirstAndExcludeTheBound) {
  Playground world;
  Crate& first = world.crate({9, 0, 0});
  Crate& second = world.crate({7.5, 0, 0});
  Crate& far = world.crate({-15, 0, 0});
  EXPECT_THAT(world.objects.within({8, 0, 0}, 1), ElementsAre(&second));
  EXPECT_THAT(world.objects.within({8, 0, 0}, 1.01), ElementsAre(&first, &second));
  EXPECT_THAT(world.objects.within({}, INFINITY), ElementsAre(&first, &second, &far));
  EXPECT_THAT(world.objects.within({NAN, 0, 0}, 5), IsEmpty());

  far.set_pos({8, 0, 0});
  second.remove();
  EXPECT_THAT(world.objects.within({8, 0, 0}, 2), ElementsAre(&first, &far));
  EXPECT_EQ(world.objects.find(second.id()), nullptr);
}

// A removed crate is still used through its reference here, so removal must not destroy it in the
// middle of a step.
TEST(Steps, SurviveCallbacksThatRemoveSpawnAndThrow) {
  Playground world;
  Crate& first = world.crate({}, "first");
  Crate& victim = world.crate({}, "victim");
  Crate& last = world.crate({}, "last");
  std::vector<std::string> stepped;
  victim.stepped = [&] { stepped.push_back("victim"); };
  last.stepped = [&] { stepped.push_back("last"); };
  first.stepped = [&] {
    victim.remove();
    victim.set_pos({1, 1, 1});
    world.crate({}, "child").stepped = [&] { stepped.push_back("child"); };
    first.remove();
    throw std::runtime_error("oops");
  };
  world.step(2);
  // The victim goes before its turn and is never stepped. The child is first stepped in the step
  // after its birth, and the throw does not keep the last crate from its turn.
  EXPECT_THAT(stepped, ElementsAre("last", "last", "child"));
  EXPECT_EQ(world.take("error").size(), 1u);
}

// Each damage group is scaled by the armour's percentage for it, and counts for nothing where the
// armour lacks it. With 50 and 200 that is 3 + 8, doubled by power to 22. Half a second of a 2
// second interval gives a quarter of 6, 1.5, rounded to 2; waiting longer than the interval adds
// nothing.
TEST(Punches, ScaleWithArmourTimeAndPower) {
  Playground world;
  Player& ann = world.join("ann");
  const ToolCapabilities sword{.full_punch_interval = 2, .damage_groups = {{"fleshy", 6}, {"fire", 4}}};
  const struct {
    Groups armour;
    std::optional<double> seconds;
    double power;
    int damage;
  } cases[] = {
      {{{"fleshy", 100}}, {}, 1, 6},
      {{{"fleshy", 100}}, 9, 1, 6},
      {{{"fleshy", 100}}, 0.5, 1, 2},
      {{{"fleshy", 50}, {"fire", 200}}, {}, 2, 22},
      {{{"fleshy", 100}, {"immortal", 1}}, {}, 1, 0},
  };
  for (const auto& c : cases) {
    Crate& crate = world.crate({});
    crate.set_hp(50);
    crate.armour_groups = c.armour;
    ann.physics.attack_power = c.power;
    crate.punch({&ann, c.seconds, &sword});
    EXPECT_EQ(50 - crate.hp(), c.damage);
  }

  Crate& doomed = world.crate({});
  Crate& saved = world.crate({});
  // The callback runs after the damage is taken but before death is settled, so it can bring the
  // crate back; a result of 99 would mean that it ran too early.
  saved.punched = [&](const Punch& punch) { saved.set_hp(saved.hp() == 0 ? punch.damage : 99); };
  for (Crate* crate : {&doomed, &saved}) crate->punch({.tool = &sword});
  EXPECT_TRUE(doomed.is_gone());
  EXPECT_FALSE(saved.is_gone());
  EXPECT_EQ(saved.hp(), 6);
}

// The hat hangs on ann and ann on the cart, so attaching the cart to the hat would close a loop;
// the call leaves the cart without a parent.
TEST(Attachment, CarriesRefusesCyclesAndFrees) {
  Playground world;
  Player& ann = world.join("ann");
  Crate& cart = world.crate({0, 3, 0});
  Crate& hat = world.crate({});
  ann.attach_to(cart, {0, 0.25, 0});
  hat.attach_to(ann, {0, 2, 0});
  cart.attach_to(hat);
  EXPECT_EQ(cart.parent(), nullptr);

  cart.set_velocity({0, 5, 0});
  world.step(10);
  EXPECT_EQ(ann.pos(), (Vec3{0, 8.25, 0}));
  EXPECT_EQ(hat.pos(), (Vec3{0, 10.25, 0}));

  // Removing the cart frees ann alone: she falls to -0.5 and the hat, still attached 2 above her,
  // ends at 1.5.
  cart.remove();
  world.step(20);
  EXPECT_EQ(ann.parent(), nullptr);
  EXPECT_EQ(hat.pos().y, 1.5);
}

}  // namespace
}  // namespace hollowdeep
