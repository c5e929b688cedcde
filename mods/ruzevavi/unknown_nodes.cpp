#include "mods/ruzevavi/tools.h"

namespace hollowdeep::ruzevavi {
namespace {

constexpr NodePos kSwept[] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},  {0, -1, 0},  {0, 0, 1},  {0, 0, -1}, {2, 0, 0},
                              {-2, 0, 0}, {0, 2, 0},  {0, -2, 0}, {0, 0, 2},   {0, 0, -2}, {1, 1, 0},  {-1, 1, 0},
                              {0, 1, 1},  {0, 1, -1}, {1, -1, 0}, {-1, -1, 0}, {0, -1, 1}, {0, -1, -1}};

}  // namespace

// A punch clears away the nodes around it that a unit which is gone has left behind.
void register_unknown_node_cleanup(Engine& engine) {
  engine.hooks.node_punched.add([&engine](NodePos punched, Node, Player&) {
    for (const NodePos offset : kSwept) {
      const NodeDef& def = engine.map.def(punched + offset);
      if (def.registered) continue;
      engine.log.print(cat("removing ", def.name, " @ ", format_pos(punched + offset)));
      engine.map.swap(punched + offset, Node{kAir});
    }
  });
}

}  // namespace hollowdeep::ruzevavi
