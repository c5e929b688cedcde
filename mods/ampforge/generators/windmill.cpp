/*
 * Defines the windmill, whose speed grows with its height and with a wind strength that all
 * windmills share in Ampforge::wind_speed. One rule generates power and adds stress at high speed;
 * a slower one counts the nodes around each mill and draws the wind anew. The wind is also drawn
 * once at registration, before any mill can run.
 */
#include "mods/ampforge/components/wrapper.h"
#include "mods/ampforge/generators/generation.h"
#include "mods/ampforge/generators/generators.h"

namespace hollowdeep::ampforge {
namespace {

constexpr std::string_view kTop = "duvra_windmill_top.png";
constexpr NodeRow kWindmill{"ampforge:windmill", "Windmill", {kTop, kTop, "duvra_windmill_side.png"}};
constexpr std::string_view kSummary =
    "Generator that produces more electricity the higher it is.\n"
    "Minimize the number of nodes anywhere near this generator for best electricity production.";

constexpr double kOptime = 10;
// With an optime of 10, a speed of 60 makes six packets a run, and the stressful speed of 30 makes
// three.
constexpr double kTopSpeed = kOptime * 6;
constexpr double kStressfulSpeed = kOptime * 3;
constexpr int kMostStressPerRun = int(kOptime) + 10;
constexpr double kHeightOfPlainWind = 30;
constexpr int kStrongestWind = 7;

constexpr double kSurveySeconds = 20;
// Offsets from the mill, 9 by 7 by 9 nodes. The mill's own place is among them, so it counts
// itself as an obstacle.
constexpr Area kSurroundings{{-4, -2, -4}, {4, 4, 4}};
constexpr int kObstaclesUntilCounted = 200;

// All the windmills that draw in one second agree on the wind.
void draw_wind(Ampforge& a) { a.wind_speed = a.engine.clock_seeded_random().between(0, kStrongestWind); }

void run_windmill(Ampforge& a, NodePos pos) {
  // The mill is gone when this is false, so neither stress nor a screen may be written at its
  // place.
  if (!generation_abm(a, pos)) return;
  // At the strongest wind of 7 this begins at y = 129, where 7 * 129 / 30 = 30.1. Each such run
  // adds 1 to 20 stress.
  if (speed_at(a.map, pos) >= kStressfulSpeed)
    add_int(a.map.meta(pos), "stress", a.engine.random.between(1, kMostStressPerRun));
  show_generator_screen(a, pos, "ampforge_wind_symbol.png");
}

// The count is only kept; it does not slow the mill.
void count_obstacles(Map& map, NodePos pos) {
  int obstacles = 0;
  for (const NodePos at : kSurroundings.moved(pos))
    if (const ContentId id = map.get(at).id; id != kAir && id != kIgnore) ++obstacles;
  map.meta(pos).set_int("obstacles", obstacles);
}

}  // namespace

void register_windmill(Ampforge& a) {
  draw_wind(a);

  // At wind 7 and y = 60 the speed is 7 * 60 / 30 = 14: one packet, with 4 carried over. From y =
  // 258 upwards that wind meets the cap of 60.
  const auto wind = [&a](NodePos pos) { return std::min(a.wind_speed * pos.y / kHeightOfPlainWind, kTopSpeed); };
  NodeDef def = generator_from(a, kWindmill, kSummary,
                               {.max_energy = 15,
                                .speed = wind,
                                .optime = always(kOptime),
                                .psize = 1,
                                .energy_type_image = always("ampforge_wind.png")});
  // Wraps the generator's own hook rather than replacing it, so the store and screen are still set
  // up. The count holds a placeholder until the first survey.
  def.on_construct = [&a, construct_generator = def.on_construct](NodePos pos) {
    construct_generator(pos);
    a.map.meta(pos).set_int("obstacles", kObstaclesUntilCounted);
  };
  register_node(a.engine, def);

  components::register_abm(a, {.nodes = {def.name}, .action = [&a](NodePos pos, Node) { run_windmill(a, pos); }});
  // Each surveyed mill draws the wind for all of them, so a change reaches mills that were not
  // surveyed themselves.
  const auto survey = [&a](NodePos pos, Node) {
    count_obstacles(a.map, pos);
    draw_wind(a);
  };
  a.map.register_rule({.nodes = {def.name}, .interval = kSurveySeconds, .action = survey});
}

}  // namespace hollowdeep::ampforge
