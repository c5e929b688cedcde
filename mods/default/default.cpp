#include "mods/default/default.h"

#include "mods/default/blocks/blocks.h"
#include "mods/default/calendar.h"
#include "mods/default/containers/containers.h"
#include "mods/default/crafting/crafting.h"
#include "mods/default/forms/language_dialog.h"
#include "mods/default/forms/sort_inv.h"
#include "mods/default/functions/chat_hints.h"
#include "mods/default/functions/loose_items.h"
#include "mods/default/functions/recipe_checker.h"
#include "mods/default/functions/reincarnator_guard.h"
#include "mods/default/functions/replaced_actions.h"
#include "mods/default/functions/world_rules.h"
#include "mods/default/mapgen/mapgen.h"
#include "mods/default/plants/plants.h"
#include "mods/default/player/model.h"
#include "mods/default/player/player_loop.h"
#include "mods/default/player/presence.h"
#include "mods/default/player/teleport.h"
#include "mods/default/special/special.h"
#include "mods/default/state/save_file.h"

namespace hollowdeep {

// Hooks run in the order they are added, so the order of these calls matters.
Default::Default(Engine& engine)
    : engine(engine),
      add_item(engine.actions.spawn_item),
      remove_node(engine.actions.remove_node),
      register_alias(engine.actions.register_alias) {
  // World rules, and the actions that take the place of the engine's.
  register_column_growth(engine);
  register_contact_damage(*this);
  register_liquid_reactions(engine);
  replace_digging(*this);
  replace_placing(*this);
  install_placing_guard(*this);
  replace_item_spawning(*this);
  replace_node_removal(*this);
  replace_alias_registration(*this);
  register_reincarnator_privileges(engine);
  register_chat_hints(engine);

  // Players.
  load_statuses(*this);
  register_character_model(*this);
  register_presence_hooks(*this);
  register_teleports(*this);
  register_form_hook(*this);
  register_player_loop(*this);
  register_player_commands(*this);
  register_language_command(*this);
  register_saving(*this);

  // Map generation.
  register_map_generation(engine);

  // Blocks and plants.
  register_blocks(*this);
  register_plants(*this);
  register_containers(*this);
  register_special_nodes(*this);

  register_calendar(*this);

  // Craft items and recipes.
  register_crafting(*this);

  // Mine shafts and the recipe checker, which the Android build leaves out.
  if (engine.options.platform != "Android") {
    register_mine_shafts(engine);
    install_recipe_checker(engine);  // last, so that it sees the recipes of the other units only
  }

  engine.log.print("[OK] Default loaded");
}

Default::~Default() = default;

}  // namespace hollowdeep
