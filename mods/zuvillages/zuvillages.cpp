#include "mods/zuvillages/zuvillages.h"

#include "engine/mapgen/mapgen.h"
#include "mods/zuvillages/buildings.h"
#include "mods/zuvillages/paths.h"

namespace hollowdeep::zuvillages {
namespace {

constexpr int kOneChunkIn = 20;
constexpr int kFewest = 5, kMost = 15;  // buildings
// A chunk's village follows from the map seed and the chunk alone, whatever was generated before it.
constexpr std::int64_t kChunkDrawsSalt = 0x76696c6c;
constexpr std::string_view kEditorPrivilege = "terramold";
constexpr int kLowestSurfaceChunk = -30, kHighestNetherChunk = -5000;

// Around the origin: the searches for the ground reach far down, and a tall house may stand on the highest of it.
constexpr Area kReach{{-3, -252, -3}, {kSquareSide + 3, 66, kSquareSide + 3}};

void list_creative_items(Default& d) {
  for (const ItemDef* def : d.engine.items.all())
    if (!def->name.empty() && !def->groups.has("not_in_creative_inventory")) d.inditems.push_back(def->name);
}

// Nothing but the spawn platform may stand on or over the world's origin.
bool is_over_spawn(const Area& chunk) { return chunk.max.y >= 0 && chunk.contains({0, chunk.min.y, 0}); }

}  // namespace

Villages::Villages(Engine& engine, Default& default_)
    : blueprint_folder(engine.unit_folder("zuvillages") + "/data"),
      default_(default_),
      surface_(engine.items),
      seeded_(engine.map_seed()) {
  engine.mapgen.on_generated([this](const Chunk& chunk) { consider_chunk(chunk); });
  // A village wipes out whatever stands on its square, so it takes the right to edit the world.
  engine.commands.add("village", {.description = "Build a village where you stand",
                                  .privileges = {std::string(kEditorPrivilege)},
                                  .run = [this](Player& caller, std::string_view) { build_at_player(caller); }});
  engine.after(0, [&default_] { list_creative_items(default_); });
}

void Villages::build(NodePos origin, int buildings, Random& layout, Random& loot) {
  Engine& engine = default_.engine;
  Village village{origin, choose_placement(layout, generate_rooms(layout, buildings))};
  draw_rooms_base(engine.map, surface_, village);
  std::optional<int> turn_marker;  // each village starts afresh, so that it does not depend on the one built before
  generate_paths(engine, surface_, village, layout, turn_marker);
  draw_rooms(default_, village, blueprint_folder, loot);
}

void Villages::consider_chunk(const Chunk& chunk) {
  const Area& area = chunk.area;
  if (area.min.y < kLowestSurfaceChunk && area.max.y > kHighestNetherChunk) return;
  Random draws(mix_seed(chunk.seed, kChunkDrawsSalt));
  if (!draws.one_in(kOneChunkIn) || is_over_spawn(area)) return;
  const int buildings = draws.between(kFewest, kMost);
  build(area.min, buildings, draws, draws);
}

void Villages::build_at_player(const Player& player) {
  const NodePos origin = node_at(player.pos());
  const Area site = kReach.moved(origin);
  const Area at_sea_level{{site.min.x, kSeaLevel, site.min.z}, {site.max.x, kTurnClearingHeight, site.max.z}};
  for (const Area& area : {site, at_sea_level}) default_.engine.map.load(area.clipped_to(kWholeMap));
  const int buildings = seeded_.between(kFewest, kMost);
  build(origin, buildings, default_.engine.random, seeded_);
}

}  // namespace hollowdeep::zuvillages
