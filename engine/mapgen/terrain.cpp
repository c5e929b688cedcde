/*
 * Turns a landscape of heights and climate into columns of nodes. Biomes have their node names
 * looked up once, when a Terrain is built; a column then takes the biome nearest in heat and
 * humidity and keeps a pointer to it. Column::node_at works out a node from that biome's layers
 * and the water level, and lay_terrain asks it for the nodes of a buffer.
 */
#include "engine/mapgen/terrain.h"

#include <limits>

#include "engine/map/voxel_buffer.h"

namespace hollowdeep {
namespace {

constexpr int kShellDepth = 8;

int depth_of_layers(const BiomeDef& biome) { return biome.top.depth + biome.filler.depth + kShellDepth; }

Biome look_up(const BiomeDef& def, const Items& items) {
  const Node stone = items.node("mapgen_stone");
  const Node shell = known_node(items, def.stone, stone);
  // An unknown name falls back in steps: the biome's own water, then mapgen_water_source, then
  // air.
  const Node water = known_node(items, def.water, known_node(items, "mapgen_water_source", {kAir}));
  return {.def = &def,
          .top = known_node(items, def.top.node, shell),
          .filler = known_node(items, def.filler.node, shell),
          .shell = shell,
          .bedrock = stone,
          .water_top = known_node(items, def.water_top.node, water),
          .water = water};
}

}  // namespace

Node known_node(const Items& items, std::string_view name, Node fallback) {
  const NodeDef* def = items.find_node(name);
  return def ? Node{def->id} : fallback;
}

Node Column::node_at(int y) const {
  const BiomeDef& def = *biome->def;
  if (y > surface) {
    if (y > water_level) return {kAir};
    return water_level - y < def.water_top.depth ? biome->water_top : biome->water;
  }
  // With a top of 1 and a filler of 3, depth 0 is top, 1 to 3 filler, 4 to 11 shell, and 12
  // onwards bedrock.
  const int depth = surface - y;
  if (depth < def.top.depth) return biome->top;
  if (depth < def.top.depth + def.filler.depth) return biome->filler;
  return depth < depth_of_layers(def) ? biome->shell : biome->bedrock;
}

int Column::lowest_layer() const { return surface - depth_of_layers(*biome->def) + 1; }

// no_biome_ is declared before plain_, so it exists by the time look_up takes its address.
Terrain::Terrain(const Landscape& landscape, std::span<const BiomeDef> biomes, const Items& items)
    : landscape_(landscape), no_biome_(), plain_(look_up(no_biome_, items)) {
  for (const BiomeDef& def : biomes) {
    biomes_.push_back(look_up(def, items));
    lowest_layer_ = std::min(lowest_layer_, Landscape::kLowest - depth_of_layers(def));
  }
}

const Biome& Terrain::biome_for(const Landscape::Site& site) const {
  const Biome* nearest = &plain_;
  double least = std::numeric_limits<double>::infinity();
  for (const Biome& biome : biomes_) {
    const double heat = biome.def->heat - site.heat, humidity = biome.def->humidity - site.humidity;
    const double gap = heat * heat + humidity * humidity;
    // The strict comparison gives a tie to the earlier biome. plain_ stays when no biome's heights
    // hold the surface.
    if (gap < least && biome.def->heights.holds(site.surface)) {
      least = gap;
      nearest = &biome;
    }
  }
  return *nearest;
}

Column Terrain::column(int x, int z) const {
  const Landscape::Site site = landscape_.at(x, z);
  const Biome& biome = biome_for(site);
  // A cave that opened under the sea or a river would hold resting water over a hole.
  const bool high_and_dry = site.surface > biome.def->water_level + 3 && biome.top.id != kAir;
  // On a dry site the water level equals the surface, so node_at gives air right above it.
  return {.biome = &biome,
          .surface = site.surface,
          .water_level = site.dry ? site.surface : biome.def->water_level,
          .cave_mouth = site.cave_mouth && high_and_dry};
}

ColumnGrid Terrain::columns(const Area& area) const {
  std::vector<Column> columns;
  columns.reserve(std::size_t(area.size().x) * std::size_t(area.size().z));
  // ColumnGrid::at computes its index from this order, with x running fastest.
  for (int z = area.min.z; z <= area.max.z; ++z)
    for (int x = area.min.x; x <= area.max.x; ++x) columns.push_back(column(x, z));
  return {area, std::move(columns)};
}

void lay_terrain(VoxelBuffer& buffer, const ColumnGrid& columns) {
  const Area area = buffer.area();
  for (int z = area.min.z; z <= area.max.z; ++z) {
    for (int x = area.min.x; x <= area.max.x; ++x) {
      const Column& column = columns.at(x, z);
      // Below lowest_layer a column is all bedrock, which the buffer already holds.
      for (int y = std::max(area.min.y, column.lowest_layer()); y <= area.max.y; ++y)
        buffer[{x, y, z}] = column.node_at(y);
    }
  }
}

}  // namespace hollowdeep
