#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Those units write the tables that these tests set by hand.
TestWorld::Options bare() { return {.settings = {{"enable_damage", "true"}}, .without = {"zuarmour", "ghosts"}}; }

// The HP that a landing costs after so long a fall.
int landing_cost(TestWorld& world, TestPlayer& player, double height) {
  player->set_hp(20);
  world.default_().player_vw[player.name()] = height;
  world.step();
  return 20 - player->hp();
}

// Steps until the fall has touched ground and waits for its charge, which the next step brings.
void step_to_the_landing(TestWorld& world, const TestPlayer& player) {
  const Default& d = world.default_();
  for (int i = 0; i < 50 && (d.jumped.has(player.name()) || d.player_vw.get(player.name()) == 0); ++i) world.step();
}

std::vector<std::string> damage_lines(const TestWorld& world) {
  std::vector<std::string> lines = world.log_lines();
  std::erase_if(lines, [](const std::string& line) { return !contains(line, "got damaged"); });
  return lines;
}

TEST(FallDamage, ARealFallHurtsOnce) {
  TestWorld world(bare());
  auto ann = world.join("ann");
  ann.go_to({0, 12, 0});
  world.step(2.5);

  EXPECT_THAT(20 - ann->hp(), testing::AllOf(testing::Ge(6), testing::Le(8)));
  EXPECT_EQ(world.default_().player_vw.get("ann"), 0);
}

// With the engine's own fall damage on as well, the landing kills before the game has counted the fall, and a move of
// the dead player before the respawn charges nothing more.
TEST(FallDamage, AFallThatKillsIsNotCountedAgainAfterTheRespawn) {
  const auto deaths = [](const TestWorld& world) {
    return std::ranges::count(world.events, Event::Type::death, &Event::type);
  };
  for (const bool moved : {false, true}) {
    TestWorld world({.settings = {{"enable_damage", "true"}}});
    auto ann = world.join("ann");
    ann->physics.fall_tolerance = 0;
    ann.go_to({0, 30, 0});
    for (int i = 0; i < 50 && deaths(world) == 0; ++i) world.step();
    if (moved) ann->set_pos({5, -0.5, 0});
    world.step(5);

    EXPECT_EQ(deaths(world), 1) << moved;
    EXPECT_THAT(damage_lines(world), IsEmpty()) << moved;
    EXPECT_EQ(world.default_().player_vw.get("ann"), 0) << moved;
  }
}

using Move = std::function<void(TestPlayer&)>;

enum class When {
  in_the_air,
  before_the_charge,    // she has landed, and the next step charges her
  in_the_landing_step,  // by a later unit's per-step callback, as the check that sends trespassers back is
};

// Ann, with a home where she joined, dropped onto the ground given and moved on the way.
struct Drop {
  Drop(std::string_view ground, double height) {
    ann.grant("home");
    ann.say("/sethome");
    world.set({20, -1, 0}, ground);
    ann.go_to({20, height, 0});
  }

  // The lines of what she was charged by 2 s after the move.
  std::vector<std::string> charged(const Move& move, When when) {
    if (when == When::in_the_air) {
      world.step(1);
      move(ann);
    } else if (when == When::before_the_charge) {
      step_to_the_landing(world, ann);
      move(ann);
    } else {
      late_move = move;
      for (int i = 0; i < 50 && late_move; ++i) world.step();
    }
    world.step(2);
    return damage_lines(world);
  }

  Move late_move;
  TestWorld world{{.settings = {{"enable_damage", "true"}}, .before_start = [this](Game& game) {
                     game.engine.hooks.step.add([this](double) {
                       if (late_move && ann->on_ground()) std::exchange(late_move, {})(ann);
                     });
                   }}};
  TestPlayer ann = world.join("ann");
};

// Whatever moves a player ends the fall. One that has landed is paid for all the same, with the water that it came
// down into, and one still in the air is not. From 12 nodes up she is over air in the step before she touches the
// ground, so that a move later in the step of touching finds `jumped` still set; from 11.5 she is over the water, not
// yet in it, when the charge is due.
TEST(FallDamage, AMoveChargesALandedFallAndForgivesOneInTheAir) {
  const Move aside = [](TestPlayer& ann) { ann->set_pos({5, -0.5, 0}); };
  const std::pair<std::string_view, Move> kMoves[] = {
      {"nothing", [](TestPlayer&) {}},
      {"set_pos", aside},
      {"/home", [](TestPlayer& ann) { ann.say("/home"); }},
      {"/spawn", [](TestPlayer& ann) { ann.say("/spawn"); }},
  };
  std::optional<std::vector<std::string>> unmoved;
  for (const auto& [name, move] : kMoves) {
    Drop onto_stone("default:stone", 12);
    const std::vector<std::string> charged = onto_stone.charged(move, When::before_the_charge);
    if (!unmoved) unmoved = charged;
    EXPECT_EQ(charged, *unmoved) << name;
    EXPECT_THAT(charged, ElementsAre(cat("ann got damaged:\t", 20 - onto_stone.ann->hp()))) << name;

    const auto into_water = Drop("default:liquid_water_source", 11.5).charged(move, When::before_the_charge);
    EXPECT_THAT(into_water, IsEmpty()) << name << " into water";
    if (name == "nothing") continue;

    Drop in_the_air("default:stone", 12);
    EXPECT_THAT(in_the_air.charged(move, When::in_the_air), IsEmpty()) << name << " in the air";
    EXPECT_EQ(in_the_air.ann->hp(), 20) << name << " in the air";
  }
  EXPECT_EQ(Drop("default:stone", 12).charged(aside, When::in_the_landing_step), *unmoved) << "in the landing step";
}

TEST(FallDamage, AllowanceWaterGhostsAndTesters) {
  TestWorld world(bare());
  auto ann = world.join("ann");
  world.step(1);
  EXPECT_EQ(landing_cost(world, ann, 5), 0);
  EXPECT_THAT(world.log_lines(), Contains("ann got damaged:\t0"));
  EXPECT_EQ(landing_cost(world, ann, 10), 5);

  world.default_().isghost.set("ann");
  EXPECT_EQ(landing_cost(world, ann, 10), 0);
  world.default_().isghost.erase("ann");

  ann.grant("server");
  ann.take_chat();
  ann.say("/immortal ann");
  EXPECT_EQ(landing_cost(world, ann, 10), 0);
  ann.say("/immortal ann\t");
  EXPECT_THAT(ann.take_chat(), ElementsAre("ann теперь бессмертен!", "ann теперь может сдохнуть!"));

  NodeDef puddle;
  puddle.walkable = false;
  world.engine().items.register_node("test:water", puddle);
  world.set(node_at(ann->pos()), "test:water");
  EXPECT_EQ(landing_cost(world, ann, 16), 1);
}

TEST(Sleep, TheNightIsSkippedOnceEveryoneLiesDown) {
  TestWorld world(bare());
  Default& d = world.default_();
  auto ann = world.join("ann"), bob = world.join("bob");
  d.lang["bob"] = "ru";
  world.engine().clock.set_time_of_day(0.9);
  ann.take_chat();
  bob.take_chat();

  d.in_bed.set("ann");
  world.step(3);
  EXPECT_EQ(ann->physics.speed, 0);
  EXPECT_EQ(ann->animation.speed, 0);
  EXPECT_THAT(ann.take_chat(), IsEmpty());

  d.in_bed.set("bob");
  world.step(4.3);
  EXPECT_THAT(ann.take_chat(), ElementsAre("Good night!!!"));
  EXPECT_THAT(bob.take_chat(), ElementsAre("Спокойной ночи!!!"));
  EXPECT_NEAR(world.engine().clock.time_of_day(), 0.23, 0.001);
  EXPECT_THAT(d.in_bed.names, IsEmpty());
  EXPECT_EQ(ann->physics.speed, 1);
}

TEST(Sleep, JumpingGetsOneUpUnlessStillClicking) {
  TestWorld world(bare());
  auto ann = world.join("ann");
  world.default_().in_bed.set("ann");
  ann->controls = {.jump = true, .RMB = true};
  world.step();
  EXPECT_EQ(ann->physics.jump, 0);

  ann->controls.RMB = false;
  world.step();
  EXPECT_EQ(ann->physics.jump, 1);
}

TEST(ArmourTick, ServesEveryPlayerInTheSameStep) {
  TestWorld world(bare());
  Default& d = world.default_();
  auto ann = world.join("ann"), bob = world.join("bob");
  for (const char* name : {"ann", "bob"}) {
    d.buffs.speed[name] = 1.2;
    d.ph_needto_update.set(name);
    d.buffs.lavaward[name] = 1;
    d.buffs.lavaward_initial[name] = 4;
  }
  world.step(1.1);
  EXPECT_EQ(bob->physics.speed, 1.2);
  EXPECT_EQ(d.buffs.lavaward.get("bob"), 3);

  world.step(4);
  EXPECT_EQ(ann->physics.speed, 1.2);
  EXPECT_EQ(d.buffs.lavaward.get("ann"), 5);
}

TEST(Immortal, IsHeldAtFullHealthUntilTheHelpScreenIsAnswered) {
  TestWorld world(bare());
  auto ann = world.join("ann");
  world.default_().immortal.set("ann");
  ann->set_hp(3);
  world.step();
  EXPECT_EQ(ann->hp(), 20);

  ann.forge("wikki_help_form", {{"quit", "true"}});
  ann->set_hp(3);
  world.step();
  EXPECT_EQ(ann->hp(), 3);
}

TEST(Animation, FollowsTheControls) {
  const struct {
    Controls keys;
    bool ghost;
    double first_frame, speed;
  } kSequence[] = {
      {{.up = true}, false, 168, 30},
      {{.up = true, .sneak = true}, false, 168, 15},
      {{.sneak = true}, false, 0, 15},
      {{.left = true, .sneak = true, .LMB = true}, false, 200, 15},
      {{.sneak = true, .LMB = true}, false, 189, 30},
      {{.up = true}, true, 0, 15},
      {{.up = true, .LMB = true}, true, 189, 30},
      {{.up = true, .sneak = true}, true, 0, 5},
      {{.sneak = true}, true, 0, 5},
      {{.up = true}, true, 0, 15},
  };
  TestWorld world(bare());
  auto ann = world.join("ann");
  for (const auto& row : kSequence) {
    SCOPED_TRACE(&row - kSequence);
    ann->controls = row.keys;
    world.default_().isghost.set("ann", row.ghost);
    world.step();
    EXPECT_EQ(ann->animation.frames.x, row.first_frame);
    EXPECT_EQ(ann->animation.speed, row.speed);
  }
}

}  // namespace
}  // namespace hollowdeep
