#include "mods/rodi/content.h"

namespace hollowdeep::rodi {
namespace {

void summon(Rodi& rodi, Player& caller, std::string_view kind) {
  const Vec3 look = caller.look_dir();
  rodi.spawn_mob(caller.pos() + Vec3{3 * look.x, 2, 3 * look.z}, cat("rodi:", kind.empty() ? "zombie" : kind));
}

// Anything but a number gives the light back to the time of day.
void set_night_vision(Player& caller, std::string_view param) {
  const std::optional<double> ratio = parse_number(param);
  caller.sky.day_night_ratio = ratio ? std::optional(std::clamp(*ratio, 0.0, 1.0)) : std::nullopt;
}

}  // namespace

void register_commands(Rodi& rodi) {
  rodi.engine.commands.add("mob", {"", "", {"server"}, std::bind_front(summon, std::ref(rodi))});
  rodi.engine.commands.add("nv", {"", "", {"server"}, set_night_vision});
}

}  // namespace hollowdeep::rodi
