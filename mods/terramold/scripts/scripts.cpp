#include "mods/terramold/scripts/scripts.h"

#include "engine/script/live_table.h"
#include "mods/default/state/saved_fields.h"
#include "mods/terramold/scripts/bindings.h"

namespace hollowdeep::terramold {
namespace {

// Bringing a block into memory, from the database or new, takes about as long as this many steps of a script.
constexpr std::int64_t kStepsPerBlock = 4'000;

}  // namespace

Scripts::Scripts(Terramold& terramold)
    : map_(terramold.engine.map),
      interpreter_([&log = terramold.engine.log](std::string_view line) { log.print(line); }, terramold.engine.random) {
  // Land that a script's calls load counts toward its limits, for it stays loaded after the script has ended.
  interpreter_.meter_outside_work("the land that it loaded", [&map = map_] {
    const Map::Intake intake = map.intake();
    return script::OutsideWork{std::int64_t(intake.blocks) * kStepsPerBlock, std::size_t(intake.bytes)};
  });
  bind_gravix(interpreter_, terramold.engine);
  bind_saved_fields(interpreter_, terramold.default_);

  script::Module module(interpreter_, "terramold");
  bind_operations(module, interpreter_, terramold);
  bind_region_files(module, terramold.engine);
  bind_buffers(module, interpreter_, map_);
  bind_selection(module, interpreter_, terramold);
  if (terramold.gui) bind_pages(module, interpreter_, terramold);
  module.define("skrit", [this](std::string_view code) { return skrit(code); });
  module.define("skrittransform", [this](NodePos a, NodePos b, std::string_view code) {
    return skrittransform(Area::between(a, b), code);
  });
}

std::optional<std::string> Scripts::skrittransform(const Area& region, std::string_view code) {
  const script::Compiled body = interpreter_.compile(code, {"pos"});
  if (body.error) return body.error;
  keep_loaded(map_, region);
  const script::Interpreter::SharedAccount land_of_all_nodes(interpreter_);

  const auto pos = interpreter_.new_table();
  const script::Value axes[] = {"x", "y", "z"};
  std::optional<std::string> error;
  walk(region, [&](NodePos at) {
    if (error) return;
    for (const Axis axis : {0, 1, 2}) pos->set(axes[axis], at[axis]);
    error = interpreter_.call(body.function, {pos}).error;
  });
  return error;
}

void bind_saved_fields(script::Interpreter& interpreter, Default& default_) {
  NameMap<script::LiveField> fields;
  visit_saved(default_, [&](const char* name, auto& field) { fields[name] = script::live(field); });
  interpreter.globals().set("default", script::live_table(interpreter, std::move(fields)));
}

script::Value call_back(script::Interpreter& interpreter, const script::Value& function, script::Values arguments) {
  const script::Outcome outcome = interpreter.call(function, std::move(arguments));
  if (outcome.error) throw script::Error(*outcome.error);
  return outcome.values.empty() ? script::Value() : outcome.values.front();
}

void note_deprecated(const Engine& engine, std::string_view name, std::string_view replacement) {
  engine.log.deprecated(cat("terramold.", name, "() is deprecated.  Use terramold.", replacement, "() instead."));
}

}  // namespace hollowdeep::terramold
