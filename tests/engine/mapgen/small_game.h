/*
 * Builds an engine with a server on it, for tests of land generation, and reads the resulting map
 * back. The constructor registers plain nodes and aliases the mapgen_ names to three of them;
 * tests then generate or load land and look at it as raw cells or as positions of one node.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/map/voxel_buffer.h"
#include "engine/mapgen/mapgen.h"
#include "engine/server/server.h"

namespace hollowdeep {

// An engine on generated land, with just enough nodes for it.
struct SmallGame {
  // An error event fails the running test at once, so a test need not look for errors itself.
  explicit SmallGame(std::uint64_t seed = 1, bool flat = false)
      : engine({.seed = seed, .flat = flat}, [](const Event& event) { EXPECT_NE(event.name, "error") << event.text; }) {
    for (const char* name : {"stone", "dirt", "turf", "ore", "gem", "trunk"}) engine.items.register_node(name, {});
    add_node("leaves", [](NodeDef& def) { def.drawtype = Drawtype::allfaces_optional; });
    add_node("herb", [](NodeDef& def) { def.drawtype = Drawtype::plantlike, def.walkable = false; });
    add_node("chair", [](NodeDef& def) { def.param2 = Param2::facedir; });
    add_node("torch", [](NodeDef& def) { def.param2 = Param2::wallmounted; });
    for (const char* name : {"water", "lava"})
      add_node(name, [](NodeDef& def) { def.walkable = false, def.liquid.type = Liquid::Type::source; });
    engine.items.add_alias("mapgen_stone", "stone");
    engine.items.add_alias("mapgen_water_source", "water");
    engine.items.add_alias("mapgen_lava_source", "lava");
  }

  void add_node(std::string_view name, void (*shape)(NodeDef&)) {
    NodeDef def;
    shape(def);
    engine.items.register_node(name, def);
  }

  std::vector<Node> nodes_in(const Area& area) {
    const VoxelBuffer buffer(map, area);
    return {buffer.cells().begin(), buffer.cells().end()};
  }

  std::vector<NodePos> find(const Area& area, std::string node) {
    map.load(area);
    return map.find_in(area, engine.items.nodes({std::move(node)}));
  }

  // Must stay the first member: the server is built on it and the two references below point into
  // it.
  Engine engine;
  Server server{engine};
  Map& map = engine.map;
  Mapgen& mapgen = engine.mapgen;
};

}  // namespace hollowdeep
