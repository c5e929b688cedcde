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

// What each of her landings cost since the first `seen` of those lines, as printed.
std::vector<std::string> costs(const TestWorld& world, std::string_view name, std::size_t seen) {
  std::vector<std::string> lines = damage_lines(world);
  lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(seen));
  std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(cat(name, " ")); });
  for (std::string& line : lines) line.erase(0, line.find('\t') + 1);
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
// before the charge; on something that stands in the water, on it. All the water that she comes down into counts,
// however deep into it a fast fall has taken her by the charge; the water under what holds her up does not.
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
    {"deep water, far more than the first node of which a fast fall passes", 30,
     [](TestWorld& world) { pool(world, 2); }},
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
  std::vector<std::string> charged(const Move& move, When when, double seconds_in_the_air = 1) {
    if (when == When::in_the_air) {
      world.step(seconds_in_the_air);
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

// Getting into a vehicle puts her in its seat as a teleport would put her anywhere: what she fell before is charged as
// the teleport charges it, by its own height, and the way down to the seat is no fall.
TEST(FallDamage, GettingIntoAVehicleEndsTheFallAsATeleportDoes) {
  const struct {
    std::string_view name;
    std::function<void(TestWorld&)> lay;
  } kVehicles[] = {
      {"carts:cart",
       [](TestWorld& world) {
         world.fill({{24, 0, -3}, {30, 0, -3}}, "default:rail");
         world.engine().objects.spawn("carts:cart", {26, 0, -3});
       }},
      {"boats:boat",
       [](TestWorld& world) {
         world.fill({{24, -1, 2}, {26, -1, 4}}, kWater);
         world.engine().objects.spawn("boats:boat", {25, -0.5, 3});
       }},
  };
  const struct {
    std::string_view name;
    double height;
    When when;
    double seconds_in_the_air = 0;
  } kMoments[] = {
      {"half a node down", 40, When::in_the_air, 0.3},
      {"ten nodes down", 40, When::in_the_air, 1.5},
      {"landed, before the charge", kStone.height, When::before_the_charge},
      {"in the landing step", kStone.height, When::in_the_landing_step},
  };
  const Move& teleport = kMoves[1].second;
  for (const auto& vehicle : kVehicles) {
    for (const auto& moment : kMoments) {
      const std::string trace = cat(vehicle.name, ", ", moment.name);
      Drop teleported(kStone, moment.height), boarded(kStone, moment.height);
      vehicle.lay(boarded.world);
      Entity* seat = boarded.world.entities(vehicle.name).front();
      const Move get_in = [seat](TestPlayer& ann) { ann.rightclick(*seat); };

      const std::vector<std::string> charged = boarded.charged(get_in, moment.when, moment.seconds_in_the_air);
      EXPECT_EQ(charged, teleported.charged(teleport, moment.when, moment.seconds_in_the_air)) << trace;
      EXPECT_EQ(boarded.ann->hp(), teleported.ann->hp()) << trace;
      EXPECT_EQ(boarded.ann->parent(), seat) << trace;
      if (moment.when == When::in_the_air) {
        EXPECT_EQ(boarded.ann->hp(), 20) << trace;
      } else {
        EXPECT_THAT(charged, ElementsAre(StartsWith("ann got damaged:"))) << trace;
      }
    }
  }
}

// However fast she comes down into a pool, she lands in all of it: the allowance is 10 for each node of its depth on
// top of what dry ground allows, and a higher fall never costs less. So too where something that she sinks into lies
// on its bed, or a slab, and she comes to rest in it or on it with the water over her feet.
TEST(FallDamage, APoolAllowsTenForEachNodeOfItsDepthFromEveryHeight) {
  for (const std::string_view bed : {"", "default:rail", "default:snow", "default:cobweb", "zustairs:stone_slab"}) {
    for (const int depth : {1, 2, 3}) {
      TestWorld::Options options = bare();
      options.settings["water_elemental_spawn"] = "false";  // which she would land on
      TestWorld world(options);
      auto ann = world.join("ann");
      pool(world, depth);
      if (!bed.empty()) world.set(kLandingNode.below(depth + 1), bed);
      const double allowance = 3 + 10 * depth + 1.5;
      int cost_from_lower = 0;
      for (int height = 2; height <= 40; ++height) {
        const std::string trace = cat(depth, " deep over ", bed.empty() ? "its floor" : bed, ", from ", height);
        ann->set_hp(20);
        ann.go_to({20, height - 0.5, 0});
        step_to_the_landing(world, ann);
        // All the way from where she started, to within a node over the water or into it.
        const double fallen = world.default_().player_vw.get("ann");
        EXPECT_GT(fallen, height - 1.1) << trace;

        const std::size_t seen = damage_lines(world).size();
        world.step(3);
        const std::vector<std::string> charged = costs(world, "ann", seen);
        if (fallen > allowance)
          EXPECT_THAT(charged, ElementsAre(cat(int(fallen - allowance)))) << trace;
        else
          EXPECT_THAT(charged, IsEmpty()) << trace;
        const int cost = charged.empty() ? 0 : std::stoi(charged.front());
        EXPECT_GE(cost, cost_from_lower) << trace;
        cost_from_lower = cost;
      }
      if (!bed.empty()) {
        EXPECT_EQ(world.node(kLandingNode.below(depth + 1)), bed) << "the water took it";
      }
    }
  }
}

// Where her feet come to rest, with the height that she fell to it, and where they rest on the middle of the same.
struct Landing {
  std::string_view name;
  Vec3 feet;
  std::function<void(TestWorld&)> lay;
  Vec3 middle = {20, 0.5, 0};  // of a block
};

constexpr double kBedTop = 1.0 / 16;  // over its node's middle

void lay_block(TestWorld& world) { world.set(kLandingNode, "default:stone"); }
void lay_slab(TestWorld& world) { world.set(kLandingNode, "zustairs:stone_slab"); }
void lay_bed(TestWorld& world) { world.set(kLandingNode, "zubeds:red_bottom"); }
void lay_slab_over_air(TestWorld& world) { world.set(kLandingNode.above(), "zustairs:stone_slab"); }
void dig_pit(TestWorld& world) { world.fill({kLandingNode.below(3), kLandingNode.below()}, "air"); }

constexpr double kLandingHeight = 12;

// Whatever holds her feet up, she has landed: the edge of a block, of a slab with air under her middle, of a slab or a
// bed on the ground, costs what the middle of the same does from as high, once, and a move then lets her off nothing.
// A body that only passes an edge pays for the whole way down.
TEST(FallDamage, ALandingOnAnEdgeCostsWhatOneOnTheMiddleDoes) {
  const Landing kLandings[] = {
      {"the middle of a block", {20, 0.5, 0}, lay_block},
      {"a block's edge, with her middle over it", {20.45, 0.5, 0}, lay_block},
      {"a block's edge, with her middle over air", {20.55, 0.5, 0}, lay_block},
      {"the last hundredth of a block's edge", {20.79, 0.5, 0}, lay_block},
      {"the floor beside a block, past its edge", {20.81, -0.5, 0}, lay_block},
      {"the rim of a one-wide pit", {20.45, -0.5, 0}, dig_pit},
      {"the rim of a one-wide pool, with her middle over the water",
       {20.45, -0.5, 0},
       [](TestWorld& world) {
         world.fill({kLandingNode.below(3), kLandingNode.below()}, kWater);
       }},
      {"the middle of a slab over air", {20, 1, 0}, lay_slab_over_air},
      {"a slab's edge", {20.75, 1, 0}, lay_slab_over_air},
      {"a pane's end", {20.7, 0.5, 0}, [](TestWorld& world) { world.set(kLandingNode, "zupanes:glass_0"); }},
      {"a fence post's side", {20.4, 0.5, 0}, [](TestWorld& world) { world.set(kLandingNode, "zupanes:wooden_0"); }},
      {"a bottom slab's edge", {20.6, 0, 0}, lay_slab, {20, 0, 0}},
      {"a bed's edge", {20.6, kBedTop, 0}, lay_bed, {20, kBedTop, 0}},
  };
  // What the middle of the same costs from as high.
  const auto middle_cost = [](const Landing& landing) {
    Drop reference(landing.lay, raised(landing.middle, kLandingHeight));
    const std::vector<std::string> cost = reference.charged(kMoves[0].second, When::before_the_charge);
    const int hp = reference.ann->hp();
    EXPECT_THAT(cost, ElementsAre(cat("ann got damaged:\t", 20 - hp))) << landing.name;
    EXPECT_LT(hp, 20) << landing.name;
    return std::pair{cost, hp};
  };
  const auto block = middle_cost(kLandings[0]);

  for (const Landing& landing : kLandings) {
    const auto [cost, hp] = landing.middle == kLandings[0].middle ? block : middle_cost(landing);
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
    EXPECT_EQ(Drop(landing.lay, raised(landing.feet, kLandingHeight)).charged(aside, When::in_the_landing_step),
              block.first)
        << landing.name << ", in the landing step";
}

// From every height, the edge of a thing costs what its middle does: ann comes down on the middle of one, and bob on
// the edge of another just like it, side by side, each from as high over what holds her up.
TEST(FallDamage, AnEdgeCostsWhatTheMiddleDoesFromEveryHeight) {
  const struct {
    std::string_view name, node;
    int y;
    double top, edge;  // over the node's middle; the offset of bob's middle from it
  } kThings[] = {
      {"a block", "default:stone", 0, 0.5, 0.65},
      {"a bottom slab", "zustairs:stone_slab", 0, 0, 0.6},
      {"a bed", "zubeds:red_bottom", 0, kBedTop, 0.6},
      {"a slab over air", "zustairs:stone_slab", 1, 0, 0.75},
  };
  for (const auto& thing : kThings) {
    TestWorld world(bare());
    auto ann = world.join("ann"), bob = world.join("bob");
    const NodePos middle{10, thing.y, 0}, edge{20, thing.y, 0};
    world.set(middle, thing.node);
    world.set(edge, thing.node);
    for (int height = 2; height <= 40; ++height) {
      ann->set_hp(20);
      bob->set_hp(20);
      ann.go_to(raised(middle, thing.top + height));
      bob.go_to(raised(edge, thing.top + height) + Vec3{thing.edge, 0, 0});
      const std::size_t seen = damage_lines(world).size();
      const long died = deaths(world);
      world.step(5);
      const std::string trace = cat(thing.name, " from ", height);
      if (deaths(world) == died) {
        ASSERT_EQ(bob->pos().y, thing.y + thing.top) << trace;
      }
      EXPECT_EQ(costs(world, "bob", seen), costs(world, "ann", seen)) << trace;
      if (height >= 10) {
        EXPECT_THAT(costs(world, "ann", seen), testing::SizeIs(1)) << trace;
      }
    }
  }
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
// A body is no node: she is not charged as over the middle of the node that her feet rest in.
TEST(FallDamage, ALandingOnABoatOnTheGroundCostsTheWholeDrop) {
  for (const double x : {20.0, 20.8}) {
    TestWorld world(bare());
    auto ann = world.join("ann"), bob = world.join("bob");  // who stands on stone
    world.engine().objects.spawn("boats:boat", {20, -0.5, 0});
    for (const int height : {7, 9, 12, 14, 17}) {
      const std::size_t seen = damage_lines(world).size();
      ann->set_hp(20);
      ann.go_to({x, height + 0.2, 0});
      world.step(4);
      ASSERT_EQ(ann->pos(), (Vec3{x, 0.2, 0})) << height;
      const std::vector<std::string> charged = costs(world, "ann", seen);
      EXPECT_THAT(charged, ElementsAre(cat(landing_cost(world, bob, height)))) << x << " from " << height;
    }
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
