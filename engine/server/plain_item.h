#pragma once

namespace hollowdeep {

class Engine;

// The engine's own dropped item: it falls, lies there, and goes to the player who punches it.
void register_plain_item(Engine& engine);

}  // namespace hollowdeep
