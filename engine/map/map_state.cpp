#include "engine/map/map_state.h"

#include "engine/base/events.h"

namespace hollowdeep {

Map::State::State(Map& map, Database& database, const Clock& clock, Random& random, const Log& log)
    : clock(clock),
      log(log),
      store(map, blocks, database, clock, log,
            {.arrived = [this](Block& block) { block_arrived(block); },
             .left = [this](BlockPos pos) { light.forget(pos); }}),
      active(blocks, store, database, log,
             {.activated = [this](Block& block) { block_activated(block); },
              .deactivated = [this](BlockPos pos) { tell(listener.deactivated, pos); }}),
      timers(map.items(), blocks, log),
      rules(map.items(), blocks, random, log),
      light(map.items(), blocks),
      liquids(map.items(), blocks),
      no_meta(map.items()) {}

void Map::State::overwrite(Block& block, CellWindow<const Node> cells) {
  const CellSet changed = block.nodes.overwrite(cells);
  if (changed.empty()) return;
  block.unsaved = true;
  light.forget(block.pos);
  rules.watch(block);
  // What a chunk hook lays out in bulk is generated land, whose liquid rests.
  if (!store.generating()) liquids.disturb(block, changed);
  if (listener.changed) listener.changed(area_of(block.pos));
}

void Map::State::erase_meta(Block& block, int cell) {
  auto entry = block.metas.extract(cell);
  if (!entry) return;
  loose_metas.push_back(std::move(entry.mapped()));
  block.unsaved = true;
}

void Map::State::stop_timer(Block& block, int cell) {
  block.timers.stop(cell);
  block.unsaved = true;
}

void Map::State::block_arrived(Block& block) {
  light.forget(block.pos);
  liquids.block_arrived(block);
  if (listener.changed) listener.changed(area_of(block.pos));
}

void Map::State::block_activated(Block& block) {
  timers.watch(block);
  rules.watch(block);
  tell(listener.activated, block.pos);
  rules.run_activations(block);
}

void Map::State::tell(const std::function<void(BlockPos)>& hearer, BlockPos pos) const {
  if (hearer) log.guard("block listener", [&] { hearer(pos); });
}

}  // namespace hollowdeep
