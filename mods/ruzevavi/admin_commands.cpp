/*
 * Gives holders of the server privilege commands that set their own physics factors, remove mobs
 * near them and empty a player's achievements. register_admin_commands binds the handlers to the
 * engine or to Default by reference, so both must outlive the registered commands. A handler gets
 * the caller and the raw parameter text, which it parses itself.
 */
#include "mods/ruzevavi/tools.h"

namespace hollowdeep::ruzevavi {
namespace {

// One row for one command: its name, the word used in the log, and the Physics member that it
// sets. A further factor needs a new row here and no new handler.
struct PhysicsCommand {
  std::string_view name, word;
  double Physics::*field;
};

constexpr PhysicsCommand kPhysicsCommands[] = {
    {"eff", "efficiency", &Physics::efficiency},
    {"ft", "fall tolerance", &Physics::fall_tolerance},
    {"at", "attack power", &Physics::attack_power},
};

// It acts on the caller and goes past the physics record, so the next change of that record undoes it.
void set_physics(Engine& engine, const PhysicsCommand& command, Player& caller, std::string_view param) {
  std::optional<double> number = parse_number(param);
  // Text that is no number and a number that usable_factor rejects both end as an empty optional,
  // and the factor becomes 1. The log then adds " anyway", except after an empty parameter, which
  // is the plain way back to 1.
  if (number && !Physics::usable_factor(*number)) number.reset();
  caller.physics.*command.field = number.value_or(1);
  engine.log.print(cat("set \"", caller.name(), "\" ", command.word, " to ", number.value_or(1),
                       number || param.empty() ? "" : " anyway"));
}

void killemall(Engine& engine, Player& caller, std::string_view param) {
  const Vec3 here = caller.pos();
  Counters removed;
  int total = 0;
  for (Object* object : engine.objects.within(here, parse_number(param).value_or(10))) {
    auto* entity = as<Entity>(object);
    // Objects that are no Entity drop out here. Of the rest, a name has to contain "rodi" and must
    // not contain "arrow".
    if (!entity || !contains(entity->name(), "rodi") || contains(entity->name(), "arrow")) continue;
    ++removed[entity->name()];
    ++total;
    entity->remove();
  }

  std::string report = cat(caller.name(), " has removed ", total, " mobs around (", std::ceil(here.x), ", ",
                           std::ceil(here.y), ", ", std::ceil(here.z), "): \n");
  for (const auto& [name, count] : removed) report += cat(name, " - ", count, ", ");
  engine.tell_all(report);
  engine.log.print(report);
}

void reset_achievements(Default& default_, Player& caller, std::string_view param) {
  const std::string_view name = trimmed(param);
  if (!default_.engine.objects.player(name)) return caller.tell("Enter <playername>");
  default_.got[name].clear();
  default_.engine.tell_all(cat(caller.name(), " reset ", name, "'s achievements"));
}

}  // namespace

void register_admin_commands(Default& default_) {
  Engine& engine = default_.engine;
  for (const PhysicsCommand& command : kPhysicsCommands)
    engine.commands.add(
        command.name,
        {"<playername> multiplier", "", {"server"}, std::bind_front(set_physics, std::ref(engine), command)});
  engine.commands.add("killemall", {"<radius>", "", {"server"}, std::bind_front(killemall, std::ref(engine))});
  engine.commands.add("reset_achievements",
                      {"<playername>", "", {"server"}, std::bind_front(reset_achievements, std::ref(default_))});
}

}  // namespace hollowdeep::ruzevavi
