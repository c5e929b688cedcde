#pragma once

#include "mods/rodi/mob.h"
#include "tests/support/test_world.h"

namespace hollowdeep::rodi {

// A flat world with ann at the origin, in which no mob appears by itself.
class MobWorld : public TestWorld {
 public:
  explicit MobWorld(Options options = {}) : TestWorld(without_spawning(std::move(options))) {}

  Rodi& rodi() { return unit<Rodi>(); }
  void nightfall() { engine().clock.set_time_of_day(0.9); }

  // Standing on the ground, facing +z.
  Mob& spawn(std::string_view kind, double x, double z = 0) {
    const std::string id = cat("rodi:", kind);
    return *rodi().spawn_mob({x, -0.5 - rodi().defs.at(id).collisionbox.min.y, z}, id);
  }

  // For kinds that the game does not have.
  Mob& spawn(MobKind kind, double x, double z = 0) {
    rodi().register_mob("rodi:test", std::move(kind));
    return spawn("test", x, z);
  }

  std::size_t count(std::string_view kind) { return entities(cat("rodi:", kind)).size(); }
  Mob& first(std::string_view kind) { return *as<Mob>(entities(cat("rodi:", kind)).at(0)); }

  bool step_until(double seconds, const std::function<bool()>& done) {
    for (int steps = 0; steps < seconds * 10 && !done(); ++steps) step();
    return done();
  }

  TestPlayer ann = join("ann");

 private:
  static Options without_spawning(Options options) {
    for (const char* kind : {"skeleton", "zombie", "water_elemental"})
      options.settings.try_emplace(cat(kind, "_spawn"), "false");
    return options;
  }
};

}  // namespace hollowdeep::rodi
