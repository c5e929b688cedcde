#include "engine/mapgen/mapgen.h"

namespace hollowdeep {

struct Mapgen::State {
  const Log& log;
  std::uint64_t seed;
  std::vector<BiomeDef> biomes;
  std::vector<OreDef> ores;
  std::vector<DecorationDef> decorations;
  std::vector<std::function<void(std::uint64_t)>> init_hooks;
  std::vector<std::function<void(const Chunk&)>> chunk_hooks;
};

Area chunk_around(NodePos pos) {
  const auto corner = [](int v, int first) { return v - ((v - first) % kChunkSize + kChunkSize) % kChunkSize; };
  const NodePos min{corner(pos.x, -32), corner(pos.y, -16), corner(pos.z, -32)};
  return {min, min + NodePos{1, 1, 1}.times(kChunkSize - 1)};
}

Mapgen::Mapgen(Map& map, const Log& log, std::uint64_t seed, bool) : state_(new State{log, seed}) {
  register_biome = [this](const BiomeDef& biome) { state_->biomes.push_back(biome); };
  map.set_source(this);
}

Mapgen::~Mapgen() = default;

void Mapgen::register_ore(OreDef ore) { state_->ores.push_back(std::move(ore)); }
void Mapgen::register_decoration(DecorationDef decoration) { state_->decorations.push_back(std::move(decoration)); }
void Mapgen::clear_biomes() { state_->biomes.clear(); }
void Mapgen::clear_ores() { state_->ores.clear(); }
void Mapgen::clear_decorations() { state_->decorations.clear(); }
void Mapgen::on_init(std::function<void(std::uint64_t)> hook) { state_->init_hooks.push_back(std::move(hook)); }
void Mapgen::on_generated(std::function<void(const Chunk&)> hook) { state_->chunk_hooks.push_back(std::move(hook)); }
void Mapgen::decorate(VoxelBuffer&) {}
std::string Mapgen::biome_at(NodePos) { return ""; }

std::vector<std::string> Mapgen::biome_names() const {
  std::vector<std::string> names;
  for (const BiomeDef& biome : state_->biomes) names.push_back(biome.name);
  return names;
}

void Mapgen::start() {
  for (const auto& hook : state_->init_hooks)
    state_->log.guard("map generation init hook", [&] { hook(state_->seed); });
}

Vec3 Mapgen::start_position() { return {0, -0.5, 0}; }

void Mapgen::generate(Map& map, std::span<const BlockPos> wanted) {
  const Node stone = map.items().node("mapgen_stone"), air;
  for (BlockPos block : wanted) map.insert_generated(block, {block.y < 0 ? &stone : &air, 1});
}

}  // namespace hollowdeep
