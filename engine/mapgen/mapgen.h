#pragma once

#include "engine/base/events.h"
#include "engine/mapgen/definitions.h"

namespace hollowdeep {

class VoxelBuffer;

inline constexpr int kChunkSize = 80;

// A cube of land that is generated in one go.
struct Chunk {
  Area area;
  std::uint64_t seed = 0;  // follows from the map seed and the place
};

// The cube that holds a node. Corners lie at -32 + 80k in x and z, and at -16 + 80k in y.
Area chunk_around(NodePos pos);

// Makes new land. It installs itself as the map's source.
// A flat world is `mapgen_stone` at y -1 and below, and knows no biomes, ores, decorations or chunk hooks.
class Mapgen final : public BlockSource {
 public:
  Mapgen(Map& map, const Log& log, std::uint64_t seed, bool flat);
  ~Mapgen() override;

  // A slot, like those of Actions: a game may wrap it.
  std::function<void(const BiomeDef& biome)> register_biome;
  NameMap<BiomeDef> registered_biomes;  // a record for the game to keep; the generator does not read it
  void register_ore(OreDef ore);        // ores are laid in this order, each into what the earlier ones left
  void register_decoration(DecorationDef decoration);
  void clear_biomes();
  void clear_ores();
  void clear_decorations();

  // Runs once in each run, before any chunk hook.
  void on_init(std::function<void(std::uint64_t map_seed)> hook);
  // Runs once for each new chunk, in registration order, when the chunk stands in the map. A hook works on it node by
  // node or through a VoxelBuffer over `chunk.area`. Land that is not generated yet stays "ignore" to a hook. What a
  // hook draws comes from generators seeded with `chunk.seed`, so that the chunk does not depend on what came before.
  void on_generated(std::function<void(const Chunk& chunk)> hook);

  // Places every decoration once more, with draws other than the first pass's. Like all of generation they follow from
  // the map seed and the place alone: here the buffer's lowest corner. Structures that would reach out of the buffer
  // are left out.
  void decorate(VoxelBuffer& buffer);

  std::string biome_at(NodePos pos);             // of the column; "" where there is none
  std::vector<std::string> biome_names() const;  // in registration order

  // Called by the server after the first step, so that no chunk hook runs before it.
  void start();
  // Where a new player's feet go.
  Vec3 start_position();

  void generate(Map& map, std::span<const BlockPos> wanted) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hollowdeep
