#include "mods/default/default.h"
#include "mods/default/functions/positions.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Those units write the tables that these tests set by hand.
TestWorld::Options bare() { return {.settings = {{"enable_damage", "true"}}, .without = {"zuarmour", "ghosts"}}; }

// The HP that a landing costs after so long a fall.
int landing_cost(TestWorld& world, TestPlayer& player, double height) {
  player->set_hp(20);
  world.default_().player_vw[player.name()] = height;
  world.step();
  return 20 - player->hp();
}

// Steps until the fall is over ground and waits for its charge, which the next step brings, or until the body stands.
void step_to_the_landing(TestWorld& world, TestPlayer& player) {
  const Default& d = world.default_();
  const auto waits = [&] { return !d.jumped.has(player.name()) && d.player_vw.get(player.name()) > 0; };
  for (int i = 0; i < 50 && !waits() && !player->on_ground(); ++i) world.step();
}

std::vector<std::string> damage_lines(const TestWorld& world) {
  std::vector<std::string> lines = world.log_lines();
  std::erase_if(lines, [](const std::string& line) { return !contains(line, "got damaged"); });
  return lines;
}

long deaths(const TestWorld& world) { return std::ranges::count(world.events, Event::Type::death, &Event::type); }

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

const std::pair<std::string_view, Move> kMoves[] = {
    {"nothing", [](TestPlayer&) {}},
    {"set_pos",
     [](TestPlayer& ann) {
       ann->set_pos({5, -0.5, 0});
     }},
    {"/home", [](TestPlayer& ann) { ann.say("/home"); }},
    {"/spawn", [](TestPlayer& ann) { ann.say("/spawn"); }},
};

enum class When {
  in_the_air,
  before_the_charge,    // she has landed, and the next step charges her
  in_the_landing_step,  // by a later unit's per-step callback, as the check that sends trespassers back is
};

constexpr NodePos kLandingNode{20, 0, 0};
constexpr std::string_view kWater = "default:liquid_water_source";

// What she comes down on at kLandingNode, and from how high. Over water, each height has her over the water in the step
// before the charge; on something that stands in the water, on it. The next step counts the water from the node that
// she has come down to, which a fast fall passes the top of.
struct Ground {
  std::string_view name;
  double height;
  std::function<void(TestWorld&)> lay;
  bool forgives = false;
};

void pool(TestWorld& world, int depth) { world.fill({{19, -depth, -1}, {21, -1, 1}}, kWater); }

const Ground kStone{"stone", 12, [](TestWorld& world) { world.set(kLandingNode.below(), "default:stone"); }};
const Ground kGrounds[] = {
    kStone,
    {"water", 11.5, [](TestWorld& world) { pool(world, 1); }, true},
    {"deep water, too fast to stop in the first node of it", 20, [](TestWorld& world) { pool(world, 2); }},
    {"a slab over water", 20,
     [](TestWorld& world) {
       pool(world, 2);
       world.set(kLandingNode, "zustairs:stone_slab");
     }},
    {"a bed over water", 20,
     [](TestWorld& world) {
       pool(world, 2);
       world.set(kLandingNode, "zubeds:red_bottom");
     }},
    {"a boat on deep water", 20,
     [](TestWorld& world) {
       pool(world, 2);
       world.engine().objects.spawn("boats:boat", {20, -0.5, 0});
     }},
};

// Ann, with a home where she joined, dropped onto the ground given and moved on the way.
struct Drop {
  Drop(const Ground& ground, std::optional<double> height = {})
      : Drop(ground.lay, {20, height.value_or(ground.height), 0}) {}
  Drop(const std::function<void(TestWorld&)>& lay, Vec3 from) {
    ann.grant("home");
    ann.say("/sethome");
    lay(world);
    ann.go_to(from);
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
// down into but not the water under what holds her up, and one still in the air is not. From 12 nodes up she is over
// air in the step before she touches the ground, so that a move later in the step of touching finds `jumped` still
// set; from 11.5 she is over the water, not yet in it, when the charge is due.
TEST(FallDamage, AMoveChargesALandedFallAndForgivesOneInTheAir) {
  for (const Ground& ground : kGrounds) {
    std::optional<std::vector<std::string>> unmoved;
    for (const auto& [name, move] : kMoves) {
      Drop drop(ground);
      const std::vector<std::string> charged = drop.charged(move, When::before_the_charge);
      if (!unmoved) unmoved = charged;
      EXPECT_EQ(charged, *unmoved) << ground.name << ", " << name;
      if (ground.forgives)
        EXPECT_THAT(charged, IsEmpty()) << ground.name << ", " << name;
      else
        EXPECT_THAT(charged, ElementsAre(cat("ann got damaged:\t", 20 - drop.ann->hp())))
            << ground.name << ", " << name;
    }
  }
  for (const auto& [name, move] : std::span(kMoves).subspan(1)) {
    Drop in_the_air(kStone);
    EXPECT_THAT(in_the_air.charged(move, When::in_the_air), IsEmpty()) << name << " in the air";
    EXPECT_EQ(in_the_air.ann->hp(), 20) << name << " in the air";
  }
  const Move &nothing = kMoves[0].second, &aside = kMoves[1].second;
  EXPECT_EQ(Drop(kStone).charged(aside, When::in_the_landing_step),
            Drop(kStone).charged(nothing, When::before_the_charge))
      << "in the landing step";
}

// Where her feet come to rest, with the height that she fell to it.
struct Landing {
  std::string_view name;
  Vec3 feet;
  std::function<void(TestWorld&)> lay;
};

void lay_block(TestWorld& world) { world.set(kLandingNode, "default:stone"); }
void lay_slab_over_air(TestWorld& world) { world.set(kLandingNode.above(), "zustairs:stone_slab"); }
void dig_pit(TestWorld& world) { world.fill({kLandingNode.below(3), kLandingNode.below()}, "air"); }

constexpr double kLandingHeight = 12;

// Whatever holds her feet up, she has landed: the edge of a block or of a slab with air under her middle costs what the
// middle of a block does from as high, once, and a move then lets her off nothing. A body that only passes an edge
// pays for the whole way down.
TEST(FallDamage, ALandingOnAnEdgeCostsWhatOneOnTheMiddleDoes) {
  const Landing kLandings[] = {
      {"the middle of a block", {20, 0.5, 0}, lay_block},
      {"a block's edge, with her middle over it", {20.45, 0.5, 0}, lay_block},
      {"a block's edge, with her middle over air", {20.55, 0.5, 0}, lay_block},
      {"the last hundredth of a block's edge", {20.79, 0.5, 0}, lay_block},
      {"the floor beside a block, past its edge", {20.81, -0.5, 0}, lay_block},
      {"the rim of a one-wide pit", {20.45, -0.5, 0}, dig_pit},
      {"the middle of a slab over air", {20, 1, 0}, lay_slab_over_air},
      {"a slab's edge", {20.75, 1, 0}, lay_slab_over_air},
      {"a pane's end", {20.7, 0.5, 0}, [](TestWorld& world) { world.set(kLandingNode, "zupanes:glass_0"); }},
      {"a fence post's side", {20.4, 0.5, 0}, [](TestWorld& world) { world.set(kLandingNode, "zupanes:wooden_0"); }},
  };
  const Landing& middle = kLandings[0];
  Drop reference(middle.lay, raised(middle.feet, kLandingHeight));
  const std::vector<std::string> cost = reference.charged(kMoves[0].second, When::before_the_charge);
  const int hp = reference.ann->hp();
  ASSERT_THAT(cost, ElementsAre(cat("ann got damaged:\t", 20 - hp)));
  ASSERT_LT(hp, 20);

  for (const Landing& landing : kLandings) {
    for (const auto& [name, move] : {kMoves[0], kMoves[2]}) {
      Drop drop(landing.lay, raised(landing.feet, kLandingHeight));
      EXPECT_EQ(drop.charged(move, When::before_the_charge), cost) << landing.name << ", " << name;
      EXPECT_EQ(drop.ann->hp(), hp) << landing.name << ", " << name;
      if (name != "nothing") continue;
      EXPECT_EQ(drop.ann->pos(), landing.feet) << landing.name;
      // It is paid for: walking to the middle, or over it, costs no more.
      drop.ann.look(180);
      drop.ann->controls.up = true;
      drop.world.step(0.1);
      drop.ann->controls.up = false;
      drop.world.step(2);
      EXPECT_EQ(damage_lines(drop.world), cost) << landing.name << ", walked on";
    }
  }
  const Move& aside = kMoves[1].second;
  for (const Landing& landing : std::span(kLandings).subspan(2, 2))
    EXPECT_EQ(Drop(landing.lay, raised(landing.feet, kLandingHeight)).charged(aside, When::in_the_landing_step), cost)
        << landing.name << ", in the landing step";
}

// Going aside on the way down, she passes less than a node over a ledge's edge and falls on past it: the fall is one,
// and costs what it costs with no ledge there, from each start that passes the ledge at another height and offset.
TEST(FallDamage, AnEdgeThatSheOnlyPassesEndsNothing) {
  constexpr NodePos kLedge{10, 10, 0};
  constexpr double kTop = kLedge.y + 0.5, kHalfWidth = 0.3;
  for (const Vec3 from : {Vec3{7, 15.5, 0}, Vec3{7.8, 13.5, 0}, Vec3{8.6, 12.5, 0}, Vec3{8.95, 12.2, 0}}) {
    std::optional<std::vector<std::string>> without_ledge;
    for (const bool ledge : {false, true}) {
      TestWorld world({.settings = {{"enable_damage", "true"}}});
      auto ann = world.join("ann");
      if (ledge) world.set(kLedge, "default:stone");
      ann.go_to(from);
      ann.look(0);
      ann->controls.up = true;
      bool passed = false;
      for (int i = 0; i < 24; ++i) {
        world.step();
        const Vec3 feet = ann->pos();
        passed |= feet.y > kTop && feet.y < kTop + 1 && feet.x - kHalfWidth < kLedge.x + 0.5;
        ASSERT_FALSE(ann->on_ground() && feet.y == kTop) << from.x << " " << from.y << ": she stood on it";
      }
      ann->controls.up = false;
      world.step(4);
      ASSERT_EQ(ann->pos().y, -0.5) << from.x << " " << from.y;
      if (!ledge) {
        without_ledge = damage_lines(world);
        ASSERT_THAT(*without_ledge, ElementsAre(StartsWith("ann got damaged:"))) << from.x << " " << from.y;
        continue;
      }
      ASSERT_TRUE(passed) << from.x << " " << from.y;
      EXPECT_EQ(damage_lines(world), *without_ledge) << from.x << " " << from.y;
    }
  }
}

// A boat on the ground holds her up with air under her middle, and the ground is less than a node below her feet on
// it: on its middle or its edge, she pays for the whole drop on to it, once.
TEST(FallDamage, ALandingOnABoatOnTheGroundCostsTheWholeDrop) {
  for (const double x : {20.0, 20.8}) {
    TestWorld world({.settings = {{"enable_damage", "true"}}});
    auto ann = world.join("ann");
    world.engine().objects.spawn("boats:boat", {20, -0.5, 0});
    ann.go_to({x, 12.2, 0});
    world.step(4);
    ASSERT_EQ(ann->pos(), (Vec3{x, 0.2, 0}));
    const std::vector<std::string> charged = damage_lines(world);
    EXPECT_THAT(charged, ElementsAre(cat("ann got damaged:\t", landing_cost(world, ann, 12)))) << x;
  }
}

// However she dies in the air, she dies once: the body falls on, and lands for nothing. A fall that begins after that
// is hers again, even while the choice is pending.
TEST(FallDamage, ADeathInTheAirEndsTheFall) {
  const ToolCapabilities claws{.damage_groups = {{"fleshy", 50}}};
  const std::pair<std::string_view, std::function<void(TestWorld&, TestPlayer&)>> kDeaths[] = {
      {"sethp 0", [](TestWorld&, TestPlayer& ann) { ann->set_hp(0); }},
      {"/kill",
       [](TestWorld& world, TestPlayer&) {
         auto bob = world.join("bob");
         bob.grant("kill");
         bob.say("/kill ann");
       }},
      {"a mob's hit",
       [&claws](TestWorld& world, TestPlayer& ann) {
         Entity* zombie = world.engine().objects.spawn("rodi:zombie", ann->pos() + Vec3{1, 0, 0});
         ann->punch({.puncher = zombie, .tool = &claws});
       }},
  };
  for (const auto& [name, kill] : kDeaths) {
    TestWorld world({.settings = {{"enable_damage", "true"}}});
    auto ann = world.join("ann");
    ann.go_to({5, 39.5, 5});
    world.step(0.5);
    kill(world, ann);
    world.step(6);

    EXPECT_EQ(ann->pos().y, -0.5) << name;
    EXPECT_EQ(deaths(world), 1) << name;
    EXPECT_THAT(damage_lines(world), IsEmpty()) << name;
    EXPECT_EQ(world.default_().deaths_count.get("ann"), 0) << name;
    EXPECT_EQ(ann->hp(), 20) << name;

    ann.go_to({5, 12, 5});
    world.step(3);
    EXPECT_THAT(damage_lines(world), ElementsAre(StartsWith("ann got damaged:"))) << name;
  }
}

// The fall that a death ended is over once the body has come to rest, even on the edge of something with air under
// her middle: walking off that edge later is a fall of her own.
TEST(FallDamage, TheFallThatADeathEndedIsOverWhereTheBodyComesToRest) {
  TestWorld world({.settings = {{"enable_damage", "true"}}});
  auto ann = world.join("ann");
  world.set({5, 19, 5}, "default:stone");
  ann.go_to({5.75, 39.5, 5});
  world.step(0.5);
  ann->set_hp(0);
  world.step(5);
  ASSERT_EQ(ann->pos(), (Vec3{5.75, 19.5, 5}));
  ASSERT_THAT(damage_lines(world), IsEmpty());

  ann->controls.up = true;
  world.step(0.5);
  ann->controls.up = false;
  world.step(4);
  EXPECT_EQ(ann->pos().y, -0.5);
  EXPECT_THAT(damage_lines(world), ElementsAre(StartsWith("ann got damaged:")));
}

// One who can fly falls only as far as she goes down herself. A death in a dive ends that dive, but not the flight: a
// descent that she begins after it is hers.
TEST(FallDamage, AFlyerKilledInTheAirPaysForTheNextDescent) {
  for (const bool diving : {false, true}) {
    TestWorld world({.settings = {{"enable_damage", "true"}}});
    auto ann = world.join("ann");
    ann.grant("fly");
    ann.go_to({5, 30.5, 5});
    ann->controls.sneak = diving;
    world.step(1);
    ann->set_hp(0);
    world.step(1);
    ann->controls.sneak = true;
    world.step(10);

    EXPECT_EQ(ann->pos().y, -0.5) << diving;
    if (diving)
      EXPECT_THAT(damage_lines(world), IsEmpty());
    else
      EXPECT_THAT(damage_lines(world), ElementsAre(StartsWith("ann got damaged:")));
  }
}

// Nor does a restart before the body is down bring the fall back, whether she left dead or with the choice pending.
// One who left alive pays for what she falls after the rejoin.
TEST(FallDamage, ADeathInTheAirEndsTheFallAcrossARestart) {
  enum class Left { alive, dead, choosing };
  for (const Left left : {Left::alive, Left::dead, Left::choosing}) {
    const int how = int(left);
    TestWorld world({.settings = {{"enable_damage", "true"}}, .on_disk = true});
    auto ann = world.join("ann");
    ann.go_to({5, 39.5, 5});
    world.step(0.5);
    if (left != Left::alive) ann->set_hp(0);
    if (left == Left::choosing) world.step(0.3);
    world.restart();
    world.join("ann");
    ASSERT_GT(ann->pos().y, 30) << how;
    world.step(6);

    EXPECT_EQ(ann->pos().y, -0.5) << how;
    EXPECT_EQ(deaths(world), 1) << how;
    EXPECT_EQ(ann->hp(), 20) << how;
  }
}

// A landing that kills as she is moved kills where she landed. She stays there, and that is where her ghost walks or
// her belongings fall.
TEST(FallDamage, ALandingThatKillsAsSheIsMovedKillsWhereSheLanded) {
  const Vec3 landing{20, -0.5, 0};
  for (const auto& [name, move] : std::span(kMoves).subspan(1)) {
    for (const bool reincarnates : {false, true}) {
      Drop drop(kStone, 40);
      Default& d = drop.world.default_();
      drop.ann.give("default:cobble 50");
      EXPECT_THAT(drop.charged(move, When::before_the_charge), testing::SizeIs(1)) << name;
      EXPECT_EQ(deaths(drop.world), 1) << name;
      EXPECT_EQ(drop.ann->pos(), landing) << name;
      EXPECT_EQ(d.bdeathpos.get("ann"), landing) << name;

      drop.ann.submit({{reincarnates ? "g_reinc" : "g_close", ""}});
      drop.world.step();
      if (reincarnates) {
        EXPECT_THAT(drop.world.dropped_items(), ElementsAre("default:cobble 50")) << name;
        for (const Entity* item : drop.world.entities(ItemEntity::kName))
          EXPECT_LT(distance2d(item->pos(), landing), 5) << name;
      } else {
        EXPECT_TRUE(d.isghost.has("ann")) << name;
        EXPECT_EQ(drop.ann->pos(), landing) << name;
      }
    }
  }
}

// A landing is charged on the way to the spawn too. One that kills her there leaves her where she is with all she has,
// and she chooses again.
TEST(FallDamage, ALandingThatKillsAsSheReincarnatesBringsTheChoiceBack) {
  TestWorld world({.settings = {{"enable_damage", "true"}}});
  auto ann = world.join("ann");
  ann.go_to({20, -0.5, 0});
  ann.give("default:dirt 5");
  ann->set_hp(0);
  world.step(0.2);
  world.default_().player_vw["ann"] = 50;
  ann.submit({{"g_reinc", ""}});
  world.step(1);

  EXPECT_EQ(deaths(world), 2);
  EXPECT_EQ(ann->pos(), (Vec3{20, -0.5, 0}));
  EXPECT_THAT(world.dropped_items(), IsEmpty());
  EXPECT_EQ(ann->inventory.get("main", 1), "default:dirt 5");
  EXPECT_EQ(ann.screen().name, "ghosts:unlocked");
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

}  // namespace
}  // namespace hollowdeep
