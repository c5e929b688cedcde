/*
 * Supplies the map with land on demand and runs the game's hooks on it. A request for blocks is
 * widened to whole chunks; each is made in a buffer, copied into the map where blocks are absent,
 * and queued for the chunk hooks if it was wholly new. The shared state owns the definitions, a
 * generator built when first needed, and that queue. Until start() has run the init hooks, new
 * chunks wait in the queue.
 */
#include "engine/mapgen/mapgen.h"

#include <algorithm>
#include <array>

#include "engine/mapgen/draws.h"
#include "engine/mapgen/generator.h"

namespace hollowdeep {
namespace {

// Chunk corners in y lie at -16 and 64, so heights 0 to 143 touch exactly two chunks and end at
// the top of the second.
constexpr Area kOriginColumn{{0, 0, 0}, {0, 143, 0}};
// The upper face of the node at y -1, since nodes are centred on whole coordinates. Also the
// fallback when no spot on natural land will do.
constexpr Vec3 kFlatStart{0, -0.5, 0};

// Bottom-up, and otherwise in a fixed order.
std::vector<Area> chunks_holding(std::span<const BlockPos> blocks) {
  std::vector<Area> chunks;
  for (BlockPos block : blocks) chunks.push_back(chunk_around(area_of(block).min));
  // Blocks of one chunk yield equal areas, and unique removes only neighbours that are equal, so
  // the sort must come first.
  std::ranges::sort(chunks, {}, [](const Area& chunk) { return std::tuple(chunk.min.y, chunk.min.z, chunk.min.x); });
  chunks.erase(std::unique(chunks.begin(), chunks.end()), chunks.end());
  return chunks;
}

// Copies runs along x, with y and then z advancing outside them. The block must lie wholly inside
// the buffer.
void insert_block(Map& map, BlockPos block, const VoxelBuffer& from) {
  std::array<Node, kBlockSize * kBlockSize * kBlockSize> cells;
  auto out = cells.begin();
  const Area area = area_of(block);
  for (int z = area.min.z; z <= area.max.z; ++z)
    for (int y = area.min.y; y <= area.max.y; ++y)
      out = std::copy_n(&from.cells()[from.index({area.min.x, y, z})], kBlockSize, out);
  map.insert_generated(block, cells);
}

bool can_stand_on(const Map& map, NodePos ground) {
  const auto is_free = [&](NodePos pos) {
    return !map.def(pos).walkable && map.def(pos).liquid.type == Liquid::Type::none;
  };
  return map.def(ground).walkable && is_free(ground.above()) && is_free(ground.above(2));
}

}  // namespace

struct Mapgen::State {
  // Rebuilt when the definitions were changed or the items have a new revision. Do not keep the
  // reference, as a later call may replace the generator.
  Generator& generator() {
    if (!current || looked_up_at != map.items().revision()) {
      current.emplace(definitions, map.items(), seed);
      looked_up_at = map.items().revision();
    }
    return *current;
  }

  // The generator refers into these vectors, and growing one may move its elements, so it is
  // dropped before the caller changes anything.
  Definitions& definitions_to_change() {
    current.reset();
    return definitions;
  }

  // Land that outlived a deletion is left as it is, and hooks, which have run on it before, do not run again.
  void fill_missing_blocks(const Area& chunk) {
    const VoxelBuffer made = generator().make(chunk);
    bool is_new = true;
    for (BlockPos block : blocks_of(chunk.clipped_to(kWholeMap))) {
      if (map.is_generated(block))
        is_new = false;
      else
        insert_block(map, block, made);
    }
    // The seed comes from the chunk's own corner, even where the map's edge cuts the chunk off.
    if (is_new) awaiting_hooks.push_back({chunk, seed_at(seed, Draws::hooks, chunk.min)});
  }

  void run_chunk_hooks() {
    if (!started) return;
    in_hook = true;
    // The queue is emptied before the first hook runs, so each chunk is handed out once.
    for (const Chunk& chunk : std::exchange(awaiting_hooks, {}))
      for (const auto& hook : chunk_hooks) log.guard("chunk hook", [&] { hook(chunk); });
    in_hook = false;
  }

  Map& map;
  const Log& log;
  std::uint64_t seed;
  bool flat;

  Definitions definitions;
  std::optional<Generator> current;
  std::uint32_t looked_up_at = 0;

  std::vector<std::function<void(std::uint64_t)>> init_hooks;
  std::vector<std::function<void(const Chunk&)>> chunk_hooks;
  std::vector<Chunk> awaiting_hooks;
  bool started = false, in_hook = false;
};

Area chunk_around(NodePos pos) {
  // The second addition of kChunkSize makes the remainder non-negative. With first at -32, 50
  // gives corner 48, and -33 gives -112 instead of a corner above it.
  const auto corner = [](int v, int first) { return v - ((v - first) % kChunkSize + kChunkSize) % kChunkSize; };
  const NodePos min{corner(pos.x, -32), corner(pos.y, -16), corner(pos.z, -32)};
  return {min, min + NodePos{1, 1, 1}.times(kChunkSize - 1)};
}

// The braces fill State's leading members in order, so those must stay first and in this sequence.
// Map and log are held by reference and must outlive this object.
Mapgen::Mapgen(Map& map, const Log& log, std::uint64_t seed, bool flat) : state_(new State{map, log, seed, flat}) {
  register_biome = [this](const BiomeDef& biome) { state_->definitions_to_change().biomes.push_back(biome); };
  map.set_source(this);
}

Mapgen::~Mapgen() = default;

void Mapgen::register_ore(OreDef ore) { state_->definitions_to_change().ores.push_back(std::move(ore)); }

void Mapgen::register_decoration(DecorationDef decoration) {
  state_->definitions_to_change().decorations.push_back(std::move(decoration));
}

void Mapgen::clear_biomes() { state_->definitions_to_change().biomes.clear(); }
void Mapgen::clear_ores() { state_->definitions_to_change().ores.clear(); }
void Mapgen::clear_decorations() { state_->definitions_to_change().decorations.clear(); }

void Mapgen::on_init(std::function<void(std::uint64_t)> hook) { state_->init_hooks.push_back(std::move(hook)); }
void Mapgen::on_generated(std::function<void(const Chunk&)> hook) { state_->chunk_hooks.push_back(std::move(hook)); }

void Mapgen::decorate(VoxelBuffer& buffer) {
  if (state_->flat) return;
  // The salt is the one with which the land around a new world's start has always been decorated again.
  constexpr std::int64_t kSalt = 1;
  state_->generator().decorate(buffer, seed_at(mix_seed(state_->seed, kSalt), Draws::second_pass, buffer.area().min));
}

std::string Mapgen::biome_at(NodePos pos) {
  return state_->flat ? "" : state_->generator().column(pos.x, pos.z).biome->def->name;
}

std::vector<std::string> Mapgen::biome_names() const {
  std::vector<std::string> names;
  for (const BiomeDef& biome : state_->definitions.biomes) names.push_back(biome.name);
  return names;
}

void Mapgen::start() {
  State& state = *state_;
  for (const auto& hook : state.init_hooks) state.log.guard("map generation init hook", [&] { hook(state.seed); });
  // Set only after every init hook, so chunks made by an init hook wait for the call below.
  state.started = true;
  if (state.flat) return;
  state.run_chunk_hooks();
  if (!state.map.is_generated(block_of(kOriginColumn.max))) state.map.load(kOriginColumn);
}

Vec3 Mapgen::start_position() {
  if (state_->flat) return kFlatStart;

  std::vector<NodePos> spots;
  constexpr int kReach = Landscape::kGladeRadius;
  for (NodePos spot : Area{{-kReach, 0, -kReach}, {kReach, 0, kReach}}) spots.push_back(spot);
  // Nearest to the origin first. The stable sort keeps equally distant spots in a fixed order, so
  // the choice is repeatable.
  std::ranges::stable_sort(spots, {}, [](NodePos spot) { return dot(spot, spot); });
  for (NodePos spot : spots) {
    const NodePos ground = spot.above(state_->generator().column(spot.x, spot.z).ground());
    // The dell caps the surface at -1 + 0.6 * (distance - 1), rounded down: 1 at five nodes from
    // the origin, which is passed over, and 2 at six.
    if (ground.y <= kSeaLevel) continue;
    // The column knows nothing of caves, trees or what hooks have built, so the real nodes are
    // loaded before the test.
    state_->map.load({ground, ground.above(2)});
    if (can_stand_on(state_->map, ground)) return raised(ground, 0.5);
  }
  return kFlatStart;
}

void Mapgen::generate(Map& map, std::span<const BlockPos> wanted) {
  if (state_->flat) {
    const Node stone = map.items().node("mapgen_stone"), air;
    for (BlockPos block : wanted) map.insert_generated(block, {block.y < 0 ? &stone : &air, 1});
    return;
  }
  // A hook that touches absent land must not set off more chunks, whose hooks could do the same
  // without end.
  if (state_->in_hook) return;
  // All chunks of the request are filled before any hook runs, so a hook can already see the
  // others.
  for (const Area& chunk : chunks_holding(wanted)) state_->fill_missing_blocks(chunk);
  state_->run_chunk_hooks();
}

}  // namespace hollowdeep
