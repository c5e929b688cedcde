#include "mods/gstone/pulse.h"

namespace hollowdeep::gstone {

Pulse::Pulse(Engine& engine, std::string_view active_node, End end)
    : engine_(engine), active_(engine.items.id(active_node)), state_(std::make_shared<State>(State{std::move(end)})) {
  // One that a player placed in its active form stores no level, and stays as it is.
  engine.map.on_activation({std::string(active_node)}, [&map = engine.map, state = state_](NodePos pos, Node) {
    if (stored_level(map, pos) == kFullLevel && !state->running.contains(pos)) state->end(pos);
  });
}

void Pulse::end_after(double seconds, NodePos pos) const {
  state_->running.insert(pos);
  engine_.after(seconds, [*this, pos] {
    state_->running.erase(state_->running.find(pos));
    if (engine_.map.get(pos).id == active_) state_->end(pos);
  });
}

}  // namespace hollowdeep::gstone
