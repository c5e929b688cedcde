#pragma once

#include "engine/mapgen/definitions.h"
#include "engine/mapgen/landscape.h"

namespace hollowdeep {

class VoxelBuffer;

// The registered node of that name, else the fallback.
Node known_node(const Items& items, std::string_view name, Node fallback = {kIgnore});

// A biome with its nodes looked up.
struct Biome {
  const BiomeDef* def;
  Node top, filler, shell, bedrock, water_top, water;
};

// One column of land as it is before caves, decorations and ores.
struct Column {
  const Biome* biome = nullptr;
  int surface = 0;
  int water_level = 0;      // not above the surface where there is no water
  bool cave_mouth = false;  // caves may break the surface

  // The surface, or what lies under a top of air.
  int ground() const { return biome->top.id == kAir ? surface - biome->def->top.depth : surface; }
  Node node_at(int y) const;
  int lowest_layer() const;  // below this there is only the biome's bedrock
};

// The columns of a rectangle. Heights in the area mean nothing.
class ColumnGrid {
 public:
  ColumnGrid(const Area& area, std::vector<Column> columns) : area_(area), columns_(std::move(columns)) {}

  const Area& area() const { return area_; }
  std::span<const Column> all() const { return columns_; }
  const Column& at(int x, int z) const {
    return columns_[std::size_t((z - area_.min.z) * area_.size().x + x - area_.min.x)];
  }

 private:
  Area area_;
  std::vector<Column> columns_;
};

// The landscape clothed in biomes. It refers to its arguments, and its columns refer to it.
class Terrain {
 public:
  Terrain(const Landscape& landscape, std::span<const BiomeDef> biomes, const Items& items);
  Terrain(const Terrain&) = delete;

  Node stone() const { return plain_.bedrock; }
  int lowest_layer() const { return lowest_layer_; }  // of any column

  Column column(int x, int z) const;
  ColumnGrid columns(const Area& area) const;

 private:
  const Biome& biome_for(const Landscape::Site& site) const;

  const Landscape& landscape_;
  const BiomeDef no_biome_;
  Biome plain_;
  std::vector<Biome> biomes_;
  int lowest_layer_ = Landscape::kLowest;
};

// Writes the columns into a buffer that is full of stone.
void lay_terrain(VoxelBuffer& buffer, const ColumnGrid& columns);

}  // namespace hollowdeep
