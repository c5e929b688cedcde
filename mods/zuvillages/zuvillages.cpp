#include "mods/zuvillages/zuvillages.h"

#include "engine/mapgen/mapgen.h"
#include "mods/zuvillages/buildings.h"
#include "mods/zuvillages/paths.h"

namespace hollowdeep::zuvillages {
namespace {

constexpr int kOneChunkIn = 20;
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
  engine.mapgen.on_generated([this](const Chunk& chunk) { consider_chunk(chunk.area); });
  // A village wipes out whatever stands on its square, so it takes the right to edit the world.
  engine.commands.add("village", {.description = "Build a village where you stand",
                                  .privileges = {std::string(kEditorPrivilege)},
                                  .run = [this](Player& caller, std::string_view) { build_at_player(caller); }});
  engine.after(0, [&default_] { list_creative_items(default_); });
}

void Villages::build(NodePos origin, int buildings) {
  Engine& engine = default_.engine;
  Village village{origin, choose_placement(engine.random, generate_rooms(engine.random, buildings))};
  draw_rooms_base(engine.map, surface_, village);
  generate_paths(engine, surface_, village, turn_marker_);
  draw_rooms(default_, village, blueprint_folder, seeded_);
}

void Villages::consider_chunk(const Area& chunk) {
  if (chunk.min.y < kLowestSurfaceChunk && chunk.max.y > kHighestNetherChunk) return;
  if (seeded_.one_in(kOneChunkIn) && !is_over_spawn(chunk)) build(chunk.min, draw_size());
}

void Villages::build_at_player(const Player& player) {
  const NodePos origin = node_at(player.pos());
  const Area site = kReach.moved(origin);
  const Area at_sea_level{{site.min.x, kSeaLevel, site.min.z}, {site.max.x, kTurnClearingHeight, site.max.z}};
  for (const Area& area : {site, at_sea_level}) default_.engine.map.load(area.clipped_to(kWholeMap));
  build(origin, draw_size());
}

int Villages::draw_size() { return seeded_.between(5, 15); }

}  // namespace hollowdeep::zuvillages
