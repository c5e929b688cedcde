#include "mods/default/default.h"

#include "mods/default/functions/sounds.h"

namespace hollowdeep {
namespace {

void register_stone(Engine& engine) {
  NodeDef stone;
  stone.description = "Stone";
  stone.groups = {{"cracky", 15000 + wood_id}, {"stone", 1}};
  stone.sounds = node_sound_stone_defaults();
  engine.items.register_node("default:stone", stone);
  engine.actions.register_alias("mapgen_stone", "default:stone");
}

}  // namespace

// Hooks run in the order they are added, so the order of these calls matters.
Default::Default(Engine& engine)
    : engine(engine),
      add_item(engine.actions.spawn_item),
      remove_node(engine.actions.remove_node),
      register_alias(engine.actions.register_alias) {
  // World rules, and the actions that take the place of the engine's.

  // Players.

  // Map generation.

  // Plants and soils.

  // Blocks.
  register_stone(engine);

  // The calendar.

  // Craft items and recipes.

  // Mine shafts and the recipe checker, which the Android build leaves out.

  engine.log.print("[OK] Default loaded");
}

Default::~Default() = default;

}  // namespace hollowdeep
