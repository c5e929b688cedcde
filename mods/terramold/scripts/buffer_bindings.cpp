#include "engine/map/voxel_buffer.h"
#include "mods/terramold/scripts/bindings.h"

namespace hollowdeep::terramold {
namespace {

using script::Value;
using script::Values;

// A script holds each cell as a value of its own.
constexpr Count kMostCells = 2'000'000;

Area fit_for_scripts(Vec3 corner, Vec3 opposite) {
  const Area area = within_limits(corner, opposite);
  if (area.volume() > kMostCells) throw Refusal(cat("a script's buffer holds at most ", kMostCells, " nodes"));
  return area;
}

Value buffer_object(script::Interpreter& interpreter, Map& map, const std::shared_ptr<VoxelBuffer>& buffer) {
  return script::Module(interpreter)
      .define("get_data",
              [buffer](Value) {
                std::vector<int> ids;
                for (const Node node : buffer->cells()) ids.push_back(node.id);
                return ids;
              })
      .define("write_to_map",
              [&map, buffer](Value, const std::vector<std::size_t>& ids) {
                const auto is_known = [&](std::size_t id) { return id < map.items().id_count(); };
                if (ids.size() != buffer->cells().size() || !std::ranges::all_of(ids, is_known))
                  throw script::Error("the data must hold a content id for each cell");
                for (std::size_t i = 0; i < ids.size(); ++i) buffer->cells()[i].id = ContentId(ids[i]);
                buffer->write_to(map);
              })
      .value();
}

Values init(script::Interpreter& interpreter, Map& map, Vec3 corner, Vec3 opposite) {
  const auto buffer = std::make_shared<VoxelBuffer>(map, fit_for_scripts(corner, opposite));
  const Value area =
      script::Module(interpreter)
          .constant("min", buffer->area().min)
          .constant("max", buffer->area().max)
          .constant("ystride", double(buffer->y_stride()))
          .constant("zstride", double(buffer->z_stride()))
          .define("index",
                  [buffer](Value, NodePos pos) {
                    return buffer->area().contains(pos) ? std::optional(double(buffer->index(pos) + 1)) : std::nullopt;
                  })
          .value();
  return {buffer_object(interpreter, map, buffer), area};
}

}  // namespace

void bind_buffers(script::Module& module, script::Interpreter& interpreter, Map& map) {
  const auto along_axis = [&](Vec3 base, std::string_view letter, double radius, double length) {
    const Axis axis = axis_named(letter);
    const Vec3 across = Vec3{radius, radius, radius} - along(axis, radius);
    return init(interpreter, map, base - across, base + across + along(axis, length));
  };

  script::Module helpers(interpreter);
  helpers.define("init", [&](Vec3 a, Vec3 b) { return init(interpreter, map, a, b); })
      .define("init_radius",
              [&](Vec3 centre, double r) {
                return init(interpreter, map, centre - Vec3{r, r, r}, centre + Vec3{r, r, r});
              })
      .define("init_axis_radius_length", along_axis)
      .define("init_axis_radius", [along_axis](Vec3 base, std::string_view axis,
                                               double radius) { return along_axis(base, axis, radius, radius); })
      .define("get_empty_data",
              [&interpreter](script::Table& area) {
                const auto corner = [&](const char* key) {
                  return interpreter.to_data(area.get(key)).pos().value_or(Vec3{});
                };
                return std::vector<int>(fit_for_scripts(corner("min"), corner("max")).volume(), kIgnore);
              })
      .define("finish", [&interpreter](script::Table& buffer, Value data) {
        interpreter.invoke(buffer.get("write_to_map"), {Value(), data});
      });
  module.constant("manip_helpers", helpers.value());
}

}  // namespace hollowdeep::terramold
