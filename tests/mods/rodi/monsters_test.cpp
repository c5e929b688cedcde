/*
 * Puts mobs and arrows into a flat world at night and checks how they hunt, shoot, fling their
 * victims and calm down. Night is both the test fixture and the world, so a test calls the world's
 * helpers without a prefix. Some tests step the clock and let a mob act by itself; others set a
 * target and call the attack directly, which leaves timing and choice out of the result. Arrows
 * adds shots of a chosen velocity, so that their path can be worked out.
 */
#include "mods/rodi/behaviour.h"
#include "mods/rodi/projectile.h"
#include "tests/mods/rodi/mob_world.h"

namespace hollowdeep::rodi {
namespace {

using namespace testing;

struct Night : Test, MobWorld {
  Night() { nightfall(); }

  // Full health is 20. Ten steps are counted to the second, so 90 allows 900, and stepping ends
  // with the first harm, which leaves the result of a single hit to be read.
  bool ann_is_hurt_within(double seconds) {
    return step_until(seconds, [&] { return ann->hp() < 20; });
  }

  void attack_ann(Mob& mob) {
    mob.target = Target::of(*ann);
    mob.kind.attack_proc(mob, ann->pos());
  }
};

TEST_F(Night, AZombieFindsItsWayRoundAWallAndPunches) {
  fill({{4, 0, -2}, {4, 2, 2}}, "default:stone");
  spawn("zombie", 8).timer = 1.5;  // it notices her before it can wander off
  ASSERT_TRUE(ann_is_hurt_within(90));
  EXPECT_EQ(ann->hp(), 17);
}

TEST_F(Night, ASkeletonShootsTheFirstPlayerInReach) {
  // Ann joined first but is now 14 nodes from the skeleton, while bob is 4 away, so being first in
  // the list is not enough.
  ann.go_to({-10, -0.5, 0});
  auto bob = join("bob");
  Mob& skeleton = spawn("skeleton", 4);
  ASSERT_TRUE(step_until(3, [&] { return count("arrow") == 1; }));
  EXPECT_EQ(skeleton.target.id, bob->id());
  EXPECT_EQ(entities("rodi:arrow")[0]->acceleration(), (Vec3{-2, -9.8, -2}));
  ASSERT_TRUE(step_until(20, [&] { return bob->hp() < 20; }));
  EXPECT_EQ(bob->hp(), 17);
}

TEST_F(Night, ASkeletonThatCannotSeeItsTargetHeadsForASpotThatDoes) {
  fill({{2, 0, -1}, {2, 3, 1}}, "default:stone");
  Mob& skeleton = spawn("skeleton", 5);
  skeleton.target = Target::of(*ann);
  // The same value lets a shot go off in AShotWithoutADirectionGoesStraightUp, so it is the wall
  // that holds the arrow back here, not the wait between shots.
  skeleton.shoot_timer = 9;
  ranged_attack(skeleton);
  EXPECT_EQ(count("arrow"), 0);
  EXPECT_TRUE(skeleton.follow && skeleton.destination);
  EXPECT_EQ(skeleton.state, State::run);
}

TEST_F(Night, GhostsAreChasedButOnlyAHaterAttacksThem) {
  default_().isghost.set(*ann);
  Mob& skeleton = spawn("skeleton", 4);
  Mob& hater = spawn({.mob_type = MobType::hostile, .ghost_hater = true}, -1);
  act_hostile(skeleton, 0.1);
  act_hostile(hater, 0.1);
  EXPECT_EQ(skeleton.state, State::run);
  EXPECT_EQ(hater.state, State::attack);
}

TEST_F(Night, HostilityRunsOutOnlyInTheHostileWindow) {
  // Ann is 12 nodes off and the view ends at 2, so she is out of its sight. The timer of 3 has
  // long passed after 9 seconds and the mob is still hostile; it turns calm between 9 and 12.
  Mob& mob = spawn({.mob_type = MobType::hostile, .view_range = 2, .hostile_timer = 3}, 12);
  step(9);
  EXPECT_EQ(mob.mob_type, MobType::hostile);
  step(3);
  EXPECT_EQ(mob.mob_type, MobType::calmed);
}

TEST_F(Night, SettingsKeepMonstersAway) {
  engine().settings.set("enable_damage", "false");
  Mob& skeleton = spawn("skeleton", 3);
  EXPECT_FALSE(step_until(6, [&] { return bool(skeleton.target); }));

  engine().settings.set("only_peaceful_mobs", "true");
  EXPECT_EQ(rodi().spawn_mob({5, 1, 0}, "rodi:zombie"), nullptr);
  step(2.2);
  EXPECT_EQ(count("skeleton"), 0);
}

// The hollow is blasted out, so that a container there spills what it held.
TEST_F(Night, ALoneWormholeFlingsItsVictimIntoAHollow) {
  std::vector<NodePos> blasted;
  // The capture copies the engine's own function before the assignment replaces it, so the
  // recorder can pass the call on without calling itself.
  engine().actions.blast_node = [&, blast = engine().actions.blast_node](NodePos pos) {
    blasted.push_back(pos);
    blast(pos);
  };
  Mob& wormhole = spawn("wormhole", 1);
  // Her health goes from 20 to 5, 2 and 1 and then stays at 1, so a fling at the last point does
  // not kill.
  for (const int hp : {5, 2, 1, 1}) {
    const Vec3 before = ann->pos();
    blasted.clear();
    attack_ann(wormhole);
    EXPECT_EQ(ann->hp(), hp);
    EXPECT_NE(ann->pos(), before);
    std::vector<NodePos> hollow;
    for (const NodePos pos : Area::around(node_at(ann->pos()), 1)) hollow.push_back(pos);
    for (const NodePos pos : hollow) EXPECT_EQ(node(pos), "air");
    EXPECT_THAT(blasted, UnorderedElementsAreArray(hollow));
  }
}

// A full locked chest and the reincarnator stand through the blast that makes the hollow. Where they stand in the room
// that her body would take, she comes out beside them in the hollow, never inside them.
TEST(Wormhole, ItsVictimComesOutClearOfWhatStoodInTheHollow) {
  struct Standing {
    const char* what;
    std::optional<NodePos> chest, reincarnator;  // from the cell that she came out in
  };
  const Standing kStanding[] = {
      {"a full locked chest at her feet and the reincarnator at her head", NodePos{0, 0, 0}, NodePos{0, 1, 0}},
      {"a full locked chest at her feet", NodePos{0, 0, 0}, std::nullopt},
      {"the reincarnator at her head", std::nullopt, NodePos{0, 1, 0}},
  };
  for (const Standing& standing : kStanding) {
    SCOPED_TRACE(standing.what);
    MobWorld world;
    world.nightfall();
    std::optional<Area> hollow;
    world.engine().actions.blast_node = [&, blast = world.engine().actions.blast_node](NodePos pos) {
      // At the first blast she is already at her landing and nothing there has been destroyed. The
      // area is fixed at that moment, because she may be moved again before the checks below.
      if (!hollow) {
        const NodePos landing = node_at(world.ann->pos());
        hollow = Area::around(landing, 1);
        if (standing.chest) {
          world.set(landing + *standing.chest, "default:chest_locked");
          world.inventory(landing + *standing.chest).add("main", "default:diamond 10");
        }
        if (standing.reincarnator) world.set(landing + *standing.reincarnator, "ghosts:reincarnator");
      }
      blast(pos);
    };
    Mob& wormhole = world.spawn("wormhole", 1);
    wormhole.target = Target::of(*world.ann);
    wormhole.kind.attack_proc(wormhole, world.ann->pos());
    ASSERT_TRUE(hollow);

    // Checked on arrival and again 2 seconds later, because a spot that is clear in mid-air could
    // still let her drop out of the hollow or onto what stands there.
    for (const bool after_her_fall : {false, true}) {
      if (after_her_fall) world.step(2);
      const NodePos feet = node_at(world.ann->pos());
      EXPECT_TRUE(hollow->contains(feet) && hollow->contains(feet.above())) << format_pos(feet);
      EXPECT_EQ(world.node(feet), "air");
      EXPECT_EQ(world.node(feet.above()), "air");
    }
  }
}

TEST_F(Night, AWormholeSendsItsVictimToAnother) {
  const Mob& exit = spawn("wormhole", 20);
  attack_ann(spawn("wormhole", 1));
  EXPECT_EQ(ann->pos(), exit.pos());
  EXPECT_EQ(ann->hp(), 5);
}

TEST_F(Night, AnEfreetsThreeFireballsExplodeInItsName) {
  std::vector<ObjectId> effectors;
  rodi().boom = [&](Vec3, Object& effector, double power, double) {
    effectors.push_back(effector.id());
    EXPECT_EQ(power, 0.5);
  };
  Mob& efreet = spawn("efreet", 10);
  attack_ann(efreet);
  step(3);
  EXPECT_THAT(effectors, AllOf(SizeIs(3), Each(efreet.id())));

  attack_ann(efreet);
  step();
  efreet.remove();
  step(3);
  EXPECT_THAT(effectors, SizeIs(3));
  EXPECT_EQ(count("fireball"), 0);
}

TEST_F(Night, AShotWithoutADirectionGoesStraightUp) {
  Mob& skeleton = spawn("skeleton", 5);
  // With both at one point the vector between them is zero and gives no direction to aim in.
  ann->set_pos(skeleton.pos());
  skeleton.target = Target::of(*ann);
  skeleton.shoot_timer = 9;
  ranged_attack(skeleton);
  EXPECT_EQ(entities("rodi:arrow").at(0)->velocity(), (Vec3{0, 23.75, 0}));
}

TEST_F(Night, AFlyingMobShakesOffABlast) {
  Mob& efreet = spawn("efreet", 10);
  efreet.set_acceleration({5, 5, 5});
  step();
  EXPECT_EQ(efreet.acceleration(), Vec3{});
}

TEST_F(Night, AFlyingMobStopsRisingAfterTwoQuickPunches) {
  Mob& elemental = spawn("fire_elemental", 4);
  ann.punch(elemental);
  step();
  ann.punch(elemental);
  step(1);
  EXPECT_EQ(elemental.velocity().y, 0);
}

struct Arrows : Night {
  Projectile& shoot(Vec3 from, Vec3 velocity, const Object& master) {
    Projectile& arrow = *rodi().add_projectile("rodi:arrow", from, master);
    arrow.set_velocity(velocity);
    return arrow;
  }
};

TEST_F(Arrows, SpareTheShootersKindAndItemsAndEndInTheFirstOtherObject) {
  Mob &archer = spawn("skeleton", 20), &comrade = spawn("skeleton", 22), &cow = spawn("cow", 26);
  engine().actions.spawn_item({24, 0, 0}, "default:dirt");
  // At 10 nodes a second the arrow passes the comrade at 22 after 0.2 seconds and the item at 24
  // after 0.4, and meets the cow at 26 after 0.6, within the 0.8 stepped.
  shoot(archer.pos(), {10, 0, 0}, archer);
  step(0.8);
  EXPECT_EQ(comrade.hp(), 20);
  EXPECT_EQ(cow.hp(), 7);
  EXPECT_EQ(cow.aggressor, archer.id());
  EXPECT_EQ(count("arrow"), 0);
}

TEST_F(Arrows, SlowInWaterPassLavaAndStickInAnythingElse) {
  const std::pair<const char*, Vec3> cases[] = {
      {"default:liquid_water_source", {3, -4, 0}}, {"default:liquid_lava_source", {9, 0, 0}}, {"rodi:ls_1", {}}};
  for (int z = 0; const auto& [name, velocity] : cases) {
    set({6, 5, z += 4}, name);
    const Projectile& arrow = shoot({5, 5, double(z)}, {9, 0, 0}, *ann);
    step();
    EXPECT_EQ(arrow.velocity(), velocity) << name;
  }
}

TEST_F(Arrows, LeaveTheNodeTheyStartInAndStickInAThinWall) {
  set({0, 5, 0}, "rodi:ls_1");
  set({3, 5, 0}, "default:stone");
  // At 19 nodes a second it is at 1.9, in node 2, after 0.1 seconds, and would be at 3.8, in node
  // 4, after 0.2. Neither point lies in the wall at 3, so the path between them has to be looked
  // at.
  const Projectile& arrow = shoot({0, 5, 0}, {19, 0, 0}, *ann);
  step(0.2);
  EXPECT_TRUE(arrow.dead);
  EXPECT_EQ(node_at(arrow.pos()), (NodePos{3, 5, 0}));
}

TEST_F(Arrows, SpentOnesAreGatheredUnlessMarkedAndLastAMinute) {
  shoot({6, 0, 0}, {0, -6, 0}, *ann);
  shoot({6, 0, 0}, {0, -6, 0}, *ann).collected = true;
  step(1);
  ann.go_to({6, -0.5, 0});
  step(2);
  EXPECT_EQ(ann.count("throwing:arrow"), 1);
  // This brings the marked arrow to 59 seconds, and the next 2 bring it to 61, so its end falls
  // around the minute.
  step(56);
  EXPECT_EQ(count("arrow"), 1);
  step(2);
  EXPECT_EQ(count("arrow"), 0);
}

}  // namespace
}  // namespace hollowdeep::rodi
