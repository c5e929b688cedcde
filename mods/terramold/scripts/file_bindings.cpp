#include "mods/terramold/core/region_file.h"
#include "mods/terramold/scripts/bindings.h"

namespace hollowdeep::terramold {
namespace {

using Allocation = std::tuple<std::optional<NodePos>, std::optional<NodePos>, Count>;

std::optional<Allocation> allocation(const std::optional<Extent>& extent) {
  if (!extent) return std::nullopt;
  return extent->box ? Allocation(extent->box->min, extent->box->max, extent->entries) : Allocation();
}

std::optional<std::tuple<int, std::optional<notation::Table>, std::string>> header_of(std::string_view text) {
  const auto header = read_header(text);
  if (!header) return std::nullopt;
  const bool headed = header->content.size() < text.size();
  return {{header->version, headed ? std::optional(notation::Table()) : std::nullopt, std::string(header->content)}};
}

void bind_older_names(script::Module& module, Engine& engine) {
  module.define("metasave", [&engine](NodePos a, NodePos b, const std::string& path) {
    note_deprecated(engine, "metasave", "save");
    const SavedRegion saved = serialize(engine.map, Area::between(a, b));
    return write_file(path, saved.text) ? 0 : saved.entries;
  });
  module.define("metaload", [&engine](NodePos origin, std::string_view name) {
    note_deprecated(engine, "metaload", "load");
    const auto text = check_filename(name) ? engine.folder.read(in_schems(name, ".planm")) : std::nullopt;
    return text ? place_entries(engine.map, origin, *text) : 0;
  });
  module.define("valueversion", [&engine](std::string_view text) {
    note_deprecated(engine, "valueversion", "read_header");
    const auto header = read_header(text);
    return header && header->version <= LATEST_SERIALIZATION_VERSION ? header->version : 0;
  });
}

}  // namespace

void bind_region_files(script::Module& module, Engine& engine) {
  module.constant("LATEST_SERIALIZATION_VERSION", LATEST_SERIALIZATION_VERSION)
      .define("read_header", [](std::string_view text) { return header_of(text); })
      .define("allocate_with_nodes",
              [](NodePos origin, const notation::Value& list) {
                const auto entries = read_entries(list);
                return allocation(entries ? std::optional(extent_of(origin, *entries)) : std::nullopt);
              })
      .define("serialize", [&engine](NodePos a, NodePos b) {
        SavedRegion saved = serialize(engine.map, Area::between(a, b));
        return std::tuple(std::move(saved.text), saved.entries);
      });
  for (const char* age : {"", "_old"}) {
    module.define(cat("allocate", age),
                  [](NodePos origin, std::string_view text) { return allocation(allocate_with_nodes(origin, text)); });
    module.define(cat("deserialize", age),
                  [&engine](NodePos origin, std::string_view text) { return place_entries(engine.map, origin, text); });
  }
  bind_older_names(module, engine);
}

}  // namespace hollowdeep::terramold
