#include "engine/map/map_state.h"

#include "engine/base/events.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
  churn += kBlockVolume;
  light.forget(block.pos);
  rules.watch(block);
  // What a chunk hook lays out in bulk is generated land, whose liquid rests.
  if (!store.generating()) liquids.disturb(block, changed);
  if (listener.changed) listener.changed(area_of(block.pos));
}

// A record that no reference was handed out to is freed here, when its last node lets go of it.
void Map::State::erase_meta(Block& block, int cell) {
  if (!block.metas.take(cell)) return;
  block.unsaved = true;
  ++churn;
}

void Map::State::lend(const std::shared_ptr<NodeMeta>& meta, NodeMeta::Lent how) {
  NodeMeta::Lent& lent_as = meta->lending_.lent;
  if (lent_as == NodeMeta::Lent::no) lent.push_back(meta);
  lent_as = std::max(lent_as, how);
}

void Map::State::end_step() {
  for (const std::shared_ptr<NodeMeta>& meta : lent) meta->lending_.lent = NodeMeta::Lent::no;
  churn += lent.size();
  lent.clear();
  last_written = {};
  churn += blocks.free_removed() * kBlockVolume;
  // The allocator keeps what was freed in its own lists; after a large edit or unload that would stay with the
  // process for good. Handing it back costs the next edit a first touch of every page, so it is done only where much
  // has been freed since, and not for the buffer that an edit of a few million nodes takes and gives up each time.
  if (churn < (1 << 20)) return;
  churn = 0;
#ifdef __GLIBC__
  constexpr std::size_t kWorthHandingBack = std::size_t(64) << 20;
  const std::size_t free = mallinfo2().fordblks;
  least_free = std::min(least_free, free);
  if (free - least_free < kWorthHandingBack) return;
  malloc_trim(0);
  least_free = free;  // what lies free now is no longer resident
#endif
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
