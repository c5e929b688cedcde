#include "engine/map/node_timers.h"

#include "engine/base/events.h"

namespace hollowdeep {

void NodeTimers::run(Millis step) {
  // Every block moves on before any action runs, or a timer started in a later block would gain a step.
  for (Block* block : advance(step)) {
    for (auto cells = block->timers.take_due_bucket(); !cells.empty(); cells = block->timers.take_due_bucket())
      for (const int cell : cells) fire(*block, cell);
  }
}

std::vector<Block*> NodeTimers::advance(Millis step) {
  std::vector<Block*> running;
  std::erase_if(watched_, [&](BlockPos pos) {
    Block* block = blocks_.find(pos);
    if (!block) return true;
    block->awaits_timers = block->active && !block->timers.empty();
    if (!block->awaits_timers) return true;
    block->timers.advance(step);
    block->unsaved = true;
    running.push_back(block);
    return false;
  });
  return running;
}

void NodeTimers::fire(Block& block, int cell) {
  BlockTimers& timers = block.timers;
  const BlockTimers::Timer* timer = timers.find(cell);
  if (!block.active || !timer || !timers.is_due(*timer)) return;
  const Millis timeout = timer->timeout, elapsed = timers.elapsed(*timer);
  timers.stop(cell);

  const NodeDef& def = items_.def(block.nodes[cell]);
  bool again = false;
  if (def.on_timer) log_.guard("node timer", [&] { again = def.on_timer(block.pos_of(cell), to_seconds(elapsed)); });
  // A timer that the action started itself is the later word.
  if (again && !timers.find(cell)) timers.start(cell, timeout, 0);
}

}  // namespace hollowdeep
