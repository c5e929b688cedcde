#include "mods/terramold/core/hiding.h"
#include "mods/terramold/core/operations.h"
#include "mods/terramold/core/raytrace.h"
#include "mods/terramold/core/shapes.h"
#include "mods/terramold/scripts/bindings.h"

namespace hollowdeep::terramold {
namespace {

using script::Arguments;
using script::Value;
using script::Values;

// The arguments of one call, by their place. A region takes the first two.
class Call {
 public:
  Call(Engine& engine, const Arguments& arguments) : engine(engine), arguments_(arguments) {}

  NodePos pos(std::size_t at = 0) const { return arguments_.get<NodePos>(at); }
  Area region() const { return Area::between(pos(0), pos(1)); }
  int number(std::size_t at) const { return arguments_.get<int>(at); }
  bool flag(std::size_t at) const { return arguments_[at].truthy(); }
  Axis axis(std::size_t at) const { return axis_named(arguments_.get<std::string>(at)); }
  ContentId node(std::size_t at) const { return registered(at, arguments_.get<std::string>(at)); }

  std::vector<ContentId> nodes(std::size_t at) const {
    if (!arguments_[at].table()) return {node(at)};
    std::vector<ContentId> ids;
    for (const std::string& name : arguments_.get<std::vector<std::string>>(at)) ids.push_back(registered(at, name));
    return ids;
  }

  std::function<void()> callback(std::size_t at) const {
    if (arguments_[at].is_nil()) return {};
    return [&interpreter = arguments_.interpreter(), function = arguments_[at]] { call_back(interpreter, function); };
  }

  Values give(Count count) const {
    arguments_.interpreter().budget().spend(std::min<Count>(count, 1'000'000) + 10'000);
    return {double(count)};
  }
  Values give(const Reshaped& result) const {
    return {give(result.count).front(), place(result.region.min), place(result.region.max)};
  }
  Value place(NodePos pos) const { return arguments_.interpreter().from_data(pos); }

  Engine& engine;
  Map& map = engine.map;

 private:
  ContentId registered(std::size_t at, std::string_view name) const {
    const NodeDef* def = engine.items.find_node(name);
    if (!def) arguments_.reject(at, cat("there is no node \"", name, "\""));
    return def->id;
  }

  const Arguments& arguments_;
};

struct Operation {
  std::string_view name;
  Values (*run)(const Call&);
  std::string_view replaced_by{};  // set for an older name
};

using C = const Call&;

// clang-format off
constexpr Operation kOperations[] = {
    {"sort_pos", [](C c) { return Values{c.place(c.region().min), c.place(c.region().max)}; }},
    {"volume", [](C c) { return Values{double(c.region().volume())}; }},
    {"get_axis_others", [](C c) {
       const auto [first, second] = get_axis_others(c.axis(0));
       return Values{cat(char('x' + first)), cat(char('x' + second))}; }},
    {"keep_loaded", [](C c) { return keep_loaded(c.map, c.region()), Values(); }},

    {"set", [](C c) { return c.give(set(c.engine, c.region(), c.nodes(2))); }},
    {"replace", [](C c) { return c.give(replace(c.map, c.region(), c.node(2), c.node(3), c.flag(4))); }},
    {"copy", [](C c) { return c.give(copy(c.map, c.region(), along(c.axis(2), c.number(3)))); }},
    {"copy2", [](C c) { return c.give(copy(c.map, c.region(), c.pos(2))); }},
    {"move", [](C c) { return c.give(move(c.engine, c.region(), along(c.axis(2), c.number(3)))); }},
    {"stack", [](C c) { return c.give(stack(c.engine, c.region(), c.axis(2), c.number(3))); }},
    {"stack2", [](C c) { return c.give(stack2(c.engine, c.region(), c.pos(2), c.number(3), c.callback(4))); }},
    {"stretch", [](C c) { return c.give(stretch(c.map, c.region(), {c.number(2), c.number(3), c.number(4)})); }},
    {"transpose", [](C c) { return c.give(transpose(c.map, c.region(), c.axis(2), c.axis(3))); }},
    {"flip", [](C c) { return c.give(flip(c.map, c.region(), c.axis(2))); }},
    {"rotate", [](C c) { return c.give(rotate(c.map, c.region(), c.axis(2), c.number(3))); }},
    {"orient", [](C c) { return c.give(orient(c.map, c.region(), c.number(2))); }},
    {"fixlight", [](C c) { return c.give(fixlight(c.map, c.region())); }},
    {"clear_objects", [](C c) { return c.give(clear_objects(c.engine, c.region())); }},

    {"sphere", [](C c) { return c.give(sphere(c.map, c.pos(), c.number(1), c.node(2), c.flag(3))); }},
    {"dome", [](C c) { return c.give(dome(c.map, c.pos(), c.number(1), c.node(2), c.flag(3))); }},
    {"cylinder", [](C c) {
       return c.give(cylinder(c.map, c.pos(), c.axis(1), c.number(2), c.number(3), c.node(4), c.flag(5))); }},
    {"pyramid", [](C c) { return c.give(pyramid(c.map, c.pos(), c.axis(1), c.number(2), c.node(3))); }},
    {"spiral", [](C c) { return c.give(spiral(c.map, c.pos(), c.number(1), c.number(2), c.number(3), c.node(4))); }},

    {"hide", [](C c) { return c.give(hide(c.map, c.region())); }},
    {"suppress", [](C c) { return c.give(suppress(c.map, c.region(), c.node(2))); }},
    {"highlight", [](C c) { return c.give(highlight(c.map, c.region(), c.node(2))); }},
    {"restore", [](C c) { return c.give(restore(c.map, c.region())); }},

    {"scale", [](C c) { return c.give(stretch(c.map, c.region(), NodePos{1, 1, 1}.times(c.number(2)))); }, "stretch"},
    {"replaceinverse", [](C c) { return c.give(replace(c.map, c.region(), c.node(2), c.node(3), true)); }, "replace"},
    {"clearobjects", [](C c) { return c.give(clear_objects(c.engine, c.region())); }, "clear_objects"},
    {"hollow_sphere", [](C c) { return c.give(sphere(c.map, c.pos(), c.number(1), c.node(2), true)); }, "sphere"},
    {"hollow_dome", [](C c) { return c.give(dome(c.map, c.pos(), c.number(1), c.node(2), true)); }, "dome"},
    {"hollow_cylinder", [](C c) {
       return c.give(cylinder(c.map, c.pos(), c.axis(1), c.number(2), c.number(3), c.node(4), true)); }, "cylinder"},
};
// clang-format on

// The callback is handed the same two tables every time.
Values trace(script::Interpreter& interpreter, Vec3 start, Vec3 direction, const Value& callback) {
  const Value axes[] = {"x", "y", "z"};
  const auto cell_table = interpreter.new_table(), previous_table = interpreter.new_table();
  Values answer;
  raytrace(start, direction, [&](Vec3 cell, Vec3 previous, double distance) {
    for (const Axis axis : {0, 1, 2}) {
      cell_table->set(axes[axis], cell[axis]);
      previous_table->set(axes[axis], previous[axis]);
    }
    answer = interpreter.invoke(callback, {cell_table, previous_table, distance});
    return !std::ranges::all_of(answer, &Value::is_nil);
  });
  return answer;
}

}  // namespace

void bind_operations(script::Module& module, script::Interpreter& interpreter, Terramold& terramold) {
  module.constant("version_string", version_string);
  for (const Operation& operation : kOperations)
    module.define(operation.name, [&engine = terramold.engine, &operation](const Arguments& arguments) {
      if (!operation.replaced_by.empty()) note_deprecated(engine, operation.name, operation.replaced_by);
      return operation.run({engine, arguments});
    });
  module.define("raytrace", [&interpreter](Vec3 start, Vec3 direction, Value callback) {
    return trace(interpreter, start, direction, callback);
  });
}

}  // namespace hollowdeep::terramold
